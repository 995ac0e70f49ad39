/*
 * Draws the chart's frame into a memory canvas of 800 by 500 pixels and checks the picture by
 * reading pixels back. The expected places come from LayoutFrame, fed with label sizes measured in
 * the same font, so these tests show that the drawing follows the layout rather than that the
 * layout is right. Text is checked by comparison with the same string drawn alone at the same
 * place. A test sets the chart's members, calls Draw and only then reads the label, padlock and
 * legend boxes, which DrawFrame stores in the chart.
 */
#include <gtest/gtest.h>

#include "ChartCanvas.h"
#include "PlotterLayout.h"

namespace {

// Differs from the canvas's initial white and from the grey and black of the lines, so a
// background pixel cannot be taken for an untouched one or for a line.
constexpr COLORREF kBack = RGB(240, 220, 170);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr int kFontHeight = 20;
const RECT kClient = {0, 0, 800, 500};

// The chart of the worked example: X 0 to 256 in 16 divisions, Y 0 to 5 in
// 10, one decimal on both axes, on 800 by 500 pixels with a font height of 20.
class FrameDrawing : public ::testing::Test {
protected:
    FrameDrawing() : canvas(800, 500) {
        MakeChartFont(labelFont, kFontHeight);
        chart.m_crBack = kBack;
        SetByteAxes(chart, 5.0f);
        chart.m_nXDecimals = 1;
        chart.m_nYDecimals = 1;
    }

    // Both names are 11 characters long, padding included, which is the name length that Expected
    // passes to the layout. The points matter only to the read-out.
    void AddSeries(int n) {
        for (int i = 0; i < n; ++i) {
            chart.Add(i == 0 ? "01 .text   " : "02 .rdata  ", RGB(0, 0, 255), 0, {{0, 1}, {10, 2.5f}, {20, 3}});
        }
    }

    // The layout for the label size that Y 0 to 5 gives: four nines.
    FrameLayout Expected(int nNines = 4) {
        // The series count is read at the time of the call, so series must be added before the
        // expectation is computed: from two series on, the legend narrows the plot.
        return LayoutFrame(FrameMetrics{kClient, kFontHeight, NinesExtent(labelFont, nNines), 16, 10,
                                        chart.m_series.size(), 11});
    }

    RECT Draw(BOOL bPrinting = FALSE) { return chart.DrawFrame(&canvas.DC(), kClient, kFontHeight, bPrinting); }

    int Mismatch(LPCSTR pszText, int x, int y, UINT nAlign, COLORREF crBack = kBack) {
        return TextMismatch(canvas, labelFont, TextProbe{pszText, x, y, nAlign, crBack});
    }

    // The read-out's row above the plot, inside the border, holds no text.
    bool RowIsBackground(const RECT& p) const {
        // Starts at the read-out's left end, 50 pixels into the plot, and keeps clear of the
        // border at the top and right, which is not background on screen.
        const RECT row = {p.left + 50, 2, 790, p.top - 1};
        return canvas.Count(row, kBack) == (row.right - row.left) * (row.bottom - row.top);
    }

    CCanvas canvas;
    CDrawingPlotter chart;
    CFont labelFont;
};

}  // namespace

TEST_F(FrameDrawing, StoresTheLaidOutBoxesAndReturnsThePlot) {
    AddSeries(3);
    const FrameLayout l = Expected();
    EXPECT_EQ(CRect(Draw()), CRect(l.rcPlot));
    EXPECT_EQ(CRect(chart.m_rcXMinLabel), CRect(l.rcXMinLabel));
    EXPECT_EQ(CRect(chart.m_rcXMaxLabel), CRect(l.rcXMaxLabel));
    EXPECT_EQ(CRect(chart.m_rcYMinLabel), CRect(l.rcYMinLabel));
    EXPECT_EQ(CRect(chart.m_rcYMaxLabel), CRect(l.rcYMaxLabel));
    EXPECT_EQ(CRect(chart.m_rcLockX), CRect(l.rcLockX));
    EXPECT_EQ(CRect(chart.m_rcLockY), CRect(l.rcLockY));
    EXPECT_EQ(CRect(chart.m_rcLegend), CRect(l.rcLegend));
    // The legend rows are as high as the measured labels.
    const int h = NinesExtent(labelFont, 4).cy;
    const RECT& legend = l.rcLegend;
    // Entry 1 starts one pitch of h + 4 below the legend's top and ends one pixel short of entry
    // 2. With h = 16 that is 20 to 39 pixels below the top.
    EXPECT_EQ(CRect(chart.m_series[1].m_rcLegendEntry),
              CRect(legend.left, legend.top + h + 4, legend.right, legend.top + 2 * h + 7));
}

