// The screen's paint against the chart drawn from every cached point, pixel
// for pixel, in memory bitmaps: the reduced paths and the kept picture of the
// curves must never show anything else.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ChartCanvas.h"

namespace {

constexpr COLORREF kBack = RGB(240, 220, 170);
const COLORREF kColours[] = {RGB(200, 0, 120), RGB(0, 120, 200), RGB(30, 160, 30), RGB(120, 60, 0)};

struct Ranges {
    float xMin, xMax, yMin, yMax;
};

const Ranges kWords = {0.0f, 65536.0f, 0.0f, 10.0f};
const Ranges kBytes = {0.0f, 256.0f, 0.0f, 10.0f};

struct PaintCase {
    const char* pszName;
    int nWidth;
    int nStyle;
    Ranges ranges;
    std::function<std::vector<std::vector<PlotPoint>>()> curves;
};

std::vector<std::vector<PlotPoint>> WordCurves() {
    return {WordLikeCurve(1), WordLikeCurve(2), WordLikeCurve(3)};
}

std::vector<std::vector<PlotPoint>> ByteCurves() {
    return {NoiseCurve(256, 9.0f, 4), NoiseCurve(256, 9.0f, 5), NoiseCurve(256, 9.0f, 6), NoiseCurve(256, 9.0f, 7)};
}

// One pixel column, the polyline's last: x from 100 to 100.2 covers a fifth
// of a pixel at this range. Its top is reached twice, the second time by the
// last point, from which no segment leaves.
std::vector<std::vector<PlotPoint>> OneColumnCurves() {
    return {{{100.0f, 1.0f}, {100.05f, 8.0f}, {100.1f, 1.0f}, {100.2f, 8.0f}}};
}

// Curves along the plot's four edges, just inside them: runs of points that
// go up and down in the leftmost and the rightmost pixel columns, a run along
// the bottom rows, and one along the top row that goes there and back.
std::vector<std::vector<PlotPoint>> EdgeCurves() {
    std::vector<std::vector<PlotPoint>> curves(4);
    for (int i = 0; i < 256; ++i) {
        const float f = static_cast<float>(i);
        const float sawtooth = 2.0f + 0.1f * static_cast<float>(i % 40);
        curves[0].push_back({0.002f * f, sawtooth});
        curves[1].push_back({255.5f + 0.0019f * f, sawtooth});
        curves[2].push_back({f, 0.0008f * f});
        curves[3].push_back(i < 100 ? PlotPoint{i < 60 ? f : 120.0f - f, 10.0f} : PlotPoint{f, 10.0f - 0.0008f * f});
    }
    return curves;
}

void PrintTo(const PaintCase& c, std::ostream* os) {
    *os << c.pszName;
}

class ScreenPaint : public ::testing::TestWithParam<PaintCase> {
protected:
    void SetUp() override {
        const PaintCase& c = GetParam();
        size_t i = 0;
        for (const std::vector<PlotPoint>& points : c.curves()) {
            const std::string name = "series " + std::to_string(i);
            chart.Add(name.c_str(), kColours[i++ % 4], c.nStyle, points);
        }
        chart.m_crBack = kBack;
        chart.m_nXTicks = 8;
        chart.m_nYTicks = 10;
        chart.m_nXDecimals = 1;
        chart.m_nYDecimals = 1;
        chart.m_fXMin = c.ranges.xMin;
        chart.m_fXMax = c.ranges.xMax;
        chart.m_fYMin = c.ranges.yMin;
        chart.m_fYMax = c.ranges.yMax;
        chart.m_nCurSeries = 0;
        chart.m_nCurPoint = static_cast<int>(chart.m_series[0].m_nCount / 3);
        rcClient = RECT{0, 0, c.nWidth > 0 ? c.nWidth : WidthForAPlotOf(3), kHeight};
    }

    // The client width that leaves the plot that many pixels wide: the plot's
    // right edge follows the client's, its left edge stays.
    int WidthForAPlotOf(int nPixels) {
        CCanvas scratch(kWide, kHeight);
        const RECT p = chart.DrawFrame(&scratch.DC(), RECT{0, 0, kWide, kHeight}, kFontHeight, FALSE);
        chart.m_rcPlot = RECT{};
        return kWide - (p.right - p.left - nPixels);
    }

