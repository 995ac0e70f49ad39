// The chart's mouse interaction and in-place range editor, driven by mouse
// messages sent to its window, and the order in which its parent sees the
// effects of every operation that notifies. The label, padlock and legend
// boxes and the pixel caches are laid out by the fixture rather than by a
// paint, so the positions do not depend on text metrics; a paint (Refresh)
// replaces them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ChartWindow.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(10, 200, 30);
const int kPoints = 40;
const RECT kPlot = {100, 50, 500, 350};
// These boxes, the plot and the legend entries do not overlap, so a click at a centre hits one
// thing. The hover test moves some of them on top of each other on purpose.
const RECT kXMin = {80, 360, 120, 380};
const RECT kXMax = {480, 360, 520, 380};
const RECT kYMin = {40, 330, 90, 350};
const RECT kYMax = {40, 40, 90, 60};
const RECT kLockX = {40, 360, 70, 380};
const RECT kLockY = {10, 370, 30, 390};
const POINT kNowhere = {300, 20};  // inside the chart, in no box

// Point i lies at pixel x 110 + 9i, so x 461 is the last one.
int PixelX(int i) {
    return 110 + 9 * i;
}

POINT Centre(const RECT& rc) {
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// GetWindowRect answers in screen coordinates while the label boxes are in the chart's client
// coordinates; the conversion makes the two comparable.
RECT EditorRect(const CTestPlotter& chart) {
    RECT rc;
    chart.m_edit.GetWindowRect(&rc);
    chart.ScreenToClient(&rc);
    return rc;
}

CString EditorText(const CTestPlotter& chart) {
    CString text;
    chart.m_edit.GetWindowText(text);
    return text;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Tests send mouse messages through w and read the outcome from the chart's fields, from the
// repaint it still owes and from the notices its parent recorded. The fields are open to the
// tests, so a state can be set without the notifications and repaints the setters bring.
class PlotterMouse : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.CreateChart(RECT{10, 10, 610, 410}));
        StartOver();
    }

    // The chart as every test starts with it: three series, series 0 current,
    // the ranges below, the fixture's layout, no gesture, no editor shown,
    // nothing to repaint and nothing received.
    void StartOver() {
        // Locks, zoom history, decimals and callbacks are left as they are. A table that changes
        // them and calls this between cases has to set them itself.
        chart.RemoveAllSeries();
        // Series 0 rises (y = i), series 1 falls below 0 (y = -i - 1), series 2 is flat;
        // x = 2i everywhere.
        for (int s = 0; s < 3; ++s) {
            std::vector<PlotPoint> points;
            for (int i = 0; i < kPoints; ++i) {
                // The three shapes serve the zoom tests: rising values give Y limits that name the
                // points used, negative ones test a maximum below 0, and the flat one gives a Y
                // range of no height.
                const float y = s == 0 ? float(i) : s == 1 ? float(-i - 1) : 3.0f;
                points.push_back({2.0f * i, y});
            }
            chart.AddSeries("s", kRed, 0, points.data(), kPoints);
        }
        // Written after the series are added, because AddSeries makes the new series current and
        // can widen the limits: a series reaching X 200 moves X max to 200.
        chart.m_fXMin = -10.0f;
        chart.m_fXMax = 100.0f;
        chart.m_fYMin = -50.0f;
        chart.m_fYMax = 50.0f;
        chart.m_nCurSeries = 0;
        chart.m_nCurPoint = -1;
        chart.m_nHover = 0;
        chart.m_nHotSeries = -1;
        chart.m_bDragging = chart.m_bDragInPlot = false;
        // Hidden directly and not through CommitEdit, which would store the editor's text in a
        // limit and notify the parent.
        chart.m_edit.ShowWindow(SW_HIDE);
        UseLayout();
        // These two come last, since the steps above cause repaints and notices that a test would
        // otherwise count as its own.
        w.ForgetPaint();
        w.owner.m_notices.clear();
    }

    // Stands in for a paint: the boxes and pixel caches as the mouse code reads them.
    void UseLayout() {
        // A real paint overwrites all of this with positions measured from text. Tests that go on
        // after a paint, such as the one following a commit or a zoom, call UseLayout again.
        chart.m_rcPlot = kPlot;
        chart.m_rcXMinLabel = kXMin;
        chart.m_rcXMaxLabel = kXMax;
        chart.m_rcYMinLabel = kYMin;
        chart.m_rcYMaxLabel = kYMax;
        chart.m_rcLockX = kLockX;
        chart.m_rcLockY = kLockY;
        for (int s = 0; s < chart.GetSeriesCount(); ++s) {
            CSeries& series = chart.m_series[s];
            series.m_rcLegendEntry = RECT{520, 100 + 20 * s, 590, 120 + 20 * s};
            for (UINT i = 0; i < series.m_nCount; ++i)
                series.m_pPixels[i] = POINT{PixelX(static_cast<int>(i)), 200};
            // Marks the pixels just written as current. They share the height 200 because a point
            // is looked up by X alone.
            series.m_bDirty = false;
        }
    }

    void ClickAt(POINT p) { w.Click(p.x, p.y); }

    // Press on one point, move to the other one, release there.
    void Drag(POINT from, POINT to) {
        // The move first gives the chart the hover state that belongs to the press position, as a
        // real mouse does.
        w.Move(from.x, from.y);
        w.Press(from.x, from.y);
        w.Move(to.x, to.y);
        w.Release(to.x, to.y);
    }

    // Drag tests count one code because the moves of the drag send PLN_POINTCHANGED in between.
    int Count(UINT code) const {
        const std::vector<UINT> codes = w.Codes();
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }

    void ExpectRanges(float xMin, float xMax, float yMin, float yMax) const {
        EXPECT_EQ(chart.m_fXMin, xMin);
        EXPECT_EQ(chart.m_fXMax, xMax);
        EXPECT_EQ(chart.m_fYMin, yMin);
        EXPECT_EQ(chart.m_fYMax, yMax);
    }

    ChartWindow w;
    // An alias into w, so w has to be declared before it: members are initialised in the order of
    // their declaration.
    CTestPlotter& chart = w.chart;
};

}  // namespace

