#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ChartCanvas.h"
#include "TestWindows.h"

namespace {

constexpr COLORREF kBack = RGB(240, 220, 170);
constexpr COLORREF kCurve = RGB(200, 0, 120);

// Handles the messages that have arrived, as the program's message loop
// does, until done() holds; false when it still does not after five seconds.
bool PumpUntil(const std::function<bool()>& done) {
    const DWORD dwStart = ::GetTickCount();
    for (;;) {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if (done()) return true;
        if (::GetTickCount() - dwStart > 5000) return false;
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 20, QS_ALLINPUT);
    }
}

// A left click of the user's mouse at a point of the window, through the
// system's input queue: the move onto the point, the press and the release.
void UserClick(const CWnd& wnd, POINT pt) {
    wnd.ClientToScreen(&pt);
    // Absolute positions run from 0 to 65536 across the screen.
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3] = {};
    for (INPUT& input : inputs) input.type = INPUT_MOUSE;
    inputs[0].mi.dx = static_cast<LONG>((pt.x * 65536LL + cx - 1) / cx);
    inputs[0].mi.dy = static_cast<LONG>((pt.y * 65536LL + cy - 1) / cy);
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(3, inputs, sizeof(INPUT));
}

// The user's keyboard typing the digits, one key down and up after the other.
void UserTypes(const std::string& digits) {
    for (char digit : digits) {
        INPUT inputs[2] = {};
        inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
        inputs[0].ki.wVk = inputs[1].ki.wVk = static_cast<WORD>(digit);
        inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ::SendInput(2, inputs, sizeof(INPUT));
    }
}

POINT Centre(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

CString WindowText(const CWnd& wnd) {
    CString text;
    wnd.GetWindowText(text);
    return text;
}

// The chart in its window, painted through the window system, with one curve
// across the middle of the Y range.
class ChartPaint : public ::testing::Test {
protected:
    void Show(const CRect& rc) {
        ASSERT_TRUE(chart.Create(rc, WS_CHILD | WS_VISIBLE, host.Wnd(), 1000));
        chart.m_crBack = kBack;
        SetByteAxes(chart, 10.0f);
        chart.m_nCurPoint = -1;
        chart.m_bDragging = false;
        chart.Add("curve", kCurve, 0, {{0.0f, 5.0f}, {256.0f, 5.0f}});
        chart.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }

    COLORREF ScreenPixel(int x, int y) const { return WindowPixel(chart.m_hWnd, x, y); }

    CHostWindow host{"chart host", 700, 450};
    CDrawingPlotter chart;
};

}  // namespace

TEST_F(ChartPaint, TheWindowShowsTheFrameAndTheCurve) {
    Show(CRect(0, 0, 640, 400));
    const CRect p = chart.m_rcPlot;
    ASSERT_LT(p.left, p.right);
    EXPECT_EQ(ScreenPixel(8, 8), kBack);
    EXPECT_NE(ScreenPixel(0, 0), kBack) << "the sunken border";
    const int y = chart.m_series[0].m_pPixels[0].y;
    EXPECT_EQ(y, p.bottom - (p.bottom - p.top) / 2);
    EXPECT_EQ(ScreenPixel((p.left + p.right) / 2 + 3, y), kCurve);
    // The frame, on a row that the curve does not cross.
    EXPECT_EQ(ScreenPixel(p.left, y + 10), kBlack);
    EXPECT_EQ(ScreenPixel(p.right, y + 10), kBlack);
}

TEST_F(ChartPaint, AClientTooSmallForAPlotGetsTheFrameButNoCurve) {
    Show(CRect(0, 0, 60, 400));
    EXPECT_GE(chart.m_rcPlot.left, chart.m_rcPlot.right) << "the paint stores what the frame returned";
    EXPECT_TRUE(chart.m_series[0].m_bDirty) << "no series was drawn";
    EXPECT_EQ(ScreenPixel(30, 200), kBack);
}

TEST_F(ChartPaint, APlotWithNoHeightStillGetsItsSeries) {
    Show(CRect(0, 0, 640, 60));
    ASSERT_LT(chart.m_rcPlot.left, chart.m_rcPlot.right);
    ASSERT_GE(chart.m_rcPlot.top, chart.m_rcPlot.bottom);
    EXPECT_FALSE(chart.m_series[0].m_bDirty) << "the series was drawn";
}

