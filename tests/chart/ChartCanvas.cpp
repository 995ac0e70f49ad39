/*
 * Renders a chart a second time into an off-screen canvas and counts the pixels in which the
 * window differs from it. The chart's state is first copied into a plotter that owns no window,
 * then drawn by the same frame and plot calls on every run. Around this stand seeded curve
 * generators, whose data repeats exactly for a given seed, and helpers that measure text or search
 * a canvas for a colour.
 */
#include "ChartCanvas.h"

#include <algorithm>
#include <string>

void CDrawingPlotter::Add(LPCTSTR name, COLORREF colour, int style, const std::vector<PlotPoint>& points) {
    m_series.emplace_back(name, colour, style, points.data(), static_cast<UINT>(points.size()));
}

// The frame comes first because its return value is the plot rectangle that the points are drawn
// into. A rectangle without width gets no points. Saving and restoring the DC keeps selections
// made while drawing from leaking to the caller.
void DrawEveryPoint(CDrawingPlotter& chart, CDC& dc, const RECT& rcClient, int nFontHeight) {
    dc.SaveDC();
    chart.m_rcPlot = chart.DrawFrame(&dc, rcClient, nFontHeight, FALSE);
    if (chart.m_rcPlot.left < chart.m_rcPlot.right) chart.DrawPlot(&dc, chart.m_rcPlot, FALSE);
    dc.RestoreDC(-1);
}

void CopyChartState(const CPlotter& from, CPlotter& to) {
    to.RemoveAllSeries();
    for (const CSeries& s : from.m_series) to.AddSeries(s.m_strName, s.m_crColour, s.m_nStyle, s.m_pPoints, s.m_nCount);
    // After every AddSeries: each one may mark all the caches stale.
    for (size_t i = 0; i < from.m_series.size(); ++i) {
        const CSeries& s = from.m_series[i];
        CSeries& copy = to.m_series[i];
        // The copy below writes m_nCount elements, so both series must have the same count, and a
        // source without a pixel cache has nothing to hand over.
        if (copy.m_nCount != s.m_nCount || s.m_pPixels == NULL) continue;
        std::copy(s.m_pPixels, s.m_pPixels + s.m_nCount, copy.m_pPixels);
        // A cache that was stale in the source stays stale in the copy.
        copy.m_bDirty = s.m_bDirty;
    }
    to.m_crBack = from.m_crBack;
    to.m_strXTitle = from.m_strXTitle;
    to.m_strYTitle = from.m_strYTitle;
    to.m_nXTicks = from.m_nXTicks;
    to.m_nYTicks = from.m_nYTicks;
    to.m_nXDecimals = from.m_nXDecimals;
    to.m_nYDecimals = from.m_nYDecimals;
    to.m_fXMin = from.m_fXMin;
    to.m_fXMax = from.m_fXMax;
    to.m_fYMin = from.m_fYMin;
    to.m_fYMax = from.m_fYMax;
    to.m_bLockX = from.m_bLockX;
    to.m_bLockY = from.m_bLockY;
    to.m_bLockToggles = from.m_bLockToggles;
    to.m_nCurSeries = from.m_nCurSeries;
    to.m_nCurPoint = from.m_nCurPoint;
    to.m_nAnchorPoint = from.m_nAnchorPoint;
    to.m_nHover = from.m_nHover;
    to.m_nHotSeries = from.m_nHotSeries;
    to.m_bDragging = from.m_bDragging;
    to.m_rcBand = from.m_rcBand;
    to.m_rcLegend = from.m_rcLegend;
}

// Returns 0 when both pictures agree. The pending paint is forced first, or the capture could hold
// an older state than the one copied.
int WindowDifferingFromEveryPoint(const CPlotter& chart) {
    ::UpdateWindow(chart.m_hWnd);
    CRect rc;
    chart.GetClientRect(&rc);
    CCanvas screen(rc.Width(), rc.Height());
    screen.CopyWindow(chart.m_hWnd);
    CDrawingPlotter copy;
    CopyChartState(chart, copy);
    CCanvas everyPoint(rc.Width(), rc.Height());
    DrawEveryPoint(copy, everyPoint.DC(), rc, ::GetSystemMetrics(SM_CYCAPTION));
    return screen.CountDiffering(everyPoint);
}