    // The pixels in which the screen's paint differs from the every-point
    // drawing of the same state.
    int PaintDiffering() {
        CCanvas screen(rcClient.right, kHeight);
        chart.PaintClient(&screen.DC(), rcClient, kFontHeight);
        CCanvas everyPoint(rcClient.right, kHeight);
        DrawEveryPoint(chart, everyPoint.DC(), rcClient, kFontHeight);
        return screen.CountDiffering(everyPoint);
    }

    static constexpr int kWide = 1050;
    static constexpr int kHeight = 609;
    static constexpr int kFontHeight = 19;
    CDrawingPlotter chart;
    RECT rcClient = {};
};

}  // namespace

TEST_P(ScreenPaint, ShowsEveryPixelOfTheEveryPointDrawing) {
    EXPECT_EQ(PaintDiffering(), 0) << "the first paint, every curve mapped";
    // What a run of mouse moves changes, drawn over the kept curves.
    chart.m_nCurPoint = static_cast<int>(chart.m_series[0].m_nCount / 2);
    chart.m_nAnchorPoint = 0;
    chart.m_nHover = HOVER_XMAX | HOVER_YMIN;
    chart.m_nHotSeries = chart.GetSeriesCount() - 1;
    chart.m_nHover |= HOVER_LEGEND;
    EXPECT_EQ(PaintDiffering(), 0) << "the crosshair moved";
    chart.m_bDragging = true;
    // From inside the plot to beyond it: the band is cut at the plot.
    chart.m_rcBand = RECT{rcClient.right / 3, 100, rcClient.right - 3, kHeight - 5};
    EXPECT_EQ(PaintDiffering(), 0) << "the band";
}

INSTANTIATE_TEST_SUITE_P(
    Curves, ScreenPaint,
    ::testing::Values(PaintCase{"word_curves", 1050, 0, kWords, WordCurves},
                      PaintCase{"uniform_noise", 1050, 0, kWords,
                                [] { return std::vector<std::vector<PlotPoint>>{NoiseCurve(65536, 10.0f, 8),
                                                                                NoiseCurve(65536, 10.0f, 9)}; }},
                      PaintCase{"byte_curves", 1050, 0, kBytes, ByteCurves},
                      PaintCase{"one_point", 1050, 0, kBytes,
                                [] { return std::vector<std::vector<PlotPoint>>{{{128.0f, 5.0f}}}; }},
                      PaintCase{"two_points_in_one_column", 1050, 0, kBytes,
                                [] { return std::vector<std::vector<PlotPoint>>{{{100.0f, 5.0f}, {100.2f, 7.0f}}}; }},
                      PaintCase{"one_column", 1050, 0, kBytes, OneColumnCurves},
                      PaintCase{"hugging_the_edges", 1050, 0, kBytes, EdgeCurves},
                      PaintCase{"bars", 1050, 1, kBytes, ByteCurves},
                      PaintCase{"zoomed_in", 1050, 0, {30000.0f, 30400.0f, 0.0f, 10.0f}, WordCurves},
                      PaintCase{"partly_off_the_plot", 1050, 0, {-20000.0f, 40000.0f, 2.0f, 8.0f}, WordCurves},
                      PaintCase{"upside_down", 1050, 0, {65536.0f, 0.0f, 10.0f, 0.0f}, WordCurves},
                      PaintCase{"at_the_pixel_clamp", 1050, 0, {32768.0f, 32768.004f, -1e-6f, 1e-6f}, WordCurves},
                      PaintCase{"a_plot_three_pixels_wide", 0, 0, kWords, WordCurves}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.pszName); });

// The word curves are drawn from a few points a pixel column, not from every
// cached point, and the cache itself keeps them all.
TEST(ScreenPaintPaths, AWordCurveIsDrawnThroughAFewPointsAColumn) {
    CDrawingPlotter chart;
    chart.Add("words", kColours[0], 0, WordLikeCurve(1));
    chart.m_fXMax = 65536.0f;
    chart.m_fYMax = 10.0f;
    CCanvas screen(1050, 609);
    chart.PaintClient(&screen.DC(), RECT{0, 0, 1050, 609}, 19);
    const CSeries& s = chart.m_series[0];
    const int nColumns = chart.m_rcPlot.right - chart.m_rcPlot.left + 1;
    EXPECT_EQ(s.m_nCount, 65536u);
    EXPECT_LE(s.m_nPathCount, 4u * static_cast<UINT>(nColumns));
    EXPECT_GE(s.m_nPathCount, 2u * static_cast<UINT>(nColumns) - 2) << "each column's peak and floor stay";
}
