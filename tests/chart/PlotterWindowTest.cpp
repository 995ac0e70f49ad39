// The chart in a real window: creation, notifications to its parent, the
// callbacks on its owner, and when it repaints.
#include <gtest/gtest.h>

#include <vector>

#include "ChartWindow.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(10, 200, 30);
const COLORREF kBlue = RGB(20, 40, 220);

// Every point is the same (1, 1), because these tests count notifications and repaints and never
// look at the curve. All series share the name "flat", so only their index tells them apart.
void AddFlat(CPlotter& chart, int count = 8) {
    const std::vector<PlotPoint> points(count, PlotPoint{1.0f, 1.0f});
    chart.AddSeries("flat", kRed, 0, points.data(), static_cast<UINT>(count));
}

// Each test starts with a fresh 600 by 400 chart already created under its owner. The ASSERT in
// SetUp keeps a test body from running when creation fails, so the bodies use the window handle
// unchecked.
class PlotterWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(w.CreateChart(RECT{10, 10, 610, 410})); }

    ChartWindow w;
};

}  // namespace

TEST_F(PlotterWindow, CreateMakesTheChartAndItsHiddenEditor) {
    CTestPlotter& chart = w.chart;
    EXPECT_EQ(chart.m_pParent, &w.owner);
    EXPECT_EQ(::GetParent(chart.m_hWnd), w.owner.m_hWnd);
    CString text;
    chart.GetWindowText(text);
    EXPECT_STREQ(text, "Plotter");
    EXPECT_EQ(chart.GetDlgCtrlID(), 1000);
    ASSERT_NE(chart.m_edit.m_hWnd, nullptr);
    EXPECT_EQ(::GetParent(chart.m_edit.m_hWnd), chart.m_hWnd);
    EXPECT_EQ(chart.m_edit.GetDlgCtrlID(), 1034);
    EXPECT_FALSE(chart.m_edit.IsWindowVisible());
    const LONG style = ::GetWindowLongA(chart.m_edit.m_hWnd, GWL_STYLE);
    // (The edit class takes WS_BORDER over and draws the border itself.)
    EXPECT_TRUE((style & WS_CHILD) && (style & ES_AUTOHSCROLL) && (style & ES_RIGHT));
    RECT rc;
    chart.m_edit.GetWindowRect(&rc);
    // GetWindowRect answers in screen coordinates. Mapping them into the chart's client area makes
    // the expected 0, 0, 1, 1 hold wherever the host window stands.
    chart.ScreenToClient(&rc);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.right, 1);
    EXPECT_EQ(rc.bottom, 1);
}

TEST(PlotterCreate, AFailedCreateKeepsTheParentAndMakesNoEditor) {
    ChartWindow w;
    // A child window needs a parent window; this parent object has none.
    COwnerWnd unmade;
    // WS_CHILD with a null parent handle makes the window creation fail. The parent pointer must
    // already be stored by then, while the editor may only be made after the chart's window
    // exists.
    EXPECT_FALSE(w.chart.Create(RECT{0, 0, 100, 100}, WS_CHILD, &unmade, 1000));
    EXPECT_EQ(w.chart.m_hWnd, nullptr);
    EXPECT_EQ(w.chart.m_edit.m_hWnd, nullptr);
    EXPECT_EQ(w.chart.m_pParent, &unmade);
}

TEST_F(PlotterWindow, NotificationsCarryTheChartsHandleAndIdAndNoWParam) {
    w.chart.NotifySeriesChanged();
    w.chart.NotifyRangeChanged();
    w.chart.NotifyPointChanged();
    ASSERT_EQ(w.owner.m_notices.size(), 3u);
    // Written as numbers, in the order of the three calls above, so that renumbering a PLN_
    // constant fails here. Tests that compare against the names would still pass.
    const UINT codes[] = {1124, 1125, 1126};
    for (size_t i = 0; i < 3; ++i) {
        const Notice& n = w.owner.m_notices[i];
        EXPECT_EQ(n.hwndFrom, w.chart.m_hWnd);
        EXPECT_EQ(n.idFrom, 1000u);
        EXPECT_EQ(n.code, codes[i]);
        EXPECT_EQ(n.wParam, 0u);
    }
}

