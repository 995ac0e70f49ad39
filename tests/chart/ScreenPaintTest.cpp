// The screen's paint against the chart drawn from every cached point, pixel
// for pixel, in memory bitmaps: the reduced paths and the kept picture of the
// curves must never show anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// What the screen's paint is given besides the chart: the client rectangle
// and the font height, which follows the caption height.
struct PaintFrame {
    RECT rcClient;
    int nFontHeight;
};

// The pixels in which the chart's screen paint differs from drawing every
// cached point of the same state.
int PaintDiffering(CDrawingPlotter& chart, const PaintFrame& frame) {
    const RECT& rc = frame.rcClient;
    CCanvas screen(rc.right, rc.bottom);
    chart.PaintClient(&screen.DC(), rc, frame.nFontHeight);
    CCanvas everyPoint(rc.right, rc.bottom);
    DrawEveryPoint(chart, everyPoint.DC(), rc, frame.nFontHeight);
    return screen.CountDiffering(everyPoint);
}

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

// The polyline's last pixel column with five points, the last two at the
// heights of the two before them: the column's top pixel is painted only by
// the segment that leaves the first of the two points up there.
std::vector<std::vector<PlotPoint>> LastColumnOfFiveCurves() {
    return {{{50.0f, 5.0f},
             {100.0f, 5.0f},
             {100.001f, 1.0f},
             {100.002f, 9.0f},
             {100.003f, 1.0f},
             {100.004f, 9.0f}}};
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

    int PaintDiffering() { return ::PaintDiffering(chart, PaintFrame{rcClient, kFontHeight}); }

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
                      PaintCase{"last_column_of_five", 1050, 0, kBytes, LastColumnOfFiveCurves},
                      PaintCase{"hugging_the_edges", 1050, 0, kBytes, EdgeCurves},
                      PaintCase{"bars", 1050, 1, kBytes, ByteCurves},
                      PaintCase{"zoomed_in", 1050, 0, {30000.0f, 30400.0f, 0.0f, 10.0f}, WordCurves},
                      PaintCase{"partly_off_the_plot", 1050, 0, {-20000.0f, 40000.0f, 2.0f, 8.0f}, WordCurves},
                      PaintCase{"upside_down", 1050, 0, {65536.0f, 0.0f, 10.0f, 0.0f}, WordCurves},
                      PaintCase{"at_the_pixel_clamp", 1050, 0, {32768.0f, 32768.004f, -1e-6f, 1e-6f}, WordCurves},
                      PaintCase{"a_plot_three_pixels_wide", 0, 0, kWords, WordCurves}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.pszName); });

namespace {

struct PathCase {
    const char* pszName;
    float fXMin;
    float fXMax;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.pszName;
}

class ScreenPaintPath : public ::testing::TestWithParam<PathCase> {};

}  // namespace

// A word curve is drawn from a few points a pixel column, not from every
// cached point, and the cache itself keeps them all. Zoomed in, most points
// lie beyond the plot's left and right edges, one to a column: only dropping
// them keeps the path short.
TEST_P(ScreenPaintPath, AWordCurveIsDrawnThroughAFewPointsAColumn) {
    CDrawingPlotter chart;
    chart.Add("words", kColours[0], 0, WordLikeCurve(1));
    chart.m_fXMin = GetParam().fXMin;
    chart.m_fXMax = GetParam().fXMax;
    chart.m_fYMax = 10.0f;
    CCanvas screen(1050, 609);
    chart.PaintClient(&screen.DC(), RECT{0, 0, 1050, 609}, 19);
    const CSeries& s = chart.m_series[0];
    const int nColumns = chart.m_rcPlot.right - chart.m_rcPlot.left + 1;
    // The curve's floor lies on the plot's bottom edge, beyond the clip.
    const auto peakInPlot = [&](const PlotPoint& p) { return p.y > 0.0f && p.x >= chart.m_fXMin && p.x < chart.m_fXMax; };
    const UINT nPeaks = static_cast<UINT>(std::count_if(s.m_pPoints, s.m_pPoints + s.m_nCount, peakInPlot));
    EXPECT_EQ(s.m_nCount, 65536u);
    EXPECT_LE(s.m_nPathCount, 4u * static_cast<UINT>(nColumns));
    EXPECT_GE(s.m_nPathCount, std::min(nPeaks, 2u * static_cast<UINT>(nColumns) - 2))
        << "each column's peak and floor stay, and a peak with a column of its own";
}