TEST_F(FrameDrawing, WithOneSeriesTheLegendBoxKeepsItsEarlierValue) {
    AddSeries(1);
    // Recognisable values, so that any write to the legend box during the drawing shows.
    chart.m_rcLegend = RECT{1, 2, 3, 4};
    EXPECT_EQ(CRect(Draw()), CRect(Expected().rcPlot));
    EXPECT_EQ(CRect(chart.m_rcLegend), CRect(1, 2, 3, 4));
}

TEST_F(FrameDrawing, LabelSizeMakesRoomForTheLongerYEndPlusThree) {
    struct Case {
        float fYMin, fYMax;
        // The length of the longer end's text plus 3: "5" gives 4, "-0.5" gives 7 and "1E+01"
        // gives 8.
        int nNines;
    };
    // "%.G" of 10 is "1E+01": exponent form from 9.5 upward.
    for (const Case& c : {Case{0.0f, 5.0f, 4}, Case{-0.5f, 5.0f, 7}, Case{0.0f, 10.0f, 8}}) {
        chart.m_fYMin = c.fYMin;
        chart.m_fYMax = c.fYMax;
        // The plot begins right of the Y labels, so its left edge moves with the label width and
        // is enough to tell which number of nines was measured.
        EXPECT_EQ(Draw().left, Expected(c.nNines).rcPlot.left) << c.fYMin << " to " << c.fYMax;
    }
}

TEST_F(FrameDrawing, GridLabelsAndFrameStandWhereTheLayoutPutsThem) {
    const FrameLayout l = Expected();
    const RECT p = Draw();
    const int yMid = (p.top + p.bottom) / 2;
    for (int i = 1; i < 16; ++i) {
        EXPECT_EQ(canvas.Pixel(l.xTicks.At(i), yMid + 7), kGrey) << "vertical grid line " << i;
    }
    for (int j = 1; j < 10; ++j) EXPECT_EQ(canvas.Pixel(p.left + 5, l.yTicks.At(j)), kGrey) << "horizontal line " << j;
    // The frame's top edge lies on the top grid line, wherever its truncation puts it.
    const int yTop = l.yTicks.At(10);
    // Searches downward from the client's top, so a black edge drawn even one pixel too high or
    // too low gives another y.
    EXPECT_EQ(FirstY(canvas, p.left + 5, 0, p.bottom, kBlack), yTop) << "frame top";
    EXPECT_EQ(canvas.Pixel(p.left, yMid), kBlack) << "frame left";
    EXPECT_EQ(canvas.Pixel(p.right, yMid), kBlack) << "frame right";
    EXPECT_EQ(canvas.Pixel(p.left + 5, p.bottom), kBlack) << "frame bottom";
    EXPECT_EQ(canvas.Pixel(p.left + 5, p.bottom + 1), kBack);
    EXPECT_EQ(canvas.Pixel(8, 8), kBack) << "the background fills the margin too";
}