// ---- Moves ----

TEST_F(PlotterMouse, MovesInThePlotTakeTheFirstPointAtOrRightOfTheCursor) {
    // Points are 9 pixels apart, so 111 is already past point 0 and takes point 1. Right of the
    // last point, at 461, the index becomes the number of points, one past the end, and code that
    // uses m_nCurPoint must allow for that.
    const struct {
        int x;
        int index;
    } cases[] = {{105, 0}, {110, 0}, {111, 1}, {PixelX(20), 20}, {PixelX(20), 20}, {470, kPoints}};
    for (const auto& c : cases) {
        w.ForgetPaint();
        w.Move(c.x, 200);
        EXPECT_EQ(chart.m_nCurPoint, c.index) << c.x;
        EXPECT_TRUE(w.HasPendingPaint()) << "the crosshair follows every move";
        EXPECT_EQ(chart.m_nHover, 0u);
    }
    // Six moves give six notices: the repeated position notifies again although the index stays
    // 20.
    EXPECT_EQ(w.Codes(), std::vector<UINT>(std::size(cases), PLN_POINTCHANGED));
}

TEST_F(PlotterMouse, MovesElsewhereKeepThePointAndRepaintOnlyOnAHoverChange) {
    w.Move(PixelX(5), 200);
    w.Move(kNowhere.x, kNowhere.y);
    EXPECT_EQ(chart.m_nCurPoint, 5);
    w.ForgetPaint();
    // Still in no box, so the hover state stays the same and no repaint is asked for.
    w.Move(kNowhere.x + 5, kNowhere.y);
    EXPECT_FALSE(w.HasPendingPaint());
    w.Move(Centre(kYMax).x, Centre(kYMax).y);
    EXPECT_TRUE(w.HasPendingPaint());
    EXPECT_EQ(chart.m_nHover, static_cast<UINT>(HOVER_YMAX));
    EXPECT_EQ(w.Codes(), std::vector<UINT>{PLN_POINTCHANGED});

    // Valid indices are 0 to 2. With no current series there is no point to look up, so the old
    // index stays and no second notice is sent.
    chart.m_nCurSeries = 3;  // names no series
    w.Move(PixelX(9), 200);
    EXPECT_EQ(chart.m_nCurPoint, 5);
    EXPECT_EQ(w.owner.m_notices.size(), 1u);
}

TEST_F(PlotterMouse, HoverBitsFollowTheBoxesUnderTheCursor) {
    // Overlapping boxes: X min with X max, Y max with the X padlock with the Y padlock,
    // and the legend entries of series 0 and 1.
    chart.m_rcXMaxLabel = RECT{110, 360, 150, 380};
    // Where boxes overlap the tests have an order. (85, 50) lies in Y max and this box, and Y max
    // wins; (125, 50) lies in both padlocks, and X wins. X min is tested apart from the rest, so
    // (115, 370) sets its bit together with that of X max.
    chart.m_rcLockX = RECT{80, 40, 130, 60};
    chart.m_rcLockY = RECT{120, 40, 140, 60};
    // Reaches down to 130 and so overlaps entry 1, which starts at 120. At height 125 the first
    // entry in series order is the hot one, at 135 only entry 1 is left.
    chart.m_series[0].m_rcLegendEntry = RECT{520, 100, 590, 130};
    const struct {
        POINT p;
        bool dragging;
        UINT hover;
        int hot;
    } cases[] = {
        {{115, 370}, false, HOVER_XMIN | HOVER_XMAX, -1},
        {{115, 370}, true, HOVER_XMAX, -1},  // X min is not tested while the button is down
        {{85, 50}, false, HOVER_YMAX, -1},
        {{125, 50}, true, HOVER_LOCKX, -1},
        {{135, 50}, false, HOVER_LOCKY, -1},
        {{60, 340}, true, HOVER_YMIN, -1},
        {{550, 125}, false, HOVER_LEGEND, 0},
        {{550, 135}, false, HOVER_LEGEND, 1},
        {{300, 200}, false, 0, -1},  // the plot bit does not outlast the move
        {{520, 100}, false, HOVER_LEGEND, 0},
        {{590, 100}, false, 0, -1},  // right edges lie outside
    };
    for (const auto& c : cases) {
        // Set directly, so a case can have the button down without a press that would act on the
        // box under it.
        chart.m_bDragging = c.dragging;
        w.Move(c.p.x, c.p.y);
        EXPECT_EQ(chart.m_nHover, c.hover) << c.p.x << "," << c.p.y;
        EXPECT_EQ(chart.m_nHotSeries, c.hot) << c.p.x << "," << c.p.y;
    }
}