INSTANTIATE_TEST_SUITE_P(Ranges, ScreenPaintPath,
                         ::testing::Values(PathCase{"every_word", 0.0f, 65536.0f},
                                           PathCase{"zoomed_in", 30000.0f, 30400.0f}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.pszName); });

namespace {

// The mouse over the plot, nPercent of the way across at half its height.
void MoveAcrossThePlot(CDrawingPlotter& chart, int nPercent) {
    const RECT& p = chart.m_rcPlot;
    chart.OnMouseMove(0, CPoint(p.left + (p.right - p.left) * nPercent / 100, (p.top + p.bottom) / 2));
}

void AddCurves(CDrawingPlotter& chart, const std::vector<std::vector<PlotPoint>>& curves,
               const std::vector<std::string>& names) {
    for (size_t i = 0; i < curves.size(); ++i) chart.Add(names[i].c_str(), kColours[i % 4], 0, curves[i]);
}

void SetRanges(CPlotter& chart, const Ranges& r) {
    chart.m_fXMin = r.xMin;
    chart.m_fXMax = r.xMax;
    chart.m_fYMin = r.yMin;
    chart.m_fYMax = r.yMax;
}

// Two curves that run beyond the plot's right edge and above its top, so
// that a plot grown without a remap shows points that lay outside it.
void WordsBeyondTheEdges(CDrawingPlotter& chart, const std::string& name) {
    AddCurves(chart, {WordLikeCurve(1), WordLikeCurve(2)}, {name + "1", name + "2"});
    SetRanges(chart, {0.0f, 60000.0f, 0.0f, 9.0f});
}

const std::string kLongName = "a name of twenty-five ch";

// A change of state between two paints, made through the chart's own calls
// or the frame of the paint; the chart starts from setUp in that frame.
struct ChangeCase {
    const char* pszName;
    PaintFrame frame;
    std::function<void(CDrawingPlotter&)> setUp;
    std::function<void(CDrawingPlotter&, PaintFrame&)> change;
    bool bKeepsTheCaches;  // the change marks no cache stale
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.pszName;
}

class ScreenPaintAfterChange : public ::testing::TestWithParam<ChangeCase> {};

// The mapping number of each series: a change that marks nothing stale must
// leave every one as it was.
std::vector<ULONGLONG> Mappings(const CPlotter& chart) {
    std::vector<ULONGLONG> numbers;
    for (const CSeries& s : chart.m_series) numbers.push_back(s.m_nMapping);
    return numbers;
}

}  // namespace

