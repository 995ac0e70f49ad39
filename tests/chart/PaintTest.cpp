#include <gtest/gtest.h>

#include "ChartCanvas.h"
#include "TestWindows.h"

namespace {

constexpr COLORREF kBack = RGB(240, 220, 170);
constexpr COLORREF kCurve = RGB(200, 0, 120);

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