TEST_F(PlotterMouse, NothingIsHitBeforeTheFirstPaint) {
    CTestPlotter& fresh = chart;
    // A rectangle's right and bottom edges are excluded, so an empty one contains no point, not
    // even its own corner (0, 0), where the mouse goes here.
    fresh.m_rcPlot = fresh.m_rcXMinLabel = fresh.m_rcXMaxLabel = fresh.m_rcYMinLabel = fresh.m_rcYMaxLabel =
        fresh.m_rcLockX = fresh.m_rcLockY = RECT{0, 0, 0, 0};
    for (CSeries& s : fresh.m_series)
        s.m_rcLegendEntry = RECT{0, 0, 0, 0};
    w.Move(0, 0);
    w.Press(0, 0);
    EXPECT_EQ(fresh.m_nHover, 0u);
    EXPECT_EQ(fresh.m_nAnchorPoint, -1);
    w.Release(0, 0);
    EXPECT_FALSE(fresh.m_edit.IsWindowVisible());
    EXPECT_TRUE(w.Codes().empty());
}

// ---- Legend and padlocks ----

TEST_F(PlotterMouse, APressOnAnotherLegendEntryMakesThatSeriesCurrent) {
    w.Move(550, 125);
    w.ForgetPaint();
    w.Press(550, 125);
    EXPECT_EQ(chart.m_nCurSeries, 1);
    EXPECT_TRUE(w.HasPendingPaint());
    w.Release(550, 125);
    // Series 1 is current by now. The single notice expected covers both presses, which shows that
    // choosing the same entry again is silent.
    w.Press(550, 125);
    EXPECT_EQ(w.Codes(), std::vector<UINT>{PLN_SERIESCHANGED}) << "the current entry again sends nothing";
}

TEST_F(PlotterMouse, APadlockPressRepaintsAndItsReleaseTogglesOnlyWhenEnabled) {
    const POINT lock = Centre(kLockX);
    w.Move(lock.x, lock.y);
    w.ForgetPaint();
    w.Press(lock.x, lock.y);
    EXPECT_TRUE(w.HasPendingPaint()) << "drawn pressed, even with the toggles off";
    w.Release(lock.x, lock.y);
    EXPECT_FALSE(chart.m_bLockX);

    chart.EnableLockToggles(true);
    // Opens the Y max editor before the padlocks are clicked. A click in no box would commit it;
    // the padlock clicks must neither close it nor send a notice.
    ClickAt(Centre(kYMax));
    ASSERT_TRUE(chart.m_edit.IsWindowVisible());
    ClickAt(lock);
    EXPECT_TRUE(chart.m_bLockX);
    EXPECT_TRUE(chart.m_edit.IsWindowVisible()) << "a padlock click leaves the editor open";
    ClickAt(Centre(kLockY));
    EXPECT_TRUE(chart.m_bLockY);
    EXPECT_TRUE(w.Codes().empty());
    ExpectRanges(-10.0f, 100.0f, -50.0f, 50.0f);
}

// ---- Opening and committing the editor ----

TEST_F(PlotterMouse, AClickOnAnAxisEndOpensTheEditorOverItsBox) {
    chart.m_fXMin = 0.0f;
    chart.m_fYMin = -1.5f;
    // As a float this is stored a little above 65.535, so with two decimals it rounds up to 65.54.
    chart.m_fYMax = 65.535f;
    chart.m_nXDecimals = 1;
    chart.m_nYDecimals = 2;
    const struct {
        RECT box;
        const char* text;
    } cases[] = {{kXMin, "0.0"}, {kXMax, "100.0"}, {kYMin, "-1.50"}, {kYMax, "65.54"}};
    for (const auto& c : cases) {
        // From the second case on the editor is still open over the previous box. Clicking another
        // label moves it there and drops the old text instead of storing it.
        ClickAt(Centre(c.box));
        ASSERT_TRUE(chart.m_edit.IsWindowVisible()) << c.text;
        EXPECT_STREQ(EditorText(chart), c.text);
        EXPECT_TRUE(SameRect(EditorRect(chart), c.box)) << c.text;
        EXPECT_EQ(::GetFocus(), chart.m_edit.m_hWnd);
    }
    EXPECT_TRUE(w.Codes().empty()) << "moving the editor between labels commits nothing";
    EXPECT_EQ(chart.m_fXMin, 0.0f);
}

TEST_F(PlotterMouse, OpeningTheEditorRepaintsNothingOfTheChart) {
    for (const RECT& box : {kXMin, kXMax, kYMin, kYMax}) {
        // Starts each box with the editor closed but nothing committed, as a commit would repaint
        // the chart.
        chart.m_edit.ShowWindow(SW_HIDE);
        const POINT p = Centre(box);
        w.Move(p.x, p.y);
        w.Press(p.x, p.y);
        // The move and the press may ask for a repaint of their own. Forgetting it here leaves the
        // release alone to be judged, by the repaint still owed and by the paints already done.
        w.ForgetPaint();
        const int paintsBefore = chart.m_nPaints;
        w.Release(p.x, p.y);
        ASSERT_TRUE(chart.m_edit.IsWindowVisible()) << box.left;
        EXPECT_FALSE(w.HasPendingPaint()) << box.left;
        EXPECT_EQ(chart.m_nPaints, paintsBefore) << box.left;
    }
}

