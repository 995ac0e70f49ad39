#pragma once
#include <vector>

#include "Framework.h"
#include "PlotPicture.h"
#include "Series.h"

// One entry of the zoom history: the four axis limits.
struct ZoomRect {
    float left;    // X min
    float top;     // Y max
    float right;   // X max
    float bottom;  // Y min
};

// A member function of the chart's owner, called on the owner object given to
// Create when a middle or right button is released over the chart: first
// argument 0, second the point index under the cursor or -1.
typedef void (CWnd::*PlotCallback)(int, int);

// WM_NOTIFY codes sent to the chart window's parent, wParam 0.
enum : UINT {
    PLN_SERIESCHANGED = WM_USER + 100,  // 1124: the current series was set
    PLN_RANGECHANGED = WM_USER + 101,   // 1125: an axis limit was set
    PLN_POINTCHANGED = WM_USER + 102,   // 1126: the point under the cursor was recomputed
};

// Control id of the in-place range editor inside the chart.
enum : UINT { IDC_PLOT_EDIT = 1034 };

// Bits of m_nHover: what lay under the cursor at the last mouse move.
enum : UINT {
    HOVER_LEGEND = 0x01,
    HOVER_PLOT = 0x02,
    HOVER_XMIN = 0x04,
    HOVER_XMAX = 0x08,
    HOVER_YMIN = 0x10,
    HOVER_YMAX = 0x20,
    HOVER_LOCKX = 0x40,
    HOVER_LOCKY = 0x80,
};

// The chart control: a child window that draws named, coloured point series
// over two axes with titles, tick labels, grid, legend, a crosshair with a
// coordinate read-out, an in-place editor for the axis limits and a zoom
// history; it reports changes to its parent window by WM_NOTIFY, calls its
// owner back on middle and right clicks, and prints itself on one page.
// Every operation also works before the window exists; it then repaints and
// sends nothing.
class CPlotter : public CWnd {
public:
    CPlotter();
    ~CPlotter() override;

    BOOL Create(const RECT& rect, DWORD dwStyle, CWnd* pParentWnd, UINT nID);

    // Series list.
    int GetSeriesCount() const;
    int AddSeries(LPCTSTR name, COLORREF colour, int style, const PlotPoint* points, UINT count);
    bool RemoveSeries(int index);
    void RemoveAllSeries();
    void SelectFirstSeries();
    // Marks every pixel cache stale and repaints the whole control at once.
    void Refresh();

    // Settings; the range, lock and series-name setters repaint, the others
    // take effect at the next paint.
    void SetSeriesName(int index, LPCTSTR name);
    bool SetXMin(float value, bool force);
    bool SetXMax(float value, bool force);
    bool SetYMin(float value, bool force);
    bool SetYMax(float value, bool force);
    bool SetLockX(bool lock);
    bool SetLockY(bool lock);
    void SetXTitle(LPCTSTR title);
    void SetYTitle(LPCTSTR title);
    void SetXDecimals(UINT n);
    void SetXTicks(int n);
    void SetYDecimals(UINT n);
    void SetYTicks(int n);
    void EnableLockToggles(bool enable);
    void SetBackColor(COLORREF colour);
    void SetTitle(LPCTSTR title);
    void SetMButtonCallback(PlotCallback fn);
    void SetRButtonCallback(PlotCallback fn);
    void EnableZoom(bool enable);

    // Zoom history.
    void ResetZoom();
    void PushZoom(const ZoomRect& r);
    ZoomRect PopZoom();

    // Runs the print dialog and, when confirmed, prints the chart on one page.
    void Print();

protected:
    // Notifications to the parent window.
    void NotifySeriesChanged();
    void NotifyRangeChanged();
    void NotifyPointChanged();

