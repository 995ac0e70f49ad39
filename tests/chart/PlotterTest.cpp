// The chart as a data structure, without a window: defaults, the series
// list, the setters and the zoom history.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Plotter.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);

// The using-declaration makes PointIndexAt public here, so the lookup test can call it directly
// without a window or mouse messages.
class CTestPlotter : public CPlotter {
public:
    using CPlotter::PointIndexAt;
};

// X runs 0, 1, ... count - 1 and y rises evenly from yLo to exactly yHi: Ramp(4, 1, 2) gives y of
// about 1, 1.33, 1.67 and 2. The count must be at least 2, because count - 1 is the divisor.
std::vector<PlotPoint> Ramp(int count, float yLo, float yHi) {
    std::vector<PlotPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({static_cast<float>(i), yLo + (yHi - yLo) * i / (count - 1)});
    return points;
}

// With the defaults, x spans 0 to 255 and y spans 0 to 12.5. On a fresh chart that widens X from
// 100 to 255 and leaves Y alone, which later expectations build on. The point vector ends with
// this call, so nothing may point into it afterwards.
void AddRamp(CPlotter& chart, int count = 256, float yLo = 0.0f, float yHi = 12.5f) {
    const std::vector<PlotPoint> points = Ramp(count, yLo, yHi);
    chart.AddSeries("ramp", kRed, 0, points.data(), static_cast<UINT>(points.size()));
}

// Writes the fields directly instead of calling the setters, so locks are not consulted, no series
// is marked stale and the zoom history keeps its old entries.
void SetRanges(CPlotter& chart, float xMin, float xMax, float yMin, float yMax) {
    chart.m_fXMin = xMin;
    chart.m_fXMax = xMax;
    chart.m_fYMin = yMin;
    chart.m_fYMax = yMax;
}

// A new series starts out stale, so tests call this first; any flag found set afterwards comes
// from the step being tested.
void CleanAll(CPlotter& chart) {
    for (CSeries& s : chart.m_series)
        s.m_bDirty = false;
}

// True for a chart without series, so it proves something only after a series was added. Its
// negation does not mean that all are clean; use AnyDirty for that.
bool AllDirty(const CPlotter& chart) {
    for (const CSeries& s : chart.m_series)
        if (!s.m_bDirty)
            return false;
    return true;
}

bool AnyDirty(const CPlotter& chart) {
    for (const CSeries& s : chart.m_series)
        if (s.m_bDirty)
            return true;
    return false;
}

// A zoom entry holds X minimum, Y maximum, X maximum, Y minimum in that order, so top is normally
// the larger number. The floats are compared exactly, which works because the tests expect stored
// values, not computed ones.
void ExpectZoom(const ZoomRect& r, float left, float top, float right, float bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

// Stricter than a rectangle without area: all four edges must be zero, so {5, 5, 5, 5} does not
// count as empty.
bool IsEmpty(const RECT& rc) {
    return rc.left == 0 && rc.top == 0 && rc.right == 0 && rc.bottom == 0;
}

}  // namespace