TEST_F(PlotterWindow, TheSeriesListTellsItsParentWhenTheCurrentSeriesIsSet) {
    AddFlat(w.chart);
    AddFlat(w.chart);
    AddFlat(w.chart);
    EXPECT_EQ(w.Codes(), std::vector<UINT>(3, PLN_SERIESCHANGED));

    w.owner.m_notices.clear();
    // Written directly to the member, so that moving the current series from 2 to 0 sends nothing
    // itself. Series 2 then lies behind the current one, and removing it must stay silent.
    // SelectFirstSeries runs last, on a list that is already empty.
    w.chart.m_nCurSeries = 0;
    w.chart.RemoveSeries(2);
    w.chart.RemoveAllSeries();
    w.chart.SelectFirstSeries();
    EXPECT_TRUE(w.Codes().empty()) << "behind the current series, all of them, select-first";

    AddFlat(w.chart);
    AddFlat(w.chart);
    w.owner.m_notices.clear();
    // Two adds left series 1 current. Removing series 0 shifts it to index 0, the first notice;
    // removing it as well empties the list and sets the index to -1, the second.
    w.chart.RemoveSeries(0);  // series 1 current: it moves down
    w.chart.RemoveSeries(0);  // the last one
    EXPECT_EQ(w.Codes(), std::vector<UINT>(2, PLN_SERIESCHANGED));
    EXPECT_EQ(w.chart.m_nCurSeries, -1);

    AddFlat(w.chart);
    AddFlat(w.chart);
    w.chart.m_nCurSeries = 0;
    w.owner.m_notices.clear();
    // Comparing the index before and after would miss this change, since it is 0 both times; the
    // notice has to follow from the current series itself being removed.
    w.chart.RemoveSeries(0);  // the index stays 0, now on another series
    EXPECT_EQ(w.Codes(), std::vector<UINT>{PLN_SERIESCHANGED}) << "the current series removed, the index kept";
    EXPECT_EQ(w.chart.m_nCurSeries, 0);
}

// The parent's handler runs inside AddSeries, which returns the current
// series as the handler left it.
TEST_F(PlotterWindow, AddingReturnsTheCurrentSeriesThatTheParentLeft) {
    AddFlat(w.chart);
    const std::vector<PlotPoint> points(4, PlotPoint{1.0f, 1.0f});
    EXPECT_EQ(w.chart.AddSeries("second", kRed, 0, points.data(), 4), 1) << "the new series";
    // Without this handler the third add would return 2, its own index. SelectFirstSeries must not
    // notify here, or the handler would re-enter itself without end.
    w.owner.m_onNotice = [&] { w.chart.SelectFirstSeries(); };
    EXPECT_EQ(w.chart.AddSeries("third", kRed, 0, points.data(), 4), 0) << "the parent chose series 0";
    EXPECT_EQ(w.chart.m_nCurSeries, 0);
    EXPECT_EQ(w.chart.GetSeriesCount(), 3);
}

TEST_F(PlotterWindow, RangeSettersNotifyAndRepaintOnlyWhenTheyStore) {
    // Creation leaves the window waiting to be painted. Clearing that first means a pending paint
    // found later can only come from the setters.
    w.ForgetPaint();
    // The return value means accepted, not changed: setting the value the chart already has gives
    // true, yet sends no notice and asks for no repaint.
    EXPECT_TRUE(w.chart.SetXMin(0.0f, false));
    w.chart.SetLockY(false);
    w.chart.SetXTitle("x");
    w.chart.SetBackColor(kGreen);
    w.chart.SetXTicks(3);
    EXPECT_FALSE(w.HasPendingPaint());
    EXPECT_TRUE(w.Codes().empty());

    EXPECT_TRUE(w.chart.SetXMin(-4.0f, false));
    ASSERT_EQ(w.Codes(), std::vector<UINT>{PLN_RANGECHANGED});
    // The owner records the chart's values while it handles the notice, so this fails if the chart
    // notifies before it stores.
    EXPECT_EQ(w.owner.m_notices[0].seen.xMin, -4.0f) << "the parent already sees the new value";
    EXPECT_TRUE(w.HasPendingPaint());

    w.ForgetPaint();
    w.chart.SetLockX(true);
    EXPECT_TRUE(w.HasPendingPaint()) << "a lock that changes repaints";
    w.ForgetPaint();
    EXPECT_TRUE(w.chart.SetLockX(true));
    // With X locked, a false second argument makes the setter refuse and return false, leaving
    // everything as it was. Passing true, as below, overrides the lock. The count is still 1 in
    // between, from the -4 above, so changing a lock sends no notice.
    EXPECT_FALSE(w.chart.SetXMax(3.0f, false));
    EXPECT_FALSE(w.HasPendingPaint());
    EXPECT_EQ(w.owner.m_notices.size(), 1u);
    EXPECT_TRUE(w.chart.SetXMax(3.0f, true));
    EXPECT_EQ(w.owner.m_notices.size(), 2u);
    EXPECT_TRUE(w.HasPendingPaint());

    AddFlat(w.chart);
    w.ForgetPaint();
    w.chart.SetSeriesName(0, "renamed");
    EXPECT_TRUE(w.HasPendingPaint());
}