// Each paint, the full one after the change and the one after a mouse move
// that follows it, shows the caches as they stand, whatever the change did to
// the plot; the moves before the change leave a picture kept to copy back.
TEST_P(ScreenPaintAfterChange, ShowsEveryPixelOfTheEveryPointDrawing) {
    const ChangeCase& c = GetParam();
    CDrawingPlotter chart;
    chart.m_crBack = kBack;
    c.setUp(chart);
    PaintFrame frame = c.frame;
    EXPECT_EQ(PaintDiffering(chart, frame), 0) << "the first paint";
    MoveAcrossThePlot(chart, 30);
    EXPECT_EQ(PaintDiffering(chart, frame), 0) << "a move before the change";
    const RECT rcBefore = chart.m_rcPlot;
    c.change(chart, frame);
    const std::vector<ULONGLONG> mappings = Mappings(chart);
    EXPECT_EQ(PaintDiffering(chart, frame), 0) << "the paint after the change";
    if (c.bKeepsTheCaches) {
        EXPECT_EQ(Mappings(chart), mappings) << "the paint remapped a cache";
    }
    MoveAcrossThePlot(chart, 70);
    EXPECT_EQ(PaintDiffering(chart, frame), 0) << "a move after the change, plot " << rcBefore.left << ","
                                                << rcBefore.top << "," << rcBefore.right << "," << rcBefore.bottom
                                                << " before it";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ScreenPaintAfterChange,
    ::testing::Values(
        // The legend goes and the plot grows from {113,35,715,437} to
        // {113,35,772,437}: the points right of X max come into it.
        ChangeCase{"two_series_to_one", {{0, 0, 800, 500}, 19},
                   [](CDrawingPlotter& chart) {
                       AddCurves(chart,
                                 {{{0, 5}, {100, 5}, {101, 9}, {102, 1}, {103, 9}, {110, 5}}, {{0, 1}, {100, 1}}},
                                 {"a", "b"});
                       SetRanges(chart, {0.0f, 100.0f, 0.0f, 10.0f});
                   },
                   [](CDrawingPlotter& chart, PaintFrame&) { chart.RemoveSeries(1); }, true},
        // Each series after the removed one takes the place of one of
        // another length; the empty one must not keep the long one's path.
        ChangeCase{"removal_shifting_series_of_other_lengths", {{0, 0, 1050, 609}, 19},
                   [](CDrawingPlotter& chart) {
                       AddCurves(chart, {WordLikeCurve(1), {}, NoiseCurve(300, 9.0f, 3), NoiseCurve(50, 9.0f, 4)},
                                 {"long", "empty", "short", "shorter"});
                       SetRanges(chart, {0.0f, 400.0f, 0.0f, 10.0f});
                   },
                   [](CDrawingPlotter& chart, PaintFrame&) { chart.RemoveSeries(0); }, false},
        ChangeCase{"names_shortened", {{0, 0, 1050, 609}, 19},
                   [](CDrawingPlotter& chart) { WordsBeyondTheEdges(chart, kLongName); },
                   [](CDrawingPlotter& chart, PaintFrame&) {
                       chart.SetSeriesName(0, "a");
                       chart.SetSeriesName(1, "b");
                   },
                   true},
        ChangeCase{"names_lengthened", {{0, 0, 1050, 609}, 19},
                   [](CDrawingPlotter& chart) { WordsBeyondTheEdges(chart, ""); },
                   [](CDrawingPlotter& chart, PaintFrame&) {
                       chart.SetSeriesName(0, kLongName.c_str());
                       chart.SetSeriesName(1, (kLongName + "!").c_str());
                   },
                   true},
        ChangeCase{"caption_lower", {{0, 0, 1050, 609}, 19},
                   [](CDrawingPlotter& chart) { WordsBeyondTheEdges(chart, "w"); },
                   [](CDrawingPlotter&, PaintFrame& frame) { frame.nFontHeight = 13; }, true},
        ChangeCase{"caption_higher", {{0, 0, 1050, 609}, 19},
                   [](CDrawingPlotter& chart) { WordsBeyondTheEdges(chart, "w"); },
                   [](CDrawingPlotter&, PaintFrame& frame) { frame.nFontHeight = 25; }, true},
        ChangeCase{"division_counts", {{0, 0, 1050, 609}, 19},
                   [](CDrawingPlotter& chart) { WordsBeyondTheEdges(chart, "w"); },
                   [](CDrawingPlotter& chart, PaintFrame&) {
                       chart.SetXTicks(3);
                       chart.SetYTicks(12);
                   },
                   true},
        ChangeCase{"background", {{0, 0, 1050, 609}, 19},
                   [](CDrawingPlotter& chart) { WordsBeyondTheEdges(chart, "w"); },
                   [](CDrawingPlotter& chart, PaintFrame&) { chart.SetBackColor(RGB(200, 230, 250)); }, true},
        // A resize refreshes the chart, as the window's size handler does.
        ChangeCase{"grown", {{0, 0, 700, 400}, 19},
                   [](CDrawingPlotter& chart) { WordsBeyondTheEdges(chart, "w"); },
                   [](CDrawingPlotter& chart, PaintFrame& frame) {
                       frame.rcClient = RECT{0, 0, 1050, 609};
                       chart.Refresh();
                   },
                   false},
        ChangeCase{"grown_in_height_only", {{0, 0, 1050, 400}, 19},
                   [](CDrawingPlotter& chart) { WordsBeyondTheEdges(chart, "w"); },
                   [](CDrawingPlotter& chart, PaintFrame& frame) {
                       frame.rcClient = RECT{0, 0, 1050, 609};
                       chart.Refresh();
                   },
                   false},
        // The plot's top lies below its bottom; the curve is still drawn
        // between the two, upside down.
        ChangeCase{"too_short_for_its_frame", {{0, 0, 640, 80}, 19},
                   [](CDrawingPlotter& chart) {
                       AddCurves(chart, {{{0, 2}, {64, 8}, {128, 2}, {192, 8}, {256, 2}}}, {"zigzag"});
                       SetRanges(chart, {0.0f, 256.0f, 0.0f, 10.0f});
                   },
                   [](CDrawingPlotter& chart, PaintFrame&) { chart.SetBackColor(RGB(200, 230, 250)); }, true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.pszName); });