TEST(PlotterState, AFreshChartHoldsTheDefaults) {
    const CPlotter chart;
    EXPECT_EQ(chart.GetSeriesCount(), 0);
    EXPECT_EQ(chart.m_nCurSeries, -1);
    EXPECT_EQ(chart.m_hWnd, nullptr);
    EXPECT_EQ(chart.m_pParent, nullptr);
    EXPECT_EQ(chart.m_crBack, RGB(255, 255, 255));
    EXPECT_TRUE(chart.m_strTitle.IsEmpty() && chart.m_strXTitle.IsEmpty() && chart.m_strYTitle.IsEmpty());
    EXPECT_EQ(chart.m_nXTicks, 10);
    EXPECT_EQ(chart.m_nYTicks, 10);
    EXPECT_EQ(chart.m_nXDecimals, 4u);
    EXPECT_EQ(chart.m_nYDecimals, 4u);
    EXPECT_EQ(chart.m_fXMin, 0.0f);
    EXPECT_EQ(chart.m_fXMax, 100.0f);
    EXPECT_EQ(chart.m_fYMin, 0.0f);
    // Compares the stored bits, so even a neighbouring float fails. 0x428311EC is the float
    // nearest to 65.535, and memcpy reads it without breaking the aliasing rules.
    UINT32 bits = 0;
    std::memcpy(&bits, &chart.m_fYMax, sizeof(bits));
    EXPECT_EQ(bits, 0x428311ECu);
    // m_nZoom is the index of the top entry, not a count. A fresh chart therefore starts with two
    // equal entries, one deeper than after ResetZoom, which leaves the index at 0.
    EXPECT_EQ(chart.m_nZoom, 1);
    ExpectZoom(chart.m_zoom[0], 0.0f, 65.535f, 100.0f, 0.0f);
    ExpectZoom(chart.m_zoom[1], 0.0f, 65.535f, 100.0f, 0.0f);
    for (int i = 2; i < CPlotter::kZoomDepth; ++i)
        ExpectZoom(chart.m_zoom[i], 0, 0, 0, 0);
    EXPECT_EQ(chart.m_nCurPoint, -1);
    EXPECT_EQ(chart.m_nHotSeries, -1);
    EXPECT_EQ(chart.m_nAnchorPoint, -1);
    EXPECT_EQ(chart.m_nClickPoint, -1);
    EXPECT_EQ(chart.m_nHover, 0u);
    EXPECT_FALSE(chart.m_bDragging || chart.m_bDragInPlot || chart.m_bLockX || chart.m_bLockY ||
                 chart.m_bLockToggles);
    EXPECT_TRUE(chart.m_bZoomEnabled);
    EXPECT_EQ(chart.m_pfnMButtonUp, nullptr);
    EXPECT_EQ(chart.m_pfnRButtonUp, nullptr);
    for (const RECT* rc : {&chart.m_rcBand, &chart.m_rcXMinLabel, &chart.m_rcXMaxLabel, &chart.m_rcYMinLabel,
                           &chart.m_rcYMaxLabel, &chart.m_rcLockX, &chart.m_rcLockY, &chart.m_rcLegend,
                           &chart.m_rcPlot})
        EXPECT_TRUE(IsEmpty(*rc));
}

// ---- Series list ----

TEST(PlotterSeries, AddingAFittingXRangeWidensOnlyY) {
    CPlotter chart;
    // The ramp's x values end at 255 and fit inside 0 to 256, while its top y of 12.5 exceeds 10,
    // so just one of the four limits has to move.
    SetRanges(chart, 0.0f, 256.0f, 0.0f, 10.0f);
    // The temporary vector lives until the whole expression ends, so its data pointer stays valid
    // during the call. The result is the index of the new series.
    EXPECT_EQ(chart.AddSeries("s", kRed, 0, Ramp(256, 0.0f, 12.5f).data(), 256), 0);
    EXPECT_EQ(chart.m_nCurSeries, 0);
    EXPECT_EQ(chart.m_fXMin, 0.0f);
    EXPECT_EQ(chart.m_fXMax, 256.0f);
    EXPECT_EQ(chart.m_fYMin, 0.0f);
    EXPECT_EQ(chart.m_fYMax, 12.5f);
}

// The two lock flags going in, then the four limits expected after the series is added.
struct WidenCase {
    bool lockX;
    bool lockY;
    float xMin, xMax, yMin, yMax;
};