TEST(PlotterWithoutWindow, SendsNothingWhateverItDoes) {
    ChartWindow w;
    // Even with the owner stored, a chart without a window has no parent to tell.
    w.chart.m_pParent = &w.owner;
    AddFlat(w.chart);
    AddFlat(w.chart);
    w.chart.SetXMin(-5.0f, false);
    w.chart.SetYMax(5.0f, false);
    w.chart.RemoveSeries(1);
    w.chart.NotifyPointChanged();
    EXPECT_TRUE(w.owner.m_notices.empty());
    // The values are stored all the same; only the telling is left out.
    EXPECT_EQ(w.chart.m_fXMin, -5.0f);
    EXPECT_EQ(w.chart.m_fYMax, 5.0f);
}

TEST_F(PlotterWindow, StoredSettingsShowAtTheNextRefreshAtOnce) {
    w.chart.Refresh();
    const COLORREF before = w.ScreenPixel(8, 8);
    // If the background were green from the start, the comparisons below would prove nothing.
    ASSERT_NE(before, kGreen);
    w.chart.SetBackColor(kGreen);
    EXPECT_EQ(w.ScreenPixel(8, 8), before) << "nothing on screen changes until the next paint";
    AddFlat(w.chart);
    w.chart.Refresh();
    EXPECT_EQ(w.ScreenPixel(8, 8), kGreen) << "painted before Refresh returned";
    EXPECT_FALSE(w.HasPendingPaint());
}

TEST_F(PlotterWindow, AResizeRepaintsAtOnceForTheNewSize) {
    w.chart.SetBackColor(kBlue);
    w.chart.Refresh();
    const RECT before = w.chart.m_rcPlot;
    // MoveWindow takes a width and a height, not a right and bottom edge, so the chart grows from
    // 600 by 400 to 700 by 500. The pixel at x = 690 lies beyond the old width and can only be
    // blue if the new area was painted.
    w.chart.MoveWindow(10, 10, 700, 500, TRUE);
    EXPECT_EQ(w.ScreenPixel(690, 8), kBlue) << "the new area is painted before MoveWindow returns";
    EXPECT_GT(w.chart.m_rcPlot.right, before.right);
    EXPECT_GT(w.chart.m_rcPlot.bottom, before.bottom);
}

TEST_F(PlotterWindow, TheBackgroundIsNeverErasedByTheWindowSystem) {
    const HDC hDC = ::GetDC(w.chart.m_hWnd);
    // A nonzero answer tells Windows that the background is dealt with, so it does not fill the
    // area before WM_PAINT, which would flicker.
    EXPECT_NE(w.chart.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC)), 0);
    ::ReleaseDC(w.chart.m_hWnd, hDC);
}

// ---- Callbacks ----

TEST(PlotterCallbacks, GoToTheStoredOwnerWhileNotificationsGoToTheWindowParent) {
    ChartWindow w;
    ASSERT_TRUE(w.CreateChart(RECT{10, 10, 610, 410}));
    COwnerWnd other;
    // Moving the chart under a second window separates the two targets: its window parent becomes
    // this one, while the owner stored at creation stays w.owner.
    ASSERT_TRUE(other.CreateIn(w.host.Handle(), RECT{0, 0, ChartWindow::kHostWidth, ChartWindow::kHostHeight}));
    ::SetParent(w.chart.m_hWnd, other.m_hWnd);
    w.chart.SetMButtonCallback(static_cast<PlotCallback>(&COwnerWnd::OnMiddle));
    w.chart.SetRButtonCallback(static_cast<PlotCallback>(&COwnerWnd::OnRight));

    w.Send(WM_MBUTTONUP, 5, 5);
    w.Send(WM_RBUTTONUP, 5, 5);
    ASSERT_EQ(w.owner.m_calls.size(), 2u);
    EXPECT_TRUE(other.m_calls.empty());
    EXPECT_EQ(w.owner.m_calls[0].pOwner, &w.owner);
    EXPECT_EQ(w.owner.m_calls[0].button, 'M');
    EXPECT_EQ(w.owner.m_calls[1].button, 'R');
    for (const Call& c : w.owner.m_calls) {
        EXPECT_EQ(c.first, 0);
        EXPECT_EQ(c.index, -1) << "outside the plot area";
    }

    // The same chart now reports a range change to its present window parent, so the target is
    // looked up when the notice is sent and not taken from the stored owner.
    w.chart.SetXMin(-1.0f, false);
    EXPECT_TRUE(w.owner.m_notices.empty());
    ASSERT_EQ(other.m_notices.size(), 1u);
    EXPECT_EQ(other.m_notices[0].code, PLN_RANGECHANGED);
    EXPECT_EQ(other.m_notices[0].hwndFrom, w.chart.m_hWnd);
}