// A plot height whose 32-bit step puts the top grid line a pixel above the
// plot's top: the frame's top edge goes with the line.
TEST_F(FrameDrawing, TheFrameTopFollowsATopGridLineThatTruncationMoved) {
    const SIZE label = NinesExtent(labelFont, 4);
    RECT rc = kClient;
    FrameLayout l{};
    // The label height depends on the installed font, so a fitting client height is searched for
    // rather than fixed. A plot 404 pixels high with its bottom at 437 is one: the float step lies
    // just above 40.4, ten steps come to slightly more than 404, and the line truncates to 32
    // instead of 33.
    for (rc.bottom = 300; rc.bottom <= kClient.bottom; ++rc.bottom) {
        l = LayoutFrame(FrameMetrics{rc, kFontHeight, label, 16, 10, 0, 11});
        if (l.yTicks.At(10) != l.rcPlot.top) break;
    }
    // A search without a hit leaves the height at 501, one past the limit, and the test stops here
    // instead of passing without having checked anything.
    ASSERT_LE(rc.bottom, kClient.bottom) << "no client height here moves the top grid line";
    const RECT p = chart.DrawFrame(&canvas.DC(), rc, kFontHeight, FALSE);
    ASSERT_EQ(CRect(p), CRect(l.rcPlot));
    const int yTop = l.yTicks.At(10);
    EXPECT_EQ(FirstY(canvas, p.left + 5, 0, p.bottom, kBlack), yTop) << "frame top, client height " << rc.bottom;
    EXPECT_EQ(canvas.Pixel(p.left, yTop), kBlack) << "the left edge reaches it";
}