TEST(PlotterSeries, AddingWidensOnlyTheUnlockedAxes) {
    const WidenCase cases[] = {
        {false, false, -1.0f, 300.0f, -2.0f, 12.5f},
        {true, false, 0.0f, 256.0f, -2.0f, 12.5f},
        {false, true, -1.0f, 300.0f, 0.0f, 10.0f},
        {true, true, 0.0f, 256.0f, 0.0f, 10.0f},
    };
    for (const WidenCase& c : cases) {
        CPlotter chart;
        SetRanges(chart, 0.0f, 256.0f, 0.0f, 10.0f);
        chart.m_bLockX = c.lockX;
        chart.m_bLockY = c.lockY;
        // Beyond both ends of both ranges.
        std::vector<PlotPoint> points = Ramp(256, -2.0f, 12.5f);
        // Ramp alone gives x from 0 to 255, which would not reach past either end of 0 to 256, so
        // the outer points are moved to -1 and 300.
        points[0].x = -1.0f;
        points[255].x = 300.0f;
        chart.AddSeries("s", kRed, 0, points.data(), 256);
        SCOPED_TRACE(testing::Message() << "lock X " << c.lockX << ", lock Y " << c.lockY);
        EXPECT_EQ(chart.m_fXMin, c.xMin);
        EXPECT_EQ(chart.m_fXMax, c.xMax);
        EXPECT_EQ(chart.m_fYMin, c.yMin);
        EXPECT_EQ(chart.m_fYMax, c.yMax);
    }
}

TEST(PlotterSeries, AddingMarksEverySeriesStaleWhileAnAxisIsUnlocked) {
    CPlotter chart;
    // Growing the list copies its series, and copies are stale: room for all.
    chart.m_series.reserve(4);
    // These ranges already contain both ramps, so no limit moves and the stale marks below must
    // come from the unlocked axis itself, not from a widened range.
    SetRanges(chart, -10.0f, 1000.0f, -10.0f, 1000.0f);
    AddRamp(chart);
    CleanAll(chart);
    chart.m_bLockX = true;
    AddRamp(chart, 4, 1.0f, 2.0f);
    EXPECT_TRUE(AllDirty(chart)) << "Y is unlocked";
    EXPECT_EQ(chart.m_fXMax, 1000.0f);
    EXPECT_EQ(chart.m_fYMin, -10.0f);

    // With both axes locked, adding can no longer change the scale, so the series already there
    // keep their clean flags.
    CleanAll(chart);
    chart.m_bLockY = true;
    AddRamp(chart, 4, 1.0f, 2.0f);
    EXPECT_FALSE(chart.m_series[0].m_bDirty) << "both axes locked";
    EXPECT_TRUE(chart.m_series[2].m_bDirty) << "a new series is always stale";
    // The fourth series takes index 3 and the last reserved slot; a null name and null points with
    // a count of zero are accepted.
    EXPECT_EQ(chart.AddSeries(NULL, kRed, 0, NULL, 0), 3);
}

// Without points the extent counts as 0 to 0 on both axes. X of 10 to 20 becomes 0 to 20 and Y of
// 5 to 6 becomes 0 to 6, so an empty series still changes unlocked ranges.
TEST(PlotterSeries, ASeriesWithoutPointsWidensToZero) {
    CPlotter chart;
    SetRanges(chart, 10.0f, 20.0f, 5.0f, 6.0f);
    chart.AddSeries("none", kRed, 0, NULL, 0);
    EXPECT_EQ(chart.m_fXMin, 0.0f);
    EXPECT_EQ(chart.m_fXMax, 20.0f);
    EXPECT_EQ(chart.m_fYMin, 0.0f);
    EXPECT_EQ(chart.m_fYMax, 6.0f);
}

// The first ramp widens the default ranges to 0 to 255 and -3 to 80. Removing it does not shrink
// them, and the small second ramp fits inside, so they stay as they were.
TEST(PlotterSeries, RemovingAllKeepsTheRanges) {
    CPlotter chart;
    AddRamp(chart, 256, -3.0f, 80.0f);
    chart.RemoveAllSeries();
    EXPECT_EQ(chart.GetSeriesCount(), 0);
    EXPECT_EQ(chart.m_nCurSeries, -1);
    EXPECT_EQ(chart.m_fXMax, 255.0f);
    EXPECT_EQ(chart.m_fYMin, -3.0f);
    EXPECT_EQ(chart.m_fYMax, 80.0f);
    AddRamp(chart, 4, 0.0f, 1.0f);
    EXPECT_EQ(chart.m_fYMin, -3.0f) << "the next series can only widen";
    EXPECT_EQ(chart.m_fYMax, 80.0f);
}

// The list size, the current index and the index to remove, then the current index expected
// afterwards.
struct RemoveCase {
    int count;
    int current;
    int removed;
    int currentAfter;
};

