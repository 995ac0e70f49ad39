/*
 * Checks the frame's layout as pure arithmetic, without a window, font or canvas. Each test hands
 * LayoutFrame a set of measurements and compares the boxes and grid lines it returns with numbers
 * worked out by hand. The label size is fixed at 40 by 16 pixels, so the results do not depend on
 * the fonts installed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlotterLayout.h"

namespace {

// The chart of 800 by 500 pixels with a font height of 20 and labels of 40 by
// 16 pixels, as laid out for some number of series with 11-character names.
FrameLayout WorkedExample(size_t nSeries) {
    return LayoutFrame(FrameMetrics{RECT{0, 0, 800, 500}, 20, SIZE{40, 16}, 16, 10, nSeries, 11});
}

void ExpectRect(const RECT& actual, const RECT& expected, const char* what) {
    EXPECT_EQ(CRect(actual), CRect(expected)) << what << ": {" << actual.left << ", " << actual.top << ", "
                                              << actual.right << ", " << actual.bottom << "}";
}

std::vector<int> Lines(const TickScale& ticks) {
    std::vector<int> lines;
    // Both ends count, so n divisions give n + 1 lines, from the axis minimum onward.
    for (int i = 0; i <= ticks.nDivisions; ++i) lines.push_back(ticks.At(i));
    return lines;
}

}  // namespace

TEST(FrameLayout, ThreeSeriesLeaveRoomForTheLegendRightOfThePlot) {
    const FrameLayout l = WorkedExample(3);
    ExpectRect(l.rcInner, {5, 5, 795, 495}, "inner");
    EXPECT_EQ(l.nTitleStrip, 24);
    EXPECT_EQ(l.nGap, 12);
    EXPECT_EQ(l.nLabelGap, 6);
    ExpectRect(l.rcLabel, {29, 443, 69, 459}, "label box");
    ASSERT_TRUE(l.bLegend);
    // The width is 11 * 20 / 2 + 10 = 120 and the height 3 * (16 + 4) = 60, centred on the plot's
    // middle height of 235.
    ExpectRect(l.rcLegend, {661, 205, 781, 265}, "legend");
    ExpectRect(l.rcPlot, {75, 33, 651, 437}, "plot");
    ExpectRect(l.rcXMinLabel, {33, 441, 77, 461}, "X min label");
    ExpectRect(l.rcXMaxLabel, {609, 441, 653, 461}, "X max label");
    ExpectRect(l.rcYMinLabel, {27, 419, 71, 439}, "Y min label");
    ExpectRect(l.rcYMaxLabel, {27, 15, 71, 35}, "Y max label");
    ExpectRect(l.rcLockX, {5, 441, 29, 461}, "X padlock");
    ExpectRect(l.rcLockY, {47, 471, 71, 495}, "Y padlock");
}

TEST(FrameLayout, GridLinesFollowTheTruncatedFloatSteps) {
    const FrameLayout l = WorkedExample(3);
    std::vector<int> xs;
    // The width of 576 divides evenly into 16 steps of 36, so truncation changes nothing on this
    // axis.
    for (int x = 75; x <= 651; x += 36) xs.push_back(x);
    EXPECT_EQ(Lines(l.xTicks), xs);
    // 404 / 10 as a float lies a hair above 40.4: lines 5 and 10 land one
    // pixel above the exact 235 and 33, and the top line above the plot.
    EXPECT_EQ(Lines(l.yTicks), (std::vector<int>{437, 396, 356, 315, 275, 234, 194, 154, 113, 73, 32}));
}

TEST(FrameLayout, OneSeriesHasNoLegendAndTheFullWidth) {
    const FrameLayout l = WorkedExample(1);
    EXPECT_FALSE(l.bLegend);
    ExpectRect(l.rcPlot, {75, 33, 771, 437}, "plot");
    ExpectRect(l.rcXMaxLabel, {729, 441, 773, 461}, "X max label");
    // The width of 696 gives steps of 43.5, and the positions are truncated: 118.5 becomes 118 and
    // 205.5 becomes 205.
    EXPECT_FLOAT_EQ(l.xTicks.fStep, 43.5f);
    const std::vector<int> xs = Lines(l.xTicks);
    EXPECT_EQ(std::vector<int>(xs.begin(), xs.begin() + 4), (std::vector<int>{75, 118, 162, 205}));
    EXPECT_EQ(xs.back(), 771);
}

TEST(FrameLayout, ShortNamesStillGiveALegendFiveCharactersWide) {
    const FrameLayout l = LayoutFrame(FrameMetrics{RECT{0, 0, 800, 500}, 20, SIZE{40, 16}, 16, 10, 2, 2});
    EXPECT_EQ(l.rcLegend.right - l.rcLegend.left, 5 * 20 / 2 + 10);
    EXPECT_EQ(l.rcLegend.bottom - l.rcLegend.top, 2 * (16 + 4));
}

TEST(FrameLayout, DivisionCountsBelowOneDrawOneInterval) {
    // The smallest int is included because it has no positive counterpart: negating it would
    // overflow.
    for (int n : {0, -1, -7, std::numeric_limits<int>::min()}) {
        const FrameLayout l = LayoutFrame(FrameMetrics{RECT{0, 0, 800, 500}, 20, SIZE{40, 16}, n, n, 1, 0});
        EXPECT_EQ(Lines(l.xTicks), (std::vector<int>{75, 771})) << n;
        EXPECT_EQ(Lines(l.yTicks), (std::vector<int>{437, 33})) << n;
    }
}

TEST(FrameLayout, AClientTooSmallGivesAPlotWithNoWidth) {
    const FrameLayout l = LayoutFrame(FrameMetrics{RECT{0, 0, 60, 40}, 20, SIZE{40, 16}, 10, 10, 3, 11});
    EXPECT_GE(l.rcPlot.left, l.rcPlot.right);
}

TEST(PrintedPage, FontHeightIsAnEightiethOfThePageHeight) {
    // The division by 80 drops the fraction: 82.5 becomes 82 and 43.85 becomes 43. A page lower
    // than 80 units gets height 0.
    EXPECT_EQ(PrintedFontHeight(6600), 82);
    EXPECT_EQ(PrintedFontHeight(3508), 43);
    EXPECT_EQ(PrintedFontHeight(79), 0);
}
