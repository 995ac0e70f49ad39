#pragma once
#include <functional>
#include <vector>

#include "Plotter.h"
#include "TestWindows.h"

// What the chart's parent can find of the chart at one moment: its state and
// whether its window has repainted or has a repaint pending.
struct ChartView {
    float xMin;
    float xMax;
    float yMin;
    float yMax;
    int nSeries;
    int nCurSeries;
    int nCurPoint;
    UINT nHover;
    int nHotSeries;
    bool bPendingPaint;  // an invalidation not yet painted
    int nPaints;         // WM_PAINTs the chart's window has received so far
};

class CTestPlotter;

ChartView ViewOf(const CTestPlotter& chart);

// One WM_NOTIFY as the chart's parent received it, with the chart as the
// parent found it at that moment.
struct Notice {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
    WPARAM wParam;
    ChartView seen;
};

// One callback call as the owner received it.
struct Call {
    const CWnd* pOwner;
    char button;  // 'M' or 'R'
    int first;
    int index;
};

// The chart's owner: a child window of the default class that records the
// notifications it receives and the callbacks called on it.
class COwnerWnd : public CWnd {
public:
    BOOL CreateIn(HWND hWndHost, const RECT& rc);
    void OnMiddle(int first, int index) { m_calls.push_back({this, 'M', first, index}); }
    void OnRight(int first, int index) { m_calls.push_back({this, 'R', first, index}); }

    std::vector<Notice> m_notices;
    std::vector<Call> m_calls;
    const CTestPlotter* m_pChart = NULL;
    // What the owner does on each notification, once it has recorded it.
    std::function<void()> m_onNotice;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The chart with its protected operations open to the tests, counting its
// paints.
class CTestPlotter : public CPlotter {
public:
    using CPlotter::BeginEdit;
    using CPlotter::CommitEdit;
    using CPlotter::NotifyPointChanged;
    using CPlotter::NotifyRangeChanged;
    using CPlotter::NotifySeriesChanged;

    bool HasPendingPaint() const;

    int m_nPaints = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A visible top-level host holding the owner, which holds the chart (id 1000).
class ChartWindow {
public:
    static constexpr UINT kChartId = 1000;

    static constexpr int kHostWidth = 760;
    static constexpr int kHostHeight = 560;

    ChartWindow();
    ChartWindow(const ChartWindow&) = delete;
    ChartWindow& operator=(const ChartWindow&) = delete;

    // Creates the chart's window over rc in the owner's client area.
    bool CreateChart(const RECT& rc);

    // Sends a mouse message to the chart as the window system would.
    void Send(UINT message, int x, int y);
    void Move(int x, int y) { Send(WM_MOUSEMOVE, x, y); }
    void Press(int x, int y) { Send(WM_LBUTTONDOWN, x, y); }
    void Release(int x, int y) { Send(WM_LBUTTONUP, x, y); }
    // A move onto the point, then a press and a release there.
    void Click(int x, int y);

    // Forgets the chart's pending repaint, so that the next test of
    // HasPendingPaint sees only what came after.
    void ForgetPaint();
    bool HasPendingPaint() const;
    COLORREF ScreenPixel(int x, int y) const;

    // The codes of the notifications received so far.
    std::vector<UINT> Codes() const;

    CHostWindow host{"chart host", kHostWidth, kHostHeight};
    COwnerWnd owner;
    CTestPlotter chart;
};