// Removing at or before the current index lowers it by one, but not below 0 while a series is
// left; an emptied list gives -1.
TEST(PlotterSeries, RemovingMovesTheCurrentSeriesWithItsList) {
    const RemoveCase cases[] = {
        {3, 2, 0, 1},   // the same series under its new index
        {3, 0, 2, 0},   // after the current one: untouched
        {3, 1, 1, 0},   // the current one: the one before it
        {3, 0, 0, 0},   // the current first one: the new first one
        {1, 0, 0, -1},  // the last one: none
        {3, 2, 2, 1},
    };
    for (const RemoveCase& c : cases) {
        CPlotter chart;
        // Each series gets its own point count, 2, 3, 4 and so on, which serves as its identity
        // after the move. Counting starts at 2 because Ramp cannot build a single point.
        for (int i = 0; i < c.count; ++i)
            AddRamp(chart, i + 2);
        // Set after the adding loop, because every AddSeries makes the new series the current one.
        chart.m_nCurSeries = c.current;
        EXPECT_TRUE(chart.RemoveSeries(c.removed));
        EXPECT_EQ(chart.GetSeriesCount(), c.count - 1);
        EXPECT_EQ(chart.m_nCurSeries, c.currentAfter) << c.count << c.current << c.removed;
        // The later series moved down whole: series i now holds i + 2 or i + 3 points.
        for (int i = 0; i < chart.GetSeriesCount(); ++i)
            EXPECT_EQ(chart.m_series[i].m_nCount, static_cast<UINT>(i < c.removed ? i + 2 : i + 3));
    }
}

TEST(PlotterSeries, RemovingAnIndexThatNamesNoSeriesFails) {
    CPlotter chart;
    AddRamp(chart);
    AddRamp(chart);
    EXPECT_FALSE(chart.RemoveSeries(-1));
    // Index 2 equals the count, the first value past the end of a list of two.
    EXPECT_FALSE(chart.RemoveSeries(2));
    EXPECT_EQ(chart.GetSeriesCount(), 2);
    EXPECT_EQ(chart.m_nCurSeries, 1);
}

TEST(PlotterSeries, SelectFirstNeedsASeries) {
    CPlotter chart;
    // 7 names no series; it is there to show that the call leaves the field alone when the list is
    // empty, instead of writing 0 or -1.
    chart.m_nCurSeries = 7;
    chart.SelectFirstSeries();
    EXPECT_EQ(chart.m_nCurSeries, 7);
    AddRamp(chart);
    AddRamp(chart);
    chart.SelectFirstSeries();
    EXPECT_EQ(chart.m_nCurSeries, 0);
}

TEST(PlotterSeries, RefreshWithoutAWindowMarksEverySeriesStale) {
    CPlotter chart;
    AddRamp(chart);
    AddRamp(chart);
    CleanAll(chart);
    chart.Refresh();
    EXPECT_TRUE(AllDirty(chart));
}

// ---- Setters ----

TEST(PlotterSettings, ARangeSetterStoresNewNumbersOnly) {
    CPlotter chart;
    AddRamp(chart);
    CleanAll(chart);
    // True means the request was not refused, not that something changed. Only a lock makes these
    // setters return false.
    EXPECT_TRUE(chart.SetXMin(0.0f, false));
    EXPECT_TRUE(chart.SetYMax(std::nanf(""), false));
    EXPECT_FALSE(AnyDirty(chart)) << "the same value or no number changes nothing";
    EXPECT_EQ(chart.m_fXMin, 0.0f);
    EXPECT_EQ(chart.m_fYMax, 65.535f);

    EXPECT_TRUE(chart.SetXMax(3.0f, false));
    // The minimum now lies above the maximum, and neither end is swapped or clamped. Code that
    // reads the ranges cannot assume that they ascend.
    EXPECT_TRUE(chart.SetXMin(5.0f, false)) << "the order of the ends is the owner's";
    EXPECT_EQ(chart.m_fXMin, 5.0f);
    EXPECT_EQ(chart.m_fXMax, 3.0f);
    EXPECT_TRUE(AllDirty(chart));
    // Neither AddSeries nor the range setters touch the history: its base still says 0 to 100 for
    // X although the chart has since gone to 255 and then to 3.
    EXPECT_EQ(chart.m_nZoom, 1);
    ExpectZoom(chart.m_zoom[0], 0.0f, 65.535f, 100.0f, 0.0f);
}