namespace {

// A linear congruential generator: the sweep draws the same charts on every
// run and every machine.
class SweepRandom {
public:
    explicit SweepRandom(unsigned seed) : m_state(seed) {}
    unsigned Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    int Between(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<unsigned>(hi - lo + 1)); }
    float Real(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() % 100000) / 100000.0f; }
    bool OneIn(int n) { return Next() % static_cast<unsigned>(n) == 0; }

private:
    unsigned m_state;
};

std::string RandomName(SweepRandom& r) {
    std::string name(static_cast<size_t>(r.Between(0, 30)), ' ');
    for (char& c : name) c = static_cast<char>('a' + r.Between(0, 25));
    return name;
}

// Mostly rising x with steps from none to a few units, now and then a step
// back; heights as noise, spikes on a floor, or a slow wave.
std::vector<PlotPoint> RandomCurve(SweepRandom& r) {
    const UINT nPoints = r.OneIn(8) ? static_cast<UINT>(r.Between(10000, 40000)) : static_cast<UINT>(r.Between(1, 3000));
    const int nShape = r.Between(0, 2);
    const float fStep = r.Real(0.0f, 3.0f);
    std::vector<PlotPoint> points(nPoints);
    float x = r.Real(-50.0f, 50.0f);
    for (UINT i = 0; i < nPoints; ++i) {
        x += r.OneIn(50) ? -r.Real(0.0f, 20.0f) : r.Real(0.0f, fStep);
        float y = r.Real(0.0f, 10.0f);
        if (nShape == 1) y = r.OneIn(20) ? r.Real(5.0f, 10.0f) : 0.0f;
        if (nShape == 2) y = 5.0f + 4.0f * static_cast<float>(std::sin(i * 0.01));
        points[i] = PlotPoint{x, y};
    }
    return points;
}

PaintFrame RandomFrame(SweepRandom& r) {
    const int nWidth = r.OneIn(4) ? r.Between(3, 150) : r.Between(150, 1100);
    const int nHeight = r.OneIn(3) ? r.Between(3, 150) : r.Between(150, 700);
    return PaintFrame{RECT{0, 0, nWidth, nHeight}, r.Between(10, 24)};
}

// A range end set through the chart's setter: past either end of the data,
// inside it (zoomed), or crossed over the other end.
float RandomEnd(SweepRandom& r, float lo, float hi) {
    const float width = hi - lo + 1.0f;
    return r.Real(lo - width / 2, hi + width / 2);
}

void RandomRanges(CDrawingPlotter& chart, SweepRandom& r) {
    const float xLo = chart.m_fXMin, xHi = chart.m_fXMax, yLo = chart.m_fYMin, yHi = chart.m_fYMax;
    if (r.OneIn(2)) chart.SetXMin(RandomEnd(r, xLo, xHi), true);
    if (r.OneIn(2)) chart.SetXMax(RandomEnd(r, xLo, xHi), true);
    if (r.OneIn(2)) chart.SetYMin(RandomEnd(r, yLo, yHi), true);
    if (r.OneIn(2)) chart.SetYMax(RandomEnd(r, yLo, yHi), true);
}