TEST_F(PlotterMouse, TheEditorShowsFourDecimalsByDefault) {
    ClickAt(Centre(kXMax));
    EXPECT_STREQ(EditorText(chart), "100.0000");
}

TEST_F(PlotterMouse, DecimalsBeyondAFloatsDigitsOnlyAddZeros) {
    // Decimals are capped at 200: the 5 and 199 zeros. 1.5 is exact in binary, so the digits after
    // the 5 are zeros. The two large counts are the greatest int and the greatest UINT, the second
    // of which would turn negative if it were taken for an int.
    const std::string expected = "1.5" + std::string(199, '0');
    for (UINT decimals : {200u, 2147483647u, 4294967295u}) {
        chart.BeginEdit(kXMax, 1.5f, decimals);
        EXPECT_EQ(std::string(EditorText(chart)), expected) << decimals;
    }
}

TEST_F(PlotterMouse, AMoveWhilePressedOnTheXMinLabelDoesNotOpenTheEditor) {
    const RECT boxes[] = {kXMin, kXMax, kYMin, kYMax};
    for (const RECT& box : boxes) {
        // Closes the editor left open by the previous box. The commit repaints and so replaces the
        // boxes, which is why the layout is put back after it and not before.
        chart.CommitEdit();
        UseLayout();
        const POINT p = Centre(box);
        Drag(p, POINT{p.x + 1, p.y});
        // X min is not tested while the button is down, so the one-pixel move clears its hover bit
        // and the release finds no label. The other three keep theirs and open.
        EXPECT_EQ(chart.m_edit.IsWindowVisible() != FALSE, !SameRect(box, kXMin)) << box.left;
    }
}

TEST_F(PlotterMouse, ALockedAxisLabelDoesNotOpenTheEditorButCommitsIt) {
    ClickAt(Centre(kYMax));
    // Only the editor holds this value until a click commits it; m_fYMax is still 50.
    chart.m_edit.SetWindowText("42");
    chart.m_bLockY = true;  // after opening: the commit still goes through
    chart.m_bLockX = true;
    // On a locked axis the label acts like empty chart area: the click commits what is open and
    // opens nothing, so X max keeps its 100.
    ClickAt(Centre(kXMax));
    EXPECT_FALSE(chart.m_edit.IsWindowVisible());
    EXPECT_EQ(chart.m_fYMax, 42.0f);
    EXPECT_EQ(chart.m_fXMax, 100.0f);
    EXPECT_EQ(w.Codes(), std::vector<UINT>{PLN_RANGECHANGED});
}

// Each end label of a locked axis stays closed, while a label of the other,
// unlocked axis still opens.
TEST_F(PlotterMouse, EveryLabelOfALockedAxisLeavesTheEditorClosed) {
    const struct {
        const char* what;
        RECT box;
        bool bLockX;
        RECT other;  // a label of the axis left unlocked
    } cases[] = {
        {"X min", kXMin, true, kYMin},
        {"X max", kXMax, true, kYMax},
        {"Y min", kYMin, false, kXMax},
        {"Y max", kYMax, false, kXMin},
    };
    for (const auto& c : cases) {
        StartOver();
        chart.m_bLockX = c.bLockX;
        // Exactly one axis is locked in a case. Both flags are written because StartOver does not
        // reset them.
        chart.m_bLockY = !c.bLockX;
        ClickAt(Centre(c.box));
        EXPECT_FALSE(chart.m_edit.IsWindowVisible()) << c.what;
        // The same kind of click must work on the unlocked axis; otherwise a closed editor above
        // could simply mean that clicks had no effect.
        ClickAt(Centre(c.other));
        EXPECT_TRUE(chart.m_edit.IsWindowVisible()) << c.what << ": the other axis";
        EXPECT_TRUE(SameRect(EditorRect(chart), c.other)) << c.what << ": the other axis";
    }
}

TEST_F(PlotterMouse, ACommitStoresTheNumberTypedAndRepaints) {
    // The longest leading number counts and the rest is ignored, so "12.5abc" gives 12.5, and text
    // with no number gives 0. No value is refused: -20 goes through although X min is -10.
    const struct {
        const char* text;
        float value;
    } cases[] = {{"12.5abc", 12.5f}, {"abc", 0.0f}, {"", 0.0f}, {"1e3", 1000.0f},
                 {"100", 100.0f},  // the value already there is still announced
                 {"-20", -20.0f}}; // below X min: accepted
    BYTE shade = 0;
    for (const auto& c : cases) {
        // The commit of the previous case has painted, which replaced the fixture's boxes with
        // measured ones.
        UseLayout();
        ClickAt(Centre(kXMax));
        chart.m_edit.SetWindowText(c.text);
        w.owner.m_notices.clear();
        // A background of its own for each case shows that this commit repainted.
        const COLORREF back = RGB(10, 200, shade += 20);
        // Assigned to the field, which paints nothing by itself, so the new colour can reach the
        // screen only through the commit's repaint. The shades run from 20 to 120 and do not
        // repeat.
        chart.m_crBack = back;
        ClickAt(kNowhere);
        EXPECT_FALSE(chart.m_edit.IsWindowVisible());
        EXPECT_EQ(chart.m_fXMax, c.value) << c.text;
        EXPECT_EQ(w.Codes(), std::vector<UINT>{PLN_RANGECHANGED}) << c.text;
        EXPECT_EQ(w.ScreenPixel(8, 8), back) << "repainted at once";
        // Puts the limit back, so that the case typing 100 commits the value that is already
        // there.
        chart.m_fXMax = 100.0f;
    }
}