// Real input, as a user gives it: the keys go to the window that has the
// keyboard focus, which the click on the label gives the editor.
TEST_F(ChartPaint, TypingIntoTheOpenedEditorReplacesTheValue) {
    Show(CRect(0, 0, 640, 400));
    chart.m_nXDecimals = 1;
    UserClick(chart, Centre(chart.m_rcXMaxLabel));
    ASSERT_TRUE(PumpUntil([&] { return chart.m_edit.IsWindowVisible() != FALSE; })) << "the click opens the editor";
    ASSERT_STREQ(WindowText(chart.m_edit), "256.0");

    UserTypes("128");
    PumpUntil([&] { return std::string(WindowText(chart.m_edit)).find("128") != std::string::npos; });
    const CString typed = WindowText(chart.m_edit);
    // Above the plot, in no label box.
    UserClick(chart, POINT{Centre(chart.m_rcPlot).x, chart.m_rcPlot.top / 2});
    ASSERT_TRUE(PumpUntil([&] { return chart.m_edit.IsWindowVisible() == FALSE; })) << "the click commits";
    EXPECT_STREQ(typed, "128");
    EXPECT_EQ(chart.m_fXMax, 128.0f);
}

// What the opened editor shows of its client area once it has painted, its
// caret hidden: the caret blinks, and would make two readings differ.
void ReadEditor(const CWnd& edit, CCanvas& canvas) {
    ::UpdateWindow(edit.m_hWnd);
    ::HideCaret(edit.m_hWnd);
    canvas.CopyWindow(edit.m_hWnd);
    ::ShowCaret(edit.m_hWnd);
}

// The first opening after the chart's creation shows what every later one
// shows of the same value: the value, right-aligned and selected.
TEST_F(ChartPaint, TheEditorShowsItsValueSelectedOnItsFirstOpening) {
    Show(CRect(0, 0, 640, 400));
    chart.m_nXDecimals = 1;
    const POINT label = Centre(chart.m_rcXMaxLabel);
    // Above the plot, in no label box.
    const POINT elsewhere{Centre(chart.m_rcPlot).x, chart.m_rcPlot.top / 2};
    UserClick(chart, label);
    ASSERT_TRUE(PumpUntil([&] { return chart.m_edit.IsWindowVisible() != FALSE; })) << "the first opening";
    CRect rcEdit;
    chart.m_edit.GetClientRect(&rcEdit);
    CCanvas first(rcEdit.Width(), rcEdit.Height());
    ReadEditor(chart.m_edit, first);

    UserClick(chart, elsewhere);
    ASSERT_TRUE(PumpUntil([&] { return chart.m_edit.IsWindowVisible() == FALSE; })) << "the commit";
    ASSERT_EQ(chart.m_fXMax, 256.0f) << "the value committed as it was";
    UserClick(chart, label);
    ASSERT_TRUE(PumpUntil([&] { return chart.m_edit.IsWindowVisible() != FALSE; })) << "the later opening";
    CCanvas later(rcEdit.Width(), rcEdit.Height());
    ReadEditor(chart.m_edit, later);

    const COLORREF crSelected = ::GetSysColor(COLOR_HIGHLIGHT);
    const int nSelected = later.Count(rcEdit, crSelected);
    ASSERT_GT(nSelected, 0) << "a later opening shows the value selected";
    EXPECT_EQ(first.Count(rcEdit, crSelected), nSelected) << "the highlighted area";
    EXPECT_EQ(first.CountDiffering(later), 0) << "the first opening shows what the later one shows";
}

namespace {

constexpr COLORREF kOtherBack = RGB(200, 230, 250);

// The chart in a window the size of the analyser's, with word curves; what
// the window shows is read back from the screen and compared with the same
// state drawn from every cached point, in the caption-height font.
class ChartScreen : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(chart.Create(CRect(0, 0, kWidth, kHeight), WS_CHILD | WS_VISIBLE, host.Wnd(), 1000));
        chart.SetBackColor(kBack);
        chart.SetXTicks(8);
        chart.SetXDecimals(1);
        chart.SetYDecimals(1);
        for (unsigned seed = 1; seed <= 3; ++seed) {
            const std::vector<PlotPoint> points = WordLikeCurve(seed);
            chart.AddSeries("words", kCurve + seed, 0, points.data(), static_cast<UINT>(points.size()));
        }
        chart.SetXMax(65536.0f, false);
        chart.SetYMax(10.0f, false);
        chart.SelectFirstSeries();
        chart.Refresh();
    }

    void Send(UINT message, POINT pt) { chart.SendMessage(message, 0, MAKELPARAM(pt.x, pt.y)); }
    void Click(POINT pt) {
        Send(WM_MOUSEMOVE, pt);
        Send(WM_LBUTTONDOWN, pt);
        Send(WM_LBUTTONUP, pt);
    }
    POINT InPlot(int nPercent) const {
        const RECT& p = chart.m_rcPlot;
        return POINT{p.left + (p.right - p.left) * nPercent / 100, (p.top + p.bottom) / 2};
    }

    // A move over the plot and the paint it asks for.
    void MoveAndPaint(int nPercent) {
        ::UpdateWindow(chart.m_hWnd);
        Send(WM_MOUSEMOVE, InPlot(nPercent));
        ::UpdateWindow(chart.m_hWnd);
    }

    int ScreenDiffering() const { return WindowDifferingFromEveryPoint(chart); }

    static constexpr int kWidth = 1050;
    static constexpr int kHeight = 609;
    CHostWindow host{"chart host", kWidth, kHeight};
    CDrawingPlotter chart;
};