namespace {

// Unsigned arithmetic wraps at 32 bits. The low 8 bits are dropped because they repeat soonest:
// the lowest one merely alternates.
unsigned NextRandom(unsigned& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

}  // namespace

// About one value in 24 gets a peak, the rest lie at 0. For r = 2424, divisible by 24, the height
// is 6 + 424 / 250 = 7.696.
std::vector<PlotPoint> WordLikeCurve(unsigned seed) {
    std::vector<PlotPoint> points(65536);
    for (size_t v = 0; v < points.size(); ++v) {
        const unsigned r = NextRandom(seed);
        const float y = r % 24 == 0 ? 6.0f + static_cast<float>(r % 1000) / 250.0f : 0.0f;
        points[v] = PlotPoint{static_cast<float>(v), y};
    }
    return points;
}

// Heights stay below fYMax for a positive fYMax, as the factor ends at 0.9999.
std::vector<PlotPoint> NoiseCurve(UINT nPoints, float fYMax, unsigned seed) {
    std::vector<PlotPoint> points(nPoints);
    for (UINT i = 0; i < nPoints; ++i)
        points[i] = PlotPoint{static_cast<float>(i), fYMax * static_cast<float>(NextRandom(seed) % 10000) / 10000.0f};
    return points;
}

void MakeChartFont(CFont& font, int nHeight, int nWeight, int nEscapement) {
    LOGFONTA lf = {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    lf.lfHeight = nHeight;
    lf.lfWeight = nWeight;
    lf.lfEscapement = nEscapement;
    font.CreateFontIndirect(&lf);
}

SIZE NinesExtent(CFont& font, int nNines) {
    const std::string nines(static_cast<size_t>(nNines), '9');
    CCanvas scratch(1, 1);
    CGdiObject* pOld = scratch.DC().SelectObject(&font);
    const CSize size = scratch.DC().GetTextExtent(nines.c_str(), nNines);
    scratch.DC().SelectObject(pOld);
    return size;
}

// Takes probe.y as the bottom edge, so the probe's alignment must be a bottom one.
RECT TextCell(CFont& font, const TextProbe& probe) {
    CCanvas scratch(1, 1);
    CGdiObject* pOld = scratch.DC().SelectObject(&font);
    const CSize size = scratch.DC().GetTextExtent(probe.pszText, lstrlenA(probe.pszText));
    scratch.DC().SelectObject(pOld);
    int left = probe.x;
    // TA_CENTER contains the TA_RIGHT bit, so it is tested whole and first. Centred on x = 100, a
    // text 31 wide starts at 85.
    if ((probe.nAlign & TA_CENTER) == TA_CENTER) {
        left -= size.cx / 2;
    } else if (probe.nAlign & TA_RIGHT) {
        left -= size.cx;
    }
    return RECT{left, probe.y - size.cy, left + size.cx, probe.y};
}

int TextMismatch(const CCanvas& canvas, CFont& font, const TextProbe& probe) {
    const RECT cell = TextCell(font, probe);
    CCanvas alone(cell.right + 2, cell.bottom + 2);
    CDC& dc = alone.DC();
    CGdiObject* pOld = dc.SelectObject(&font);
    dc.SetBkColor(probe.crBack);
    dc.SetTextAlign(probe.nAlign);
    dc.TextOut(probe.x, probe.y, probe.pszText);
    dc.SelectObject(pOld);
    int nDiffering = 0;
    // A cell may begin left of or above the canvas; that part is skipped.
    for (int y = std::max(0L, cell.top); y < cell.bottom; ++y) {
        for (int x = std::max(0L, cell.left); x < cell.right; ++x) nDiffering += canvas.Pixel(x, y) != alone.Pixel(x, y);
    }
    return nDiffering;
}

// Both ends are searched, in either direction: 5 to 3 visits 5, 4, 3. Returns -1 if the colour is
// absent.
int FirstX(const CCanvas& canvas, int y, int x0, int x1, COLORREF colour) {
    const int step = x1 >= x0 ? 1 : -1;
    for (int x = x0; x != x1 + step; x += step) {
        if (canvas.Pixel(x, y) == colour) return x;
    }
    return -1;
}

int FirstY(const CCanvas& canvas, int x, int y0, int y1, COLORREF colour) {
    const int step = y1 >= y0 ? 1 : -1;
    for (int y = y0; y != y1 + step; y += step) {
        if (canvas.Pixel(x, y) == colour) return y;
    }
    return -1;
}

// The X range ends at 256, so byte value 255 falls inside the right edge.
void SetByteAxes(CPlotter& chart, float fYMax) {
    chart.m_fXMin = 0.0f;
    chart.m_fXMax = 256.0f;
    chart.m_fYMin = 0.0f;
    chart.m_fYMax = fYMax;
    chart.m_nXTicks = 16;
    chart.m_nYTicks = 10;
}