TEST(PlotterSettings, ALockRefusesUnforcedRangeSetters) {
    CPlotter chart;
    AddRamp(chart);
    CleanAll(chart);
    EXPECT_TRUE(chart.SetLockX(true));
    EXPECT_TRUE(chart.SetLockY(true));
    // The second argument is the force flag. A refused call returns false, stores nothing and
    // marks nothing stale.
    EXPECT_FALSE(chart.SetXMin(-1.0f, false));
    EXPECT_FALSE(chart.SetXMax(7.0f, false));
    EXPECT_FALSE(chart.SetYMin(-1.0f, false));
    EXPECT_FALSE(chart.SetYMax(7.0f, false));
    EXPECT_EQ(chart.m_fXMax, 255.0f);
    EXPECT_FALSE(AnyDirty(chart));
    // Forcing passes the lock for this one call; both locks are still on at the end.
    EXPECT_TRUE(chart.SetXMax(7.0f, true));
    EXPECT_TRUE(chart.SetYMin(-1.0f, true));
    EXPECT_EQ(chart.m_fXMax, 7.0f);
    EXPECT_EQ(chart.m_fYMin, -1.0f);
    EXPECT_TRUE(AllDirty(chart));
    EXPECT_TRUE(chart.m_bLockX && chart.m_bLockY);
}

TEST(PlotterSettings, TextsAreCopiedAndBadSeriesIndexesIgnored) {
    CPlotter chart;
    AddRamp(chart);
    char buffer[16] = "legend";
    chart.SetSeriesName(0, buffer);
    chart.SetTitle(buffer);
    chart.SetXTitle(buffer);
    chart.SetYTitle(buffer);
    // Overwriting the caller's buffer shows that the chart holds its own text; a kept pointer
    // would now read "changed".
    std::strcpy(buffer, "changed");
    EXPECT_STREQ(chart.m_series[0].m_strName, "legend");
    EXPECT_STREQ(chart.m_strTitle, "legend");
    EXPECT_STREQ(chart.m_strXTitle, "legend");
    EXPECT_STREQ(chart.m_strYTitle, "legend");
    // With one series, -1 and 1 are the nearest indexes on either side of the valid one.
    chart.SetSeriesName(-1, "x");
    chart.SetSeriesName(1, "x");
    EXPECT_STREQ(chart.m_series[0].m_strName, "legend");
}

// No value is clamped or rejected, so a division count can be zero or negative when it is read
// back.
TEST(PlotterSettings, StoreOnlySettersKeepWhatTheyAreGiven) {
    CPlotter chart;
    chart.SetXDecimals(0);
    chart.SetYDecimals(7);
    chart.SetXTicks(0);
    chart.SetYTicks(-2);
    chart.EnableLockToggles(true);
    chart.EnableZoom(false);
    chart.SetBackColor(RGB(240, 220, 170));
    EXPECT_EQ(chart.m_nXDecimals, 0u);
    EXPECT_EQ(chart.m_nYDecimals, 7u);
    EXPECT_EQ(chart.m_nXTicks, 0) << "division counts are stored unchanged";
    EXPECT_EQ(chart.m_nYTicks, -2);
    EXPECT_TRUE(chart.m_bLockToggles);
    EXPECT_FALSE(chart.m_bZoomEnabled);
    EXPECT_EQ(chart.m_crBack, RGB(240, 220, 170));
}

// ---- Zoom history ----

