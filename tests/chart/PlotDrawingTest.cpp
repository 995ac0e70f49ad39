/*
 * Draws a chart's curves, bars, crosshair, drag band and legend onto an off-screen canvas and
 * checks the result by counting pixels of a colour and by reading the cached pixel positions. A
 * test sets the chart's fields, adds series, draws through a helper that saves and restores the
 * DC, then inspects canvas and cache. Much turns on the dirty mark of a series: on screen a dirty
 * series is remapped from data to pixels and a clean one is drawn from its cache, so a test that
 * changes a range after a draw must set the mark itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ChartCanvas.h"

namespace {

constexpr COLORREF kRed = RGB(220, 20, 20);
constexpr COLORREF kBlue = RGB(20, 20, 220);
// X 0 to 256 across 1000 pixels, Y 0 to 10 across 400.
const RECT kPlot = {10, 20, 1010, 420};

// The canvas extends beyond kPlot on all four sides, so ink outside the plot shows up in a count.
// One X unit is 1000 / 256 = 3.90625 pixels and one Y unit 400 / 10 = 40 pixels, with Y counted up
// from the bottom edge at 420; the expected positions in the tests follow from these.
class PlotDrawing : public ::testing::Test {
protected:
    PlotDrawing() : canvas(1100, 500) {
        chart.m_fXMin = 0.0f;
        chart.m_fXMax = 256.0f;
        chart.m_fYMin = 0.0f;
        chart.m_fYMax = 10.0f;
        chart.m_bDragging = false;
        chart.m_nCurSeries = -1;
        chart.m_nCurPoint = -1;
    }

    // Restoring the DC drops a clip region or pen that the drawing leaves selected, so later fills
    // and counts work on the whole canvas.
    void DrawSeries(int n = 0) {
        CDC& dc = canvas.DC();
        dc.SaveDC();
        chart.DrawSeries(&dc, n, &kPlot);
        dc.RestoreDC(-1);
    }

    void DrawPlot(BOOL bPrinting = FALSE) {
        CDC& dc = canvas.DC();
        dc.SaveDC();
        chart.DrawPlot(&dc, kPlot, bPrinting);
        dc.RestoreDC(-1);
    }

    int CountAll(COLORREF colour) const { return canvas.Count(RECT{0, 0, 1100, 500}, colour); }

    // Reads the cache that drawing fills, so it is meaningful only after a draw.
    const POINT& Pixel(int nSeries, int i) const { return chart.m_series[nSeries].m_pPixels[i]; }

    CCanvas canvas;
    CDrawingPlotter chart;
};

}  // namespace

TEST_F(PlotDrawing, RemapsDataValuesOntoThePlotByTruncation) {
    // 128 * 3.90625 = 500, plus the left edge gives 510; 2.5 * 40 = 100 up from 420 gives 320. The
    // offset of -0.1 is -0.39, which truncates towards zero to 0; rounding down would put it at 9,
    // outside the plot.
    chart.Add("s", kRed, 0, {{128.0f, 2.5f}, {255.0f, 0.0f}, {-0.1f, 10.0f}});
    DrawSeries();
    EXPECT_EQ(CPoint(Pixel(0, 0)), CPoint(510, 320));
    EXPECT_EQ(CPoint(Pixel(0, 1)), CPoint(1006, 420)) << "996.09 truncated, Y min on the bottom edge";
    EXPECT_EQ(CPoint(Pixel(0, 2)), CPoint(10, 20)) << "a fraction left of X min stays on the left edge";
    EXPECT_FALSE(chart.m_series[0].m_bDirty);
}

TEST_F(PlotDrawing, ACleanCacheIsDrawnAsItStandsUntilMarkedDirty) {
    chart.Add("s", kRed, 0, {{128.0f, 2.5f}, {255.0f, 0.0f}});
    DrawSeries();
    // Written straight to the field, so nothing marks the series dirty. With the new range 128 is
    // the X max and belongs at 1010, but the cached 510 is drawn until the mark is set.
    chart.m_fXMax = 128.0f;
    DrawSeries();
    EXPECT_EQ(Pixel(0, 0).x, 510) << "a range change reaches the curve only through the dirty mark";
    chart.m_series[0].m_bDirty = true;
    DrawSeries();
    EXPECT_EQ(Pixel(0, 0).x, 1010);
}

TEST_F(PlotDrawing, PolylineIsCutAtThePlotRectangle) {
    // The ends map to x -380 and 1572, both outside the plot. Y 5 maps to row 220, and the cut
    // leaves columns 10 to 1009.
    chart.Add("s", kRed, 0, {{-100.0f, 5.0f}, {400.0f, 5.0f}});
    DrawSeries();
    EXPECT_EQ(CountAll(kRed), 1000) << "one row, from the left edge up to the right edge, outside it";
    EXPECT_EQ(canvas.Count(RECT{10, 220, 1010, 221}, kRed), 1000);
}

TEST_F(PlotDrawing, ACurveFlatAtYMinLiesOnTheClippedBottomEdge) {
    // Y min maps to row 420, the bottom of kPlot. A rectangle's bottom edge is excluded, so 419 is
    // the last row inside and the whole line is clipped away.
    chart.Add("flat", kRed, 0, {{0.0f, 0.0f}, {128.0f, 0.0f}, {255.0f, 0.0f}});
    DrawSeries();
    EXPECT_EQ(CountAll(kRed), 0);
}

TEST_F(PlotDrawing, BarsStandOnTheBottomAndTouchEachOther) {
    chart.Add("bars", kBlue, 1, {{0.0f, 5.0f}, {64.0f, 2.5f}, {128.0f, 7.5f}});
    const COLORREF crBefore = canvas.DC().SetBkColor(RGB(1, 2, 3));
    DrawSeries();
    EXPECT_EQ(canvas.DC().GetBkColor(), RGB(1, 2, 3)) << "the background colour is put back";
    canvas.DC().SetBkColor(crBefore);
    // Pixels x 10, 260, 510; the first bar leaves the frame's column free, the
    // last is as wide as the gap before it.
    EXPECT_EQ(canvas.Count(RECT{11, 220, 260, 420}, kBlue), 249 * 200);
    EXPECT_EQ(canvas.Count(RECT{260, 320, 510, 420}, kBlue), 250 * 100);
    EXPECT_EQ(canvas.Count(RECT{510, 120, 760, 420}, kBlue), 250 * 300);
    EXPECT_EQ(CountAll(kBlue), 249 * 200 + 250 * 100 + 250 * 300);
    EXPECT_NE(canvas.Pixel(10, 300), kBlue);
}

TEST_F(PlotDrawing, BarEdgeCases) {
    struct Case {
        const char* what;
        std::vector<PlotPoint> points;
        int nPixels;
    };
    // Positions are X * 3.90625 + 10, heights 5 * 40 = 200. In the second case -50 maps to -185:
    // the first bar is cut to columns 11 to 259, but the last takes its width from the uncut gap,
    // 260 + 185 = 445. In the fourth, 64 and 64.1 both truncate to column 260, so the gap is 0,
    // and in the third it is negative; neither fills anything.
    const Case cases[] = {
        {"a single point is one pixel wide", {{128.0f, 5.0f}}, 200},
        {"a point left of the plot starts one pixel right of its edge", {{-50.0f, 5.0f}, {64.0f, 5.0f}}, 249 * 200 + 445 * 200},
        {"points out of order draw no inverted bars", {{128.0f, 5.0f}, {64.0f, 5.0f}}, 0},
        {"two points on one pixel column give an empty bar, the last none", {{64.0f, 5.0f}, {64.1f, 5.0f}}, 0},
    };
    for (const Case& c : cases) {
        chart.m_series.clear();
        chart.Add("bars", kBlue, 1, c.points);
        // Without the white fill the bars of the previous case would be counted again.
        canvas.DC().FillSolidRect(0, 0, 1100, 500, kWhite);
        DrawSeries();
        EXPECT_EQ(CountAll(kBlue), c.nPixels) << c.what;
    }
}

TEST_F(PlotDrawing, AnUnknownStyleDrawsNothingButIsRemapped) {
    // The remap does not depend on the style: 128 still lands on 510 and the mark is cleared,
    // though no style 7 is drawn.
    chart.Add("s", kRed, 7, {{0.0f, 5.0f}, {128.0f, 5.0f}});
    DrawSeries();
    EXPECT_EQ(CountAll(kRed), 0);
    EXPECT_FALSE(chart.m_series[0].m_bDirty);
    EXPECT_EQ(Pixel(0, 1).x, 510);
}

TEST_F(PlotDrawing, ARangeOfZeroWidthMapsOntoItsMinEdge) {
    // The span is the divisor of the mapping, so zero needs a case of its own: every X goes to the
    // left edge.
    chart.m_fXMin = chart.m_fXMax = 5.0f;
    chart.Add("s", kRed, 0, {{0.0f, 2.5f}, {100.0f, 7.5f}});
    DrawSeries();
    EXPECT_EQ(CPoint(Pixel(0, 0)), CPoint(10, 320));
    EXPECT_EQ(CPoint(Pixel(0, 1)), CPoint(10, 120)) << "Y maps as usual";
    // The line runs from row 320 up to row 120. GDI leaves out a line's last pixel, so rows 121 to
    // 320 are inked, 200 in all.
    EXPECT_EQ(canvas.Count(RECT{10, 121, 11, 321}, kRed), 200) << "drawn as a line on the left edge";

    chart.m_fXMax = 256.0f;
    chart.m_fYMin = chart.m_fYMax = 0.0f;
    // The ranges were changed directly after a draw; without the mark the old cached positions
    // would be checked.
    chart.m_series[0].m_bDirty = true;
    DrawSeries();
    EXPECT_EQ(Pixel(0, 1).y, 420);
}

TEST_F(PlotDrawing, PositionsFarOutsideTheRangeAreClampedAndTheVisiblePartDrawn) {
    // Zoomed in far below the spacing of the points.
    chart.m_fXMax = 1e-30f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    chart.Add("s", kRed, 0, {{0.0f, 5.0f}, {255.0f, 5.0f}, {-255.0f, 1e30f}, {nan, nan}});
    DrawSeries();
    // 255 / 1e-30 * 1000 is far beyond an int, so the position is held at 134217728, which is 2 to
    // the 27th. The limits to the left and above are counted from the plot's left and bottom
    // edges.
    EXPECT_EQ(CPoint(Pixel(0, 1)), CPoint(134217728, 220));
    EXPECT_EQ(CPoint(Pixel(0, 2)), CPoint(10 - 134217728, 420 - 134217728));
    EXPECT_EQ(CPoint(Pixel(0, 3)), CPoint(10, 420)) << "a point that is not a number sits on the min edges";
    // Clamping must not bend the visible part: the first segment stays on row 220. The other two
    // pass above and to the left of the plot and add nothing to it.
    EXPECT_EQ(canvas.Count(RECT{10, 220, 1010, 221}, kRed), 1000) << "the first segment crosses the whole plot";
}

TEST_F(PlotDrawing, LaterSeriesAreDrawnOverEarlierOnes) {
    // Both curves lie on row 220. The second ends at 510 and GDI omits that pixel, so blue covers
    // columns 10 to 509 and red shows from 510 on.
    chart.Add("a", kRed, 0, {{0.0f, 5.0f}, {256.0f, 5.0f}});
    chart.Add("b", kBlue, 0, {{0.0f, 5.0f}, {128.0f, 5.0f}});
    DrawPlot();
    EXPECT_EQ(canvas.Count(RECT{10, 220, 510, 221}, kBlue), 500);
    EXPECT_EQ(canvas.Count(RECT{510, 220, 1010, 221}, kRed), 500);
}

TEST_F(PlotDrawing, CrosshairMarksTheCurrentPointInsideThePlot) {
    chart.Add("a", kRed, 0, {{0.0f, 1.0f}, {128.0f, 2.5f}, {200.0f, 9.0f}});
    chart.m_nCurSeries = 0;
    chart.m_nCurPoint = 1;
    DrawPlot();
    // Through pixel (510, 320), dotted, cut at the plot.
    const int nOnRow = canvas.Count(RECT{10, 320, 1010, 321}, kBlack);
    const int nOnColumn = canvas.Count(RECT{510, 20, 511, 420}, kBlack);
    EXPECT_GT(nOnRow, 300);
    EXPECT_LT(nOnRow, 800) << "dotted, not solid";
    EXPECT_GT(nOnColumn, 120);
    // The crossing pixel is in both counts, so it is taken off once if it is black; whether it is
    // depends on the phase of the dots. Equality shows that no black lies anywhere else, outside
    // the plot included.
    EXPECT_EQ(CountAll(kBlack), nOnRow + nOnColumn - (canvas.Pixel(510, 320) == kBlack));

    // Valid indices here are 0 to 2. The value 3, equal to the number of points, is what a mouse
    // move right of the last point stores, so it has to be accepted and draw nothing.
    for (int nPoint : {-1, 3}) {
        canvas.DC().FillSolidRect(0, 0, 1100, 500, kWhite);
        chart.m_nCurPoint = nPoint;
        DrawPlot();
        EXPECT_EQ(CountAll(kBlack), 0) << "no crosshair for point " << nPoint;
    }
    chart.m_nCurPoint = 1;
    chart.m_nCurSeries = 1;
    canvas.DC().FillSolidRect(0, 0, 1100, 500, kWhite);
    DrawPlot();
    EXPECT_EQ(CountAll(kBlack), 0) << "no crosshair without a valid current series";
}

TEST_F(PlotDrawing, WhileDraggingTheBandReplacesTheCrosshair) {
    chart.m_bDragging = true;
    // Top 300 lies below bottom 100: the band keeps the press and the cursor as its two corners
    // and is not put in order. Right 1050 is past the plot's edge at 1010, which shows whether the
    // band is cut.
    chart.m_rcBand = RECT{600, 300, 1050, 100};  // press right of and below the cursor
    chart.m_nCurSeries = 0;
    chart.m_nCurPoint = 1;
    DrawPlot();
    EXPECT_GT(canvas.Count(RECT{1011, 99, 1051, 301}, kBlack), 0) << "with no series the band is drawn whole";

    chart.Add("a", kRed, 0, {{0.0f, 1.0f}, {128.0f, 2.5f}});
    canvas.DC().FillSolidRect(0, 0, 1100, 500, kWhite);
    DrawPlot();
    EXPECT_EQ(canvas.Count(RECT{1010, 0, 1100, 500}, kBlack), 0) << "cut at the plot";
    EXPECT_GT(canvas.Count(RECT{600, 100, 601, 301}, kBlack), 50) << "its left side";
    // Point 1 maps to (510, 320), so its crosshair would ink row 320. The band spans rows 100 to
    // 300 and cannot be mistaken for it.
    EXPECT_EQ(canvas.Count(RECT{10, 320, 500, 321}, kBlack), 0) << "no crosshair";
}

TEST_F(PlotDrawing, APrintedDrawingLeavesEveryCacheDirtyAndNoOverlay) {
    chart.Add("a", kRed, 0, {{0.0f, 5.0f}, {128.0f, 5.0f}});
    chart.Add("b", kBlue, 0, {{0.0f, 2.5f}, {128.0f, 2.5f}});
    chart.m_series[0].m_bDirty = false;  // a stale screen cache is remapped for the page
    chart.m_nCurSeries = 0;
    // A valid current point, which on screen would give a crosshair.
    chart.m_nCurPoint = 1;
    DrawPlot(TRUE);
    EXPECT_EQ(canvas.Count(RECT{10, 220, 510, 221}, kRed), 500);
    EXPECT_EQ(canvas.Count(RECT{10, 320, 510, 321}, kBlue), 500);
    // After printing, the cache holds positions on the page. The mark makes the next screen paint
    // map the data again instead of drawing with them.
    EXPECT_TRUE(chart.m_series[0].m_bDirty);
    EXPECT_TRUE(chart.m_series[1].m_bDirty);
    EXPECT_EQ(CountAll(kBlack), 0) << "no crosshair on paper";
    chart.m_bDragging = true;
    DrawPlot(TRUE);
    EXPECT_EQ(CountAll(kBlack), 0) << "no band on paper";
}

namespace {

// A legend of three rows 13 pixels high from (600, 100).
class LegendDrawing : public PlotDrawing {
protected:
    // Series 0 is current and series 1 is hot, so the default state shows both kinds of edge and
    // leaves series 2 without one.
    LegendDrawing() {
        MakeChartFont(font, 13);
        for (LPCSTR name : {"01 .text", "02 .rdata", "03 .reloc"}) chart.Add(name, kRed, 0, {{0.0f, 0.0f}});
        chart.m_series[1].m_crColour = kBlue;
        chart.m_rcLegend = RECT{600, 100, 700, 150};
        chart.m_nCurSeries = 0;
        chart.m_nHotSeries = 1;
        chart.m_nHover = HOVER_LEGEND;
    }

    void DrawLegend(BOOL bPrinting = FALSE) {
        CDC& dc = canvas.DC();
        dc.SaveDC();
        dc.SelectObject(&font);
        const SIZE label = {40, 13};
        chart.DrawLegend(&dc, &label, bPrinting);
        dc.RestoreDC(-1);
    }

    CFont font;
};

}  // namespace

TEST_F(LegendDrawing, RowsFollowEachOtherWithASwatchAndTheName) {
    // With nothing current or hovered no edges are drawn, so the second row's only blue is its
    // swatch.
    chart.m_nCurSeries = -1;
    chart.m_nHover = 0;
    DrawLegend();
    // An entry is 16 pixels high, 3 more than the 13 of the label, and one free row separates it
    // from the next: tops at 100, 117 and 134.
    EXPECT_EQ(CRect(chart.m_series[0].m_rcLegendEntry), CRect(600, 100, 700, 116));
    EXPECT_EQ(CRect(chart.m_series[1].m_rcLegendEntry), CRect(600, 117, 700, 133));
    EXPECT_EQ(CRect(chart.m_series[2].m_rcLegendEntry), CRect(600, 134, 700, 150));
    // 9 columns by 8 rows make 72. The same count over the whole entry shows that the name is not
    // in the series colour.
    EXPECT_EQ(canvas.Count(RECT{604, 121, 613, 129}, kBlue), 72) << "the second row's swatch";
    EXPECT_EQ(canvas.Count(RECT{600, 117, 700, 133}, kBlue), 72);
    EXPECT_EQ(TextMismatch(canvas, font,
                           TextProbe{"02 .rdata", 617, 132, TA_LEFT | TA_BOTTOM, ::GetSysColor(COLOR_WINDOW)}),
              0);
}

TEST_F(LegendDrawing, TheCurrentEntryIsSunkenAHotOtherRaisedOnScreenOnly) {
    // Both edges use this colour, a sunken one at the top left and a raised one at the bottom
    // right, so the corner that has it tells them apart.
    const COLORREF crShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    DrawLegend();
    const RECT r0 = chart.m_series[0].m_rcLegendEntry, r1 = chart.m_series[1].m_rcLegendEntry,
               r2 = chart.m_series[2].m_rcLegendEntry;
    EXPECT_EQ(canvas.Pixel(r0.left, r0.top), crShadow) << "current: sunken";
    EXPECT_EQ(canvas.Pixel(r1.right - 1, r1.bottom - 1), crShadow) << "hot: raised";
    EXPECT_EQ(canvas.Pixel(r2.right - 1, r2.bottom - 1), kWhite) << "neither: no edge";

    chart.m_nHotSeries = 0;
    canvas.DC().FillSolidRect(0, 0, 1100, 500, kWhite);
    DrawLegend();
    EXPECT_EQ(canvas.Pixel(r0.left, r0.top), crShadow) << "current stays sunken while hot";
    EXPECT_EQ(canvas.Pixel(r1.right - 1, r1.bottom - 1), kWhite);

    canvas.DC().FillSolidRect(0, 0, 1100, 500, kWhite);
    DrawLegend(TRUE);
    EXPECT_EQ(canvas.Pixel(r0.left, r0.top), kWhite) << "no edges on paper";
    EXPECT_EQ(canvas.Pixel(r0.right - 1, r0.bottom - 1), kWhite);
}