TEST_F(PlotterMouse, ACommitWithTheEditorHiddenDoesNothing) {
    w.ForgetPaint();
    // Safe to call at any time in the sense that a hidden editor's text is not stored: no repaint,
    // no notice.
    chart.CommitEdit();
    EXPECT_FALSE(w.HasPendingPaint());
    EXPECT_TRUE(w.Codes().empty());
}

TEST_F(PlotterMouse, AnEditorOverNoLabelChangesNoLimitButRepaints) {
    // The box lies above the plot, away from the four labels. The 7 differs from all limits, so it
    // would show up if one of them took it.
    chart.BeginEdit(RECT{280, 10, 320, 30}, 7.0f, 1);
    ASSERT_TRUE(chart.m_edit.IsWindowVisible());
    chart.m_crBack = kGreen;
    chart.CommitEdit();
    EXPECT_FALSE(chart.m_edit.IsWindowVisible());
    ExpectRanges(-10.0f, 100.0f, -50.0f, 50.0f);
    // No limit changed, so there is nothing to announce, but the repaint is still needed where the
    // editor has been.
    EXPECT_TRUE(w.Codes().empty());
    EXPECT_EQ(w.ScreenPixel(8, 8), kGreen);
}

// ---- Drag zoom ----

TEST_F(PlotterMouse, ADragZoomsInToThePointsBetweenPressAndRelease) {
    // Released at the press height, leftward: still a zoom in, lo and hi in order.
    Drag(POINT{PixelX(20), 200}, POINT{PixelX(10), 200});
    // X from the points' data; Y over points 10 to 19, without point 20.
    ExpectRanges(20.0f, 40.0f, 10.0f, 19.0f);
    // The history stood at 1 before the drag. The zoom stores the old ranges in the next entry
    // before changing them, and m_nZoom is the index of the newest entry. In a ZoomRect left and
    // right are X min and X max, top is Y max and bottom is Y min.
    EXPECT_EQ(chart.m_nZoom, 2);
    EXPECT_EQ(chart.m_zoom[2].left, -10.0f);
    EXPECT_EQ(chart.m_zoom[2].top, 50.0f);
    EXPECT_EQ(chart.m_zoom[2].right, 100.0f);
    EXPECT_EQ(chart.m_zoom[2].bottom, -50.0f);
    EXPECT_EQ(Count(PLN_RANGECHANGED), 1);
    EXPECT_EQ(w.Codes().back(), PLN_RANGECHANGED) << "after the repaint, last of all";
    EXPECT_FALSE(chart.m_bDragging || chart.m_bDragInPlot);
    EXPECT_EQ(chart.m_nAnchorPoint, -1);
    EXPECT_EQ(chart.m_nClickPoint, -1);
}

TEST_F(PlotterMouse, AZoomInOnNegativeValuesKeepsYMaxBelowZero) {
    // Series 1 has y = -i - 1, so points 10 to 19 span -11 down to -20. A maximum that started its
    // search at 0 would stay at 0 and leave empty space above the curve.
    chart.m_nCurSeries = 1;
    Drag(POINT{PixelX(10), 200}, POINT{PixelX(20), 260});
    ExpectRanges(20.0f, 40.0f, -20.0f, -11.0f);
}

TEST_F(PlotterMouse, AZoomInLeavesLockedAxesAndAxesWithoutPointsAlone) {
    const int count = kPoints;
    // An axis changes only when the drag gives it two different limits. A press at x 90 is left of
    // the plot and has no anchor point. A release at 480 gives index 40, which has no X value,
    // while Y can still use points 30 to 39. Press and release on one point span nothing, and
    // series 2 has the single Y value 3.
    const struct {
        const char* what;
        int series;
        POINT from, to;
        bool lockX, lockY;
        float xMin, xMax, yMin, yMax;
    } cases[] = {
        {"X locked", 0, {PixelX(10), 200}, {PixelX(20), 200}, true, false, -10, 100, 10, 19},
        {"both locked", 0, {PixelX(10), 200}, {PixelX(20), 200}, true, true, -10, 100, -50, 50},
        {"pressed outside the plot", 0, {90, 200}, {PixelX(20), 200}, false, false, -10, 100, -50, 50},
        {"released right of the last point", 0, {PixelX(30), 200}, {480, 200}, false, false, -10, 100, 30,
         float(count - 1)},
        {"one point", 0, {PixelX(7), 200}, {PixelX(7), 210}, false, false, -10, 100, -50, 50},
        {"one y value", 2, {PixelX(10), 200}, {PixelX(20), 200}, false, false, 20, 40, -50, 50},
        {"no current series", 5, {PixelX(10), 200}, {PixelX(20), 200}, false, false, -10, 100, -50, 50},
    };
    for (const auto& c : cases) {
        // The zoom of the previous case has repainted, so boxes and pixel positions must be set
        // again.
        UseLayout();
        // Returns the history to index 0, so the one push of this case shows as 1.
        chart.ResetZoom();
        chart.m_fXMin = -10.0f;
        chart.m_fXMax = 100.0f;
        chart.m_fYMin = -50.0f;
        chart.m_fYMax = 50.0f;
        chart.m_nCurSeries = c.series;
        chart.m_bLockX = c.lockX;
        chart.m_bLockY = c.lockY;
        w.owner.m_notices.clear();
        Drag(c.from, c.to);
        SCOPED_TRACE(c.what);
        ExpectRanges(c.xMin, c.xMax, c.yMin, c.yMax);
        EXPECT_EQ(chart.m_nZoom, 1) << "pushed in every case";
        // The parent is told even when neither axis moved, so a handler must not conclude from the
        // notice that a limit differs.
        EXPECT_EQ(Count(PLN_RANGECHANGED), 1);
    }
}