TEST(PlotterZoom, PoppingAtTheBaseGivesTheBaseAgain) {
    CPlotter chart;
    SetRanges(chart, 1.0f, 2.0f, 3.0f, 4.0f);
    // Starts the history again with the present ranges as entry 0 and zeroes the others, including
    // entry 1, which a fresh chart has filled.
    chart.ResetZoom();
    EXPECT_EQ(chart.m_nZoom, 0);
    for (int i = 1; i < CPlotter::kZoomDepth; ++i)
        ExpectZoom(chart.m_zoom[i], 0, 0, 0, 0);
    // The second round matters: a pop at index 0 must return the base without stepping down, or
    // the next one would read before the array.
    for (int i = 0; i < 2; ++i) {
        ExpectZoom(chart.PopZoom(), 1.0f, 4.0f, 2.0f, 3.0f);
        EXPECT_EQ(chart.m_nZoom, 0);
    }
}

// PopZoom returns the top entry and then steps down. After 49 pushes the tops read 49, 48, ... 1,
// and then the base, whose left is the default X minimum of 0, comes back for as long as one pops.
TEST(PlotterZoom, PopsReturnThePushesInReverse) {
    CPlotter chart;
    chart.ResetZoom();
    for (int i = 1; i <= 49; ++i)
        chart.PushZoom(ZoomRect{float(i), 0, 0, 0});
    EXPECT_EQ(chart.m_nZoom, 49);
    for (int i = 49; i >= 1; --i)
        EXPECT_EQ(chart.PopZoom().left, float(i));
    EXPECT_EQ(chart.PopZoom().left, 0.0f);
    EXPECT_EQ(chart.PopZoom().left, 0.0f);
    EXPECT_EQ(chart.m_nZoom, 0);
}

TEST(PlotterZoom, AFullHistoryDropsItsOldestEntry) {
    CPlotter chart;
    chart.ResetZoom();
    for (int i = 1; i <= 49; ++i)
        chart.PushZoom(ZoomRect{float(i), 0, 0, 0});
    EXPECT_EQ(chart.m_zoom[0].left, 0.0f) << "fifty entries, the base still among them";
    // The base and 49 pushes fill all fifty slots. One more push moves every entry down by one, so
    // the base is lost, the index stays at 49, and popping to the bottom now ends at the entry
    // with left 1.
    chart.PushZoom(ZoomRect{50.0f, 0, 0, 0});
    EXPECT_EQ(chart.m_nZoom, 49);
    EXPECT_EQ(chart.m_zoom[0].left, 1.0f);
    EXPECT_EQ(chart.m_zoom[48].left, 49.0f);
    EXPECT_EQ(chart.m_zoom[49].left, 50.0f);
}

// ---- Point lookup ----

struct LookupCase {
    // The pixel x of each point, in array order.
    std::vector<LONG> pixels;
    int x;
    int index;
};

// The scan returns the first index whose pixel x is not less than the cursor. For {30, 10, 20} and
// 15 that is 0, since 30 already qualifies, although 20 is nearer. A result equal to the count
// names no point, so callers must check it before indexing.
TEST(PlotterPoints, TheLookupTakesTheFirstPixelAtOrRightOfTheCursor) {
    const LookupCase cases[] = {
        {{10, 20, 30}, 5, 0},   // left of the first point
        {{10, 20, 30}, 10, 0},  // on a point
        {{10, 20, 30}, 11, 1},  // the next one, not the nearest one
        {{10, 20, 30}, 31, 3},  // right of the last point: the count
        {{30, 10, 20}, 15, 0},  // array order, no sorting assumed
        {{-5, 5}, -10, 0},      // signed comparison
        {{}, 0, 0},             // no points
    };
    for (const LookupCase& c : cases) {
        CTestPlotter chart;
        // Only the number of points matters here; the pixel positions are written by hand below,
        // so nothing has to be drawn first.
        const std::vector<PlotPoint> points(c.pixels.size(), PlotPoint{1.0f, 1.0f});
        chart.AddSeries("s", kRed, 0, points.data(), static_cast<UINT>(points.size()));
        for (size_t i = 0; i < c.pixels.size(); ++i)
            chart.m_series[0].m_pPixels[i] = POINT{c.pixels[i], 0};
        EXPECT_EQ(chart.PointIndexAt(c.x), c.index) << c.x;
    }
}