TEST_F(FrameDrawing, TickLabelsReadFromTheMinEndOnward) {
    struct Case {
        float fMin, fMax;
        int nDivisions;
        UINT nDecimals;
        std::vector<LPCSTR> labels;
    };
    const Case cases[] = {
        {0.0f, 256.0f, 16, 1, {"0.0", "16.0", "32.0"}},
        {10.0f, 0.0f, 2, 1, {"10.0", "5.0", "0.0"}},  // inverted: still from X min, left to right
        {3.0f, 3.0f, 2, 1, {"3.0", "3.0", "3.0"}},    // equal ends label every line alike
        {0.0f, 1.0f, 4, 4, {"0.0000", "0.2500", "0.5000"}},
        {0.0f, 1.0f, 1, 0, {"0", "1"}},
    };
    for (const Case& c : cases) {
        chart.m_fXMin = c.fMin;
        chart.m_fXMax = c.fMax;
        chart.m_nXTicks = c.nDivisions;
        chart.m_nXDecimals = c.nDecimals;
        // Wiped so that a label left by the previous case cannot satisfy this one.
        canvas.DC().FillSolidRect(&kClient, kWhite);
        Draw();
        // Still four nines, although the X range changes: the label size is taken from the Y ends,
        // which stay at 0 and 5.
        const FrameLayout l = LayoutFrame(FrameMetrics{kClient, kFontHeight, NinesExtent(labelFont, 4), c.nDivisions,
                                                       10, 0, 0});
        for (size_t i = 0; i < c.labels.size(); ++i) {
            // The label's bottom right corner is tied to the grid line, so a longer label grows to
            // the left and its end stays in place.
            EXPECT_EQ(Mismatch(c.labels[i], l.xTicks.At(static_cast<long long>(i)), l.rcLabel.bottom, TA_BOTTOM | TA_RIGHT), 0)
                << c.fMin << " to " << c.fMax << ", label " << i << " reads " << c.labels[i];
        }
    }
    chart.m_nXTicks = 16;
    chart.m_nXDecimals = 1;
    // Nothing is redrawn: the Y labels are read from the last X case's picture. The number of X
    // divisions does not move them, so the layout for 16 fits as well.
    const FrameLayout l = Expected();
    const char* yLabels[] = {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0"};
    for (int j = 0; j <= 10; ++j) {
        EXPECT_EQ(Mismatch(yLabels[j], l.rcLabel.right, l.yTicks.At(j), TA_BOTTOM | TA_RIGHT), 0) << "Y label " << j;
    }
}

TEST_F(FrameDrawing, DecimalsBeyondAFloatsDigitsOnlyAddZeros) {
    chart.m_nXTicks = 1;
    // The largest int here and the largest UINT for X. Taken as an int, the latter would be -1,
    // which printf treats as no precision given, and six decimals would appear.
    chart.m_nYDecimals = 2147483647u;
    chart.m_nXDecimals = 4294967295u;
    const RECT p = Draw();
    const FrameLayout l = LayoutFrame(FrameMetrics{kClient, kFontHeight, NinesExtent(labelFont, 4), 1, 10, 0, 0});
    // The plot is where four nines put it, so the number of decimals has no part in the label
    // size.
    EXPECT_EQ(CRect(p), CRect(l.rcPlot));
    // The labels run out of the picture to the left: their right ends show.
    EXPECT_EQ(Mismatch("0000", l.xTicks.At(1), l.rcLabel.bottom, TA_BOTTOM | TA_RIGHT), 0);
    EXPECT_EQ(Mismatch("0000", l.rcLabel.right, l.yTicks.At(10), TA_BOTTOM | TA_RIGHT), 0);
}

TEST_F(FrameDrawing, AxisTitlesStandUnderThePlotAndLeftOfTheYLabels) {
    chart.m_strXTitle = "characters";
    const RECT p = Draw();
    const FrameLayout l = Expected();
    CFont titleFont;
    MakeChartFont(titleFont, kFontHeight, FW_THIN);
    EXPECT_EQ(TextMismatch(canvas, titleFont,
                           TextProbe{"characters", (p.left + p.right) / 2, l.rcInner.bottom, TA_BOTTOM | TA_CENTER, kBack}),
              0);
    // The Y title runs upward in the strip left of the labels, about the plot's middle.
    const RECT strip = {l.rcInner.left, p.top, l.rcInner.left + l.nTitleStrip, p.bottom};
    // Checked before a Y title is set, which proves that ink found in the strip later belongs to
    // the title.
    EXPECT_EQ(canvas.Count(strip, kBack), (strip.right - strip.left) * (strip.bottom - strip.top)) << "no title, no ink";
    chart.m_strYTitle = "frequency";
    Draw();
    // Centred on the plot's middle height, as long as the text is wide.
    const int nHalf = TextCell(titleFont, TextProbe{"frequency", 0, 0, TA_LEFT, kBack}).right / 2;
    // The title is turned to run upward, so the text's horizontal width becomes its height, half
    // of it on each side of the middle. Two pixels are added at each end for glyph edges and
    // rounding.
    const int yMid = (p.top + p.bottom) / 2;
    const RECT title = {strip.left, yMid - nHalf - 2, strip.right, yMid + nHalf + 2};
    const RECT above = {strip.left, strip.top, strip.right, title.top};
    const RECT below = {strip.left, title.bottom, strip.right, strip.bottom};
    // Fewer background pixels than the area means that something was drawn; the parts above and
    // below must be background throughout.
    EXPECT_LT(canvas.Count(title, kBack), (title.right - title.left) * (title.bottom - title.top));
    EXPECT_EQ(canvas.Count(above, kBack), (above.right - above.left) * (above.bottom - above.top));
    EXPECT_EQ(canvas.Count(below, kBack), (below.right - below.left) * (below.bottom - below.top));
}

TEST_F(FrameDrawing, ReadoutShowsTheCurrentPointAndItsDistanceToTheAnchor) {
    std::vector<PlotPoint> points;
    for (int i = 0; i < 12; ++i) {
        // Y is 1 except for 4 at index 2 and 2.5 at index 10, and X equals the index, so the
        // distances are easy to follow: from 4 to 10, W is 6 and H is 2.5 - 1 = 1.5.
        points.push_back(PlotPoint{static_cast<float>(i), i == 10 ? 2.5f : i == 2 ? 4.0f : 1.0f});
    }
    struct Case {
        int nSeries, nCurPoint, nAnchor;
        LPCSTR pszText;  // NULL: no read-out
        COLORREF crCell;
        BOOL bPrinting = FALSE;
    };
    const COLORREF crWindow = ::GetSysColor(COLOR_WINDOW);
    // Valid indices run from 0 to 11. An index of 12 or below 0 removes the whole read-out when it
    // is the current point, but only the W and H parts when it is the anchor.
    const Case cases[] = {
        {1, 10, -1, "X: 10.000   Y: 2.500   [10]", kBack},
        {1, 10, 4, "X: 10.000   Y: 2.500   W: 6.000   H: 1.500   [10]", kBack},
        // Distances without sign, whichever way the drag went from its anchor:
        // left and down, right and down, left and up.
        {1, 4, 10, "X: 4.000   Y: 1.000   W: 6.000   H: 1.500   [4]", kBack},
        {1, 10, 2, "X: 10.000   Y: 2.500   W: 8.000   H: 1.500   [10]", kBack},
        {1, 2, 10, "X: 2.000   Y: 4.000   W: 8.000   H: 1.500   [2]", kBack},
        {1, 10, 12, "X: 10.000   Y: 2.500   [10]", kBack},  // an anchor right of the last point
        {1, 10, -5, "X: 10.000   Y: 2.500   [10]", kBack},
        {2, 10, -1, "X: 10.000   Y: 2.500   [10]", crWindow},  // the legend left the window colour
        {1, 12, -1, NULL, kBack},                               // right of the last point
        {1, -1, -1, NULL, kBack},
        {1, 10, 4, "X: 10.000   Y: 2.500   W: 6.000   H: 1.500   [10]", kBack, TRUE},  // on paper too
    };
    for (const Case& c : cases) {
        chart.m_series.clear();
        for (int i = 0; i < c.nSeries; ++i) chart.Add("s", RGB(0, 0, 255), 0, points);
        chart.m_nCurSeries = 0;
        chart.m_nCurPoint = c.nCurPoint;
        chart.m_nAnchorPoint = c.nAnchor;
        canvas.DC().FillSolidRect(&kClient, kWhite);
        const RECT p = Draw(c.bPrinting);
        if (c.pszText == NULL) {
            EXPECT_TRUE(RowIsBackground(p)) << c.nCurPoint;
        } else {
            // The cell colour is part of the comparison, because the text is drawn opaque: with a
            // legend its cell has the window colour instead of the chart's background.
            EXPECT_EQ(Mismatch(c.pszText, p.left + 50, p.top - 1, TA_LEFT | TA_BOTTOM, c.crCell), 0) << c.pszText;
        }
    }
}

TEST_F(FrameDrawing, NoReadoutWithoutAValidCurrentSeries) {
    AddSeries(1);
    // Point 1 exists in the one series, so only the series index can be the cause of a missing
    // read-out.
    chart.m_nCurPoint = 1;
    // No series at all, and the index just past the only one.
    for (int nSeries : {-1, 1}) {
        chart.m_nCurSeries = nSeries;
        canvas.DC().FillSolidRect(&kClient, kWhite);
        EXPECT_TRUE(RowIsBackground(Draw())) << nSeries;
    }
}

namespace {

// The corner pixels that a one-pixel edge paints in its bottom-right colour.
COLORREF BottomRight(const CCanvas& canvas, const RECT& rc) { return canvas.Pixel(rc.right - 1, rc.bottom - 1); }

}  // namespace

TEST_F(FrameDrawing, HoveredLabelBoxesAreRaisedOnScreenOnly) {
    const COLORREF crShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    // Were the system's shadow colour equal to the background, the comparisons below could not
    // tell a raised box from a flat one.
    ASSERT_NE(crShadow, kBack);
    // One bit for each axis, at opposite ends, so that an edge drawn for the wrong box shows up in
    // the other two.
    chart.m_nHover = HOVER_XMIN | HOVER_YMAX;
    Draw();
    EXPECT_EQ(BottomRight(canvas, chart.m_rcXMinLabel), crShadow);
    EXPECT_EQ(BottomRight(canvas, chart.m_rcYMaxLabel), crShadow);
    EXPECT_EQ(BottomRight(canvas, chart.m_rcXMaxLabel), kBack);
    EXPECT_EQ(BottomRight(canvas, chart.m_rcYMinLabel), kBack);
    EXPECT_NE(canvas.Pixel(0, 0), kBack) << "the sunken border";

    chart.m_nHover = HOVER_XMIN | HOVER_XMAX | HOVER_YMIN | HOVER_YMAX;
    Draw();
    for (const RECT& box : {chart.m_rcXMinLabel, chart.m_rcXMaxLabel, chart.m_rcYMinLabel, chart.m_rcYMaxLabel}) {
        EXPECT_EQ(BottomRight(canvas, box), crShadow);
    }
    // The hover bits are still set, so the missing edges are due to printing alone.
    Draw(TRUE);
    for (const RECT& box : {chart.m_rcXMinLabel, chart.m_rcXMaxLabel, chart.m_rcYMinLabel, chart.m_rcYMaxLabel}) {
        EXPECT_EQ(BottomRight(canvas, box), kBack) << "no edges on paper";
    }
    EXPECT_EQ(canvas.Pixel(0, 0), kBack) << "no border on paper";
}

TEST_F(FrameDrawing, PadlocksShowTheLockAndTheirHover) {
    chart.m_bLockToggles = true;
    // One axis locked and one open, so that a single picture holds both shapes of the padlock.
    chart.m_bLockX = true;
    chart.m_bLockY = false;
    chart.m_nHover = HOVER_LOCKX;
    Draw();
    const auto centre = [](const RECT& rc) { return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2); };
    for (const RECT& box : {chart.m_rcLockX, chart.m_rcLockY}) {
        const CPoint c = centre(box);
        // The body is 11 pixels wide and 9 high, so a count of 99 means it is solid black.
        EXPECT_EQ(canvas.Count(RECT{c.x - 5, c.y - 2, c.x + 6, c.y + 7}, kBlack), 99) << "the body";
    }
    // The shackle's right leg: down into the body when locked, stopping above it when open.
    const CPoint cx = centre(chart.m_rcLockX), cy = centre(chart.m_rcLockY);
    // Looks at the three rows directly above the body, right of the centre, where ink is found
    // only if the shackle's right leg comes all the way down.
    EXPECT_GT(canvas.Count(RECT{cx.x + 1, cx.y - 5, cx.x + 6, cx.y - 2}, kBlack), 0);
    EXPECT_EQ(canvas.Count(RECT{cy.x + 1, cy.y - 5, cy.x + 6, cy.y - 2}, kBlack), 0);
    EXPECT_GT(canvas.Count(RECT{cy.x - 5, cy.y - 7, cy.x + 3, cy.y - 2}, kBlack), 0) << "the open shackle's top";

    const COLORREF crShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    EXPECT_EQ(BottomRight(canvas, chart.m_rcLockX), crShadow) << "hot: raised";
    EXPECT_EQ(BottomRight(canvas, chart.m_rcLockY), kBack);
    // A drag in progress while the padlock is hot counts as a press, which swaps the edge: the
    // dark colour moves from the bottom right corner to the top left.
    chart.m_bDragging = true;
    Draw();
    EXPECT_EQ(canvas.Pixel(chart.m_rcLockX.left, chart.m_rcLockX.top), crShadow) << "pressed: sunken";
    chart.m_bLockToggles = false;
    canvas.DC().FillSolidRect(&kClient, kWhite);
    Draw();
    EXPECT_EQ(canvas.Count(chart.m_rcLockY, kBlack), 0) << "no padlocks while the toggles are off";
}

TEST_F(FrameDrawing, AClientTooSmallForAPlotGetsTheBackgroundAlone) {
    chart.m_strXTitle = "characters";
    const RECT small = {0, 0, 60, 300};
    // Drawn as for paper, where no border is expected, so that every pixel of the rectangle can be
    // compared with the background.
    const RECT p = chart.DrawFrame(&canvas.DC(), small, kFontHeight, TRUE);
    // Left not less than right is how a caller recognises that there is no plot. The X title set
    // above must not appear either.
    EXPECT_GE(p.left, p.right);
    EXPECT_EQ(canvas.Count(small, kBack), 60 * 300);
    // Column 60 is the first one outside, since a RECT's right edge is exclusive.
    EXPECT_EQ(canvas.Pixel(60, 10), kWhite) << "nothing outside the given rectangle";
}