TEST_F(PlotterMouse, ADragReleasedAboveThePressZoomsOutOneStep) {
    // Fields are X min, Y max, X max, Y min, hence 1, 3, 4, 2 in the order ExpectRanges takes
    // them. Y min 4 above Y max 2 comes back as stored: zooming out does not put limits in order.
    chart.PushZoom(ZoomRect{1.0f, 2.0f, 3.0f, 4.0f});
    // A release one pixel above the press is enough to zoom out; at the same height or below it
    // the drag zooms in.
    Drag(POINT{PixelX(10), 200}, POINT{PixelX(20), 199});
    ExpectRanges(1.0f, 3.0f, 4.0f, 2.0f);
    EXPECT_EQ(chart.m_nZoom, 1);
    EXPECT_EQ(Count(PLN_RANGECHANGED), 1);
}

TEST_F(PlotterMouse, ADragThatNeverEntersThePlotDoesNotZoom) {
    w.ForgetPaint();
    // Runs from (300, 20) to (340, 30), above the plot's top at 50. The release is below the
    // press, so only the plot condition keeps it from being a zoom in.
    Drag(kNowhere, POINT{kNowhere.x + 40, kNowhere.y + 10});
    EXPECT_EQ(chart.m_nZoom, 1);
    EXPECT_EQ(Count(PLN_RANGECHANGED), 0);
    ExpectRanges(-10.0f, 100.0f, -50.0f, 50.0f);
}

TEST_F(PlotterMouse, WithDragZoomOffTheBandStillFollowsButNothingZooms) {
    chart.EnableZoom(false);
    w.Move(PixelX(10), 200);
    w.Press(PixelX(10), 200);
    w.Move(PixelX(20), 260);
    EXPECT_TRUE(chart.m_bDragging && chart.m_bDragInPlot);
    // Left and top are the press, right and bottom the cursor, stored as they come. A drag to the
    // left or upwards therefore gives a reversed rectangle.
    EXPECT_TRUE(SameRect(chart.m_rcBand, RECT{PixelX(10), 200, PixelX(20), 260}));
    // m_bDragInPlot tells that the drag has been in the plot, not that the cursor is there now, so
    // leaving does not clear it.
    w.Move(kNowhere.x, kNowhere.y);
    EXPECT_EQ(chart.m_rcBand.right, kNowhere.x) << "outside the plot too";
    EXPECT_TRUE(chart.m_bDragInPlot);
    w.Move(PixelX(20), 260);
    w.Release(PixelX(20), 260);
    EXPECT_EQ(chart.m_nZoom, 1);
    EXPECT_EQ(Count(PLN_RANGECHANGED), 0);
    ExpectRanges(-10.0f, 100.0f, -50.0f, 50.0f);
    EXPECT_FALSE(chart.m_bDragging);
}

TEST_F(PlotterMouse, AReleaseThatNeverArrivesLeavesTheGestureOpen) {
    w.Move(PixelX(10), 200);
    w.Press(PixelX(10), 200);
    w.Move(PixelX(20), 200);
    // The release happened outside the window: the chart saw none.
    w.Move(kNowhere.x, kNowhere.y);
    EXPECT_TRUE(chart.m_bDragging && chart.m_bDragInPlot);
    EXPECT_EQ(chart.m_rcBand.right, kNowhere.x);
    // A new press keeps the gesture in the plot and sets a new anchor.
    w.Press(PixelX(5), 200);
    EXPECT_TRUE(chart.m_bDragInPlot);
    // The point at the new press replaces point 10, where the lost gesture began.
    EXPECT_EQ(chart.m_nAnchorPoint, 5);
    // The release takes its own position, with no move before it. Between anchor 5 and point 15, X
    // runs from 10 to 30 and Y over points 5 to 14.
    w.Release(PixelX(15), 200);
    ExpectRanges(10.0f, 30.0f, 5.0f, 14.0f);
    EXPECT_EQ(Count(PLN_RANGECHANGED), 1);
}

// ---- Middle and right buttons ----

TEST_F(PlotterMouse, ARightReleaseWithoutCallbackRestoresTheBase) {
    // This switch governs zooming by drag; the right button's reset works regardless.
    chart.EnableZoom(false);
    // Makes the present ranges the base that the reset returns to. The X min of 7 set below is not
    // recorded and is lost.
    chart.ResetZoom();
    chart.PushZoom(ZoomRect{1.0f, 2.0f, 3.0f, 4.0f});
    chart.m_fXMin = 7.0f;
    w.Send(WM_RBUTTONUP, kNowhere.x, kNowhere.y);
    ExpectRanges(-10.0f, 100.0f, -50.0f, 50.0f);
    EXPECT_EQ(chart.m_nZoom, 0);
    EXPECT_EQ(chart.m_zoom[1].left, 1.0f) << "the entries above stay in the array";
    EXPECT_EQ(w.Codes(), std::vector<UINT>{PLN_RANGECHANGED});
    // The repaint has already been carried out when the release returns, unlike after the range
    // setters, which leave it pending.
    EXPECT_FALSE(w.HasPendingPaint());
}