void BuildRandomChart(CDrawingPlotter& chart, SweepRandom& r) {
    chart.SetBackColor(RGB(r.Between(0, 255), r.Between(0, 255), r.Between(0, 255)));
    chart.EnableLockToggles(r.OneIn(2));
    chart.SetXTicks(r.Between(0, 12));
    chart.SetYTicks(r.Between(0, 12));
    chart.SetXDecimals(static_cast<UINT>(r.Between(0, 3)));
    chart.SetYDecimals(static_cast<UINT>(r.Between(0, 3)));
    const int nSeries = r.Between(1, 4);
    for (int i = 0; i < nSeries; ++i) {
        chart.SetLockX(r.OneIn(4));
        chart.SetLockY(r.OneIn(4));
        const std::vector<PlotPoint> points = RandomCurve(r);
        const int nStyle = r.OneIn(4) ? 1 : 0;
        chart.AddSeries(RandomName(r).c_str(), kColours[i], nStyle, points.data(), static_cast<UINT>(points.size()));
    }
    RandomRanges(chart, r);
}

// One of the chart's calls, or a new frame for the paint; returns its name.
const char* RandomChange(CDrawingPlotter& chart, PaintFrame& frame, SweepRandom& r) {
    const int nSeries = chart.GetSeriesCount();
    switch (r.Between(0, 7)) {
        case 0:
            chart.SetSeriesName(r.Between(0, nSeries - 1), RandomName(r).c_str());
            return "a rename";
        case 1:
            chart.RemoveSeries(r.Between(0, nSeries - 1));
            return "a removal";
        case 2:
            chart.SetXTicks(r.Between(0, 12));
            chart.SetYTicks(r.Between(0, 12));
            return "new division counts";
        case 3: {
            // As the window's size handler does.
            const int nFont = frame.nFontHeight;
            frame = RandomFrame(r);
            frame.nFontHeight = nFont;
            chart.Refresh();
            return "a resize";
        }
        case 4:
            RandomRanges(chart, r);
            return "a range";
        case 5:
            chart.SetBackColor(RGB(r.Between(0, 255), r.Between(0, 255), r.Between(0, 255)));
            return "the background";
        case 6:
            frame.nFontHeight = r.Between(10, 24);
            return "another caption height";
        default:
            chart.EnableLockToggles(!chart.m_bLockToggles);
            return "the lock toggles";
    }
}

// Mostly over the plot, where the crosshair follows; else anywhere, over the
// labels, padlocks and legend.
void RandomMove(CDrawingPlotter& chart, const PaintFrame& frame, SweepRandom& r) {
    const RECT& p = chart.m_rcPlot;
    const bool bInPlot = p.left < p.right && p.top < p.bottom && !r.OneIn(3);
    const RECT& area = bInPlot ? p : frame.rcClient;
    chart.OnMouseMove(0, CPoint(r.Between(area.left, area.right - 1), r.Between(area.top, area.bottom - 1)));
}

}  // namespace

TEST(ScreenPaintSweep, RandomChartsAfterOneChangeAndAMove) {
    SweepRandom r(20240611u);
    for (int nChart = 0; nChart < 120 && !::testing::Test::HasFailure(); ++nChart) {
        CDrawingPlotter chart;
        BuildRandomChart(chart, r);
        PaintFrame frame = RandomFrame(r);
        const RECT& rc = frame.rcClient;
        SCOPED_TRACE("chart " + std::to_string(nChart) + ", client " + std::to_string(rc.right) + " x " +
                     std::to_string(rc.bottom));
        EXPECT_EQ(PaintDiffering(chart, frame), 0) << "the first paint";
        RandomMove(chart, frame, r);
        EXPECT_EQ(PaintDiffering(chart, frame), 0) << "a move";
        const char* pszChange = RandomChange(chart, frame, r);
        EXPECT_EQ(PaintDiffering(chart, frame), 0) << "after " << pszChange;
        RandomMove(chart, frame, r);
        EXPECT_EQ(PaintDiffering(chart, frame), 0) << "a move after " << pszChange;
    }
}