    // Drawing, on any device context: the screen's memory context or a printer's.
    RECT DrawFrame(CDC* pDC, RECT rcClient, int nFontHeight, BOOL bPrinting);
    void DrawPlot(CDC* pDC, RECT rcPlot, BOOL bPrinting);
    void DrawSeries(CDC* pDC, int nSeries, const RECT* pPlot);
    void DrawLegend(CDC* pDC, const SIZE* pLabelSize, BOOL bPrinting);
    void DrawLockIcons(CDC* pDC, BOOL bPrinting);
    // The screen's drawing of the whole client area: the frame, then the
    // curves from their reduced paths or from the picture kept of them, then
    // the band or the crosshair; the same pixels as the frame and DrawPlot.
    void PaintClient(CDC* pDC, const RECT& rcClient, int nFontHeight);

    // Mouse and in-place editor.
    int PointIndexAt(int x) const;
    void BeginEdit(const RECT& box, float value, UINT decimals);
    void CommitEdit();

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

public:
    // Entries of the zoom history.
    static constexpr int kZoomDepth = 50;
    // Most decimals a tick label or the editor shows: beyond them a float's
    // text only gains zeros, and the run-time's formatter faults on a
    // precision near 2^31, which the decimals setters let through.
    static constexpr UINT kMaxDecimals = 200;

    // The chart's state, read by its tests.
    PlotCallback m_pfnMButtonUp = NULL;
    PlotCallback m_pfnRButtonUp = NULL;
    CWnd* m_pParent = NULL;
    COLORREF m_crBack;
    CString m_strTitle;
    CString m_strXTitle;
    CString m_strYTitle;
    int m_nXTicks;
    int m_nYTicks;
    UINT m_nXDecimals;
    UINT m_nYDecimals;
    float m_fXMin;
    float m_fXMax;
    float m_fYMin;
    float m_fYMax;
    ZoomRect m_zoom[kZoomDepth];
    CEdit m_edit;
    int m_nZoom;
    int m_nCurPoint;
    UINT m_nHover;
    int m_nCurSeries;
    int m_nHotSeries;
    bool m_bDragging;
    bool m_bDragInPlot;
    bool m_bLockX;
    bool m_bLockY;
    bool m_bLockToggles;
    bool m_bZoomEnabled;
    RECT m_rcBand;
    RECT m_rcXMinLabel;
    RECT m_rcXMaxLabel;
    RECT m_rcYMinLabel;
    RECT m_rcYMaxLabel;
    RECT m_rcLockX;
    RECT m_rcLockY;
    RECT m_rcLegend;
    RECT m_rcPlot;
    int m_nAnchorPoint;
    int m_nClickPoint;
    std::vector<CSeries> m_series;

private:
    // Drawing.
    void RemapIfDirty(CSeries& series, const RECT& rcPlot);
    void DrawCurve(CDC* pDC, const CSeries& series, const RECT& rcPlot, bool bWholeCache);
    void DrawOverlay(CDC* pDC, const RECT& rcPlot);
    void PaintCurves(CDC* pDC, const PlotPictureKey& key);
    PlotPictureKey PictureKey(const RECT& rcClient, int nFontHeight) const;
    bool CanKeepPicture() const;
    bool AnySeriesDirty() const;

    // Repaint requests and the series list.
    void InvalidateAll();
    void MarkAllDirty();
    bool HasCurrentSeries() const;
    static void WidenRange(float& lo, float& hi, float seriesLo, float seriesHi);

    // Settings.
    bool SetRangeEnd(float& end, bool locked, float value, bool force);
    bool SetLock(bool& locked, bool lock);

    // Zoom history and notifications.
    ZoomRect CurrentRanges() const;
    void ApplyRanges(const ZoomRect& r);
    void SendNotification(UINT code);

    // Mouse.
    int PointIndexUnder(CPoint point) const;
    UINT BoxBitsAt(CPoint point) const;
    int LegendEntryAt(CPoint point) const;
    void ActOnClick();
    void ToggleLock(bool& locked);
    void CallBack(PlotCallback fn, CPoint point);
    void DragZoom(CPoint release);
    void ZoomIn();
    static void NarrowTo(float& lo, float& hi, float newLo, float newHi);
    float* LimitUnder(POINT point);

    // The curves as the last screen paint drew them, and the count of remaps
    // that tells one pixel cache from the next.
    CPlotPicture m_picture;
    ULONGLONG m_nMappings = 0;
};