TEST_F(PlotterMouse, ButtonCallbacksGetThePointUnderTheCursor) {
    // With no callback set the middle button does nothing; there is no default action as there is
    // for the right one.
    w.Send(WM_MBUTTONUP, PixelX(3), 200);
    EXPECT_TRUE(w.owner.m_calls.empty());
    EXPECT_TRUE(w.Codes().empty());

    chart.SetMButtonCallback(static_cast<PlotCallback>(&COwnerWnd::OnMiddle));
    chart.SetRButtonCallback(static_cast<PlotCallback>(&COwnerWnd::OnRight));
    w.Send(WM_MBUTTONUP, PixelX(3), 200);
    w.Send(WM_MBUTTONUP, kNowhere.x, kNowhere.y);
    chart.m_fXMin = 7.0f;
    // One pixel right of point 3, so the lookup gives point 4, by the same rule as for moves.
    w.Send(WM_RBUTTONUP, PixelX(3) + 1, 200);
    ASSERT_EQ(w.owner.m_calls.size(), 3u);
    EXPECT_EQ(w.owner.m_calls[0].index, 3);
    EXPECT_EQ(w.owner.m_calls[1].index, -1);
    EXPECT_EQ(w.owner.m_calls[2].button, 'R');
    EXPECT_EQ(w.owner.m_calls[2].index, 4);
    EXPECT_EQ(chart.m_nClickPoint, 4);
    EXPECT_EQ(chart.m_fXMin, 7.0f) << "with a callback the right release resets nothing";
    EXPECT_TRUE(w.Codes().empty());

    // Clearing the callback brings the reset back.
    chart.SetRButtonCallback(NULL);
    w.Send(WM_RBUTTONUP, kNowhere.x, kNowhere.y);
    // The history still holds the construction defaults as its base.
    ExpectRanges(0.0f, 100.0f, 0.0f, 65.535f);
    EXPECT_EQ(w.owner.m_calls.size(), 3u);
}

// ---- The order of effects, as the parent sees them ----