struct Change {
    const char* pszName;
    std::function<void(ChartScreen&)> apply;
};

}  // namespace

// Every change that must draw the curves again does, and the paints that
// follow the mouse show the same curves as a full drawing.
TEST_F(ChartScreen, ShowsWhatDrawingEveryPointShowsAfterEachChange) {
    ASSERT_EQ(ScreenDiffering(), 0) << "the first paint";
    const Change changes[] = {
        {"mouse moves", [](ChartScreen& t) {
             for (int k = 5; k < 95; k += 7) {
                 t.Send(WM_MOUSEMOVE, t.InPlot(k));
                 ::UpdateWindow(t.chart.m_hWnd);
             }
         }},
        {"series added", [](ChartScreen& t) {
             const std::vector<PlotPoint> points = WordLikeCurve(9);
             t.chart.AddSeries("more", RGB(90, 90, 0), 0, points.data(), static_cast<UINT>(points.size()));
         }},
        {"the last series removed", [](ChartScreen& t) { t.chart.RemoveSeries(t.chart.GetSeriesCount() - 1); }},
        {"a middle series removed", [](ChartScreen& t) { t.chart.RemoveSeries(1); }},
        // The legend widens and narrows with the longest name: the plot moves
        // with no curve remapped.
        {"names lengthened, then a move", [](ChartScreen& t) {
             t.chart.SetSeriesName(0, "words of the first section");
             t.chart.SetSeriesName(1, "words of the second section");
             t.MoveAndPaint(30);
         }},
        {"names shortened, then a move", [](ChartScreen& t) {
             t.chart.SetSeriesName(0, "a");
             t.chart.SetSeriesName(1, "b");
             t.MoveAndPaint(60);
         }},
        {"division counts, then a move", [](ChartScreen& t) {
             t.chart.SetXTicks(3);
             t.chart.SetYTicks(7);
             // They take effect at the next paint, which the move asks for.
             t.MoveAndPaint(45);
         }},
        {"X min set", [](ChartScreen& t) { t.chart.SetXMin(1000.0f, false); }},
        {"X max set", [](ChartScreen& t) { t.chart.SetXMax(50000.0f, false); }},
        {"Y min set", [](ChartScreen& t) { t.chart.SetYMin(1.0f, false); }},
        {"Y max set", [](ChartScreen& t) { t.chart.SetYMax(12.0f, false); }},
        {"refresh", [](ChartScreen& t) { t.chart.Refresh(); }},
        {"background colour, then a move", [](ChartScreen& t) {
             t.chart.SetBackColor(kOtherBack);
             t.Send(WM_MOUSEMOVE, t.InPlot(40));
         }},
        {"resize", [](ChartScreen& t) { t.chart.MoveWindow(0, 0, kWidth - 130, kHeight - 70, TRUE); }},
        {"drag zoom", [](ChartScreen& t) {
             t.Send(WM_MOUSEMOVE, t.InPlot(20));
             t.Send(WM_LBUTTONDOWN, t.InPlot(20));
             t.Send(WM_MOUSEMOVE, t.InPlot(60));
             t.Send(WM_LBUTTONUP, t.InPlot(60));
         }},
        {"right-button reset", [](ChartScreen& t) { t.Send(WM_RBUTTONUP, t.InPlot(50)); }},
        {"editor commit", [](ChartScreen& t) {
             const RECT& box = t.chart.m_rcXMaxLabel;
             t.Click(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
             t.chart.m_edit.SetWindowText("30000");
             t.Click(t.InPlot(50));
         }},
        {"down to one series, then a move", [](ChartScreen& t) {
             t.chart.RemoveSeries(1);
             t.MoveAndPaint(80);
         }},
        {"grown, then a move", [](ChartScreen& t) {
             t.chart.MoveWindow(0, 0, kWidth, kHeight, TRUE);
             t.MoveAndPaint(90);
         }},
        // The plot's top lies below its bottom; the curves are still drawn.
        {"too short for its frame, then a move", [](ChartScreen& t) {
             t.chart.MoveWindow(0, 0, kWidth, 80, TRUE);
             t.MoveAndPaint(20);
         }},
    };
    for (const Change& change : changes) {
        change.apply(*this);
        EXPECT_EQ(ScreenDiffering(), 0) << change.pszName;
    }
}