// For every operation that notifies, what the parent's handler finds at that
// moment, and what holds once the operation has returned: a repaint asked
// for and not yet done, paints already done, the value just set.
TEST_F(PlotterMouse, TheParentSeesEachOperationsEffectsInTheirOrder) {
    // Reaches X 200, beyond the fixture's X max of 100, so AddSeries has to widen the range before
    // it notifies.
    const std::vector<PlotPoint> wide = {{0.0f, 1.0f}, {200.0f, 1.0f}};
    const POINT legend1 = {550, 125};
    const struct {
        const char* what;
        // Runs before pending paint, notices and paint count are taken as the starting point, so
        // its own effects are not charged to the operation.
        std::function<void()> prepare;
        std::function<void()> operation;
        UINT code;
        bool pendingSeen;  // a repaint pending when the notification came
        int paintsSeen;    // paints during the operation by then
        std::function<void(const ChartView& seen, const ChartView& after)> expectValues;
        bool pendingAfter;
        int paintsAfter;
    } cases[] = {
        {"AddSeries", [] {}, [&] { chart.AddSeries("new", kGreen, 0, wide.data(), 2); }, PLN_SERIESCHANGED,
         true, 0,
         [](const ChartView& seen, const ChartView&) {
             EXPECT_EQ(seen.nSeries, 4);
             // The new series has become current before the parent hears of it, and a handler can
             // use the index at once.
             EXPECT_EQ(seen.nCurSeries, 3);
             EXPECT_EQ(seen.xMax, 200.0f);
         },
         true, 0},
        {"RemoveSeries", [&] { chart.m_nCurSeries = 2; }, [&] { chart.RemoveSeries(0); }, PLN_SERIESCHANGED,
         false, 0,
         [](const ChartView& seen, const ChartView&) {
             EXPECT_EQ(seen.nSeries, 2);
             // The current series 2 moves down to index 1 when series 0 goes, so the same series
             // stays current.
             EXPECT_EQ(seen.nCurSeries, 1);
         },
         true, 0},
        {"SetXMin", [] {}, [&] { chart.SetXMin(-20.0f, false); }, PLN_RANGECHANGED, false, 0,
         [](const ChartView& seen, const ChartView&) { EXPECT_EQ(seen.xMin, -20.0f); }, true, 0},
        {"SetXMax", [] {}, [&] { chart.SetXMax(300.0f, false); }, PLN_RANGECHANGED, false, 0,
         [](const ChartView& seen, const ChartView&) { EXPECT_EQ(seen.xMax, 300.0f); }, true, 0},
        {"SetYMin", [] {}, [&] { chart.SetYMin(-70.0f, false); }, PLN_RANGECHANGED, false, 0,
         [](const ChartView& seen, const ChartView&) { EXPECT_EQ(seen.yMin, -70.0f); }, true, 0},
        {"SetYMax", [] {}, [&] { chart.SetYMax(70.0f, false); }, PLN_RANGECHANGED, false, 0,
         [](const ChartView& seen, const ChartView&) { EXPECT_EQ(seen.yMax, 70.0f); }, true, 0},
        {"legend press", [&] { w.Move(legend1.x, legend1.y); }, [&] { w.Press(legend1.x, legend1.y); },
         PLN_SERIESCHANGED, true, 0,
         [](const ChartView& seen, const ChartView&) { EXPECT_EQ(seen.nCurSeries, 1); }, true, 0},
        {"drag zoom in",
         [&] {
             w.Move(PixelX(20), 200);
             // Press and moves belong to the preparation; the zoom happens on the release, the one
             // step that is measured.
             w.Press(PixelX(20), 200);
             w.Move(PixelX(10), 200);
         },
         [&] { w.Release(PixelX(10), 200); }, PLN_RANGECHANGED, false, 1,
         [](const ChartView& seen, const ChartView&) {
             EXPECT_EQ(seen.xMin, 20.0f);
             EXPECT_EQ(seen.xMax, 40.0f);
             EXPECT_EQ(seen.yMin, 10.0f);
             EXPECT_EQ(seen.yMax, 19.0f);
         },
         true, 1},  // the release then commits the (hidden) editor and invalidates
        {"drag zoom out",
         [&] {
             // StartOver leaves the history alone, so the step to go back to is pushed here and
             // does not depend on earlier cases.
             chart.PushZoom(ZoomRect{1.0f, 2.0f, 3.0f, 4.0f});
             w.Move(PixelX(10), 200);
             w.Press(PixelX(10), 200);
             w.Move(PixelX(20), 199);
         },
         [&] { w.Release(PixelX(20), 199); }, PLN_RANGECHANGED, false, 1,
         [](const ChartView& seen, const ChartView&) {
             EXPECT_EQ(seen.xMin, 1.0f);
             EXPECT_EQ(seen.yMax, 2.0f);
             EXPECT_EQ(seen.xMax, 3.0f);
             EXPECT_EQ(seen.yMin, 4.0f);
         },
         true, 1},
        {"right-button reset",
         [&] {
             // Called after StartOver has set the ranges, which makes -10 the X min that the reset
             // must bring back.
             chart.ResetZoom();
             chart.m_fXMin = 7.0f;
         },
         [&] { w.Send(WM_RBUTTONUP, kNowhere.x, kNowhere.y); }, PLN_RANGECHANGED, false, 1,
         [](const ChartView& seen, const ChartView&) { EXPECT_EQ(seen.xMin, -10.0f); }, false, 1},
        {"editor commit",
         [&] {
             // Opening, typing, moving away and pressing are all preparation: a press outside the
             // labels leaves the editor open, and the commit comes with the release.
             ClickAt(Centre(kXMax));
             chart.m_edit.SetWindowText("77");
             w.Move(kNowhere.x, kNowhere.y);
             w.Press(kNowhere.x, kNowhere.y);
         },
         [&] { w.Release(kNowhere.x, kNowhere.y); }, PLN_RANGECHANGED,
         true,  // the editor, hidden first, has uncovered its label
         0, [](const ChartView& seen, const ChartView&) { EXPECT_EQ(seen.xMax, 77.0f); }, true, 1},
        {"move in the plot", [&] { w.Move(legend1.x, legend1.y); }, [&] { w.Move(PixelX(5), 200); },
         PLN_POINTCHANGED, false, 0,
         [](const ChartView& seen, const ChartView& after) {
             EXPECT_EQ(seen.nCurPoint, 5);
             // Only the plot bit has been added to the stored state yet.
             EXPECT_EQ(seen.nHover, static_cast<UINT>(HOVER_LEGEND | HOVER_PLOT));
             // The notice is sent while the chart still holds the hover state of the previous
             // position, here legend entry 1. A handler that reads m_nHover or m_nHotSeries sees
             // where the mouse was; the new state is in place only when the move returns.
             EXPECT_EQ(seen.nHotSeries, 1);
             EXPECT_EQ(after.nHover, 0u);
             EXPECT_EQ(after.nHotSeries, -1);
         },
         true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets series, ranges and layout, so a case does not build on the changes of the one
        // before it.
        StartOver();
        c.prepare();
        w.ForgetPaint();
        w.owner.m_notices.clear();
        // The paint counter runs on through the test, so only differences from this value are
        // compared.
        const int paintsBefore = chart.m_nPaints;
        c.operation();
        // Taken right after the operation, before a waiting paint message could be handled and
        // hide that a repaint was still pending.
        const ChartView after = ViewOf(chart);
        if (w.Codes() != std::vector<UINT>{c.code}) {
            ADD_FAILURE() << "one notification expected, code " << c.code;
            // Without exactly one notice of this code the checks below would read the wrong entry,
            // or one that does not exist.
            continue;
        }
        const ChartView& seen = w.owner.m_notices[0].seen;
        EXPECT_EQ(seen.bPendingPaint, c.pendingSeen);
        EXPECT_EQ(seen.nPaints - paintsBefore, c.paintsSeen);
        c.expectValues(seen, after);
        EXPECT_EQ(after.bPendingPaint, c.pendingAfter);
        EXPECT_EQ(after.nPaints - paintsBefore, c.paintsAfter);
    }
}
