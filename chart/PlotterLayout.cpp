/*
 * Works inward from the client edge: margins derived from the font height place the label box and
 * the plot, then a legend takes its width off the plot's right side. The hot boxes and tick scales
 * come last because they read the plot's final edges. Nothing is kept between calls.
 */
#include "PlotterLayout.h"

#include <algorithm>
#include <climits>

#include "AxisMap.h"

namespace {

// Shortest width the legend text column gets, in characters.
constexpr int kMinLegendChars = 5;
// Between the narrowed plot and the legend, and from the legend to the plot's former edge.
constexpr int kLegendGap = 10;
// Space between legend rows, beyond the text height.
constexpr int kLegendRowGap = 4;

RECT Moved(RECT rc, int dx, int dy) {
    ::OffsetRect(&rc, dx, dy);
    return rc;
}

RECT Grown(RECT rc, int d) {
    ::InflateRect(&rc, d, d);
    return rc;
}

// Legend width: half the font height per character of the longest name,
// limited so that the product cannot overflow.
int LegendWidth(int nLongestName, int nFontHeight) {
    const long long nChars = std::max(kMinLegendChars, nLongestName);
    const long long nWidth = nChars * nFontHeight / 2;
    return static_cast<int>(std::clamp<long long>(nWidth, -INT_MAX / 4, INT_MAX / 4));
}

void LayoutLegend(const FrameMetrics& m, FrameLayout& l) {
    RECT& p = l.rcPlot;
    const int nWidth = LegendWidth(m.nLongestName, m.nFontHeight);
    const int nMid = (p.top + p.bottom) / 2;
    const long long nRows = static_cast<long long>(std::min<size_t>(m.nSeries, INT_MAX));
    // Three rows of text 13 high give 3 * 17 / 2 = 25, a box 50 high, which is where DrawLegend's
    // last entry ends.
    const int nHalf = static_cast<int>(std::min<long long>(nRows * (m.labelSize.cy + kLegendRowGap) / 2, INT_MAX / 4));
    // With the plot's right edge at 600 and a width of 96, the legend spans 504 to 610 and the
    // plot then ends at 494.
    l.rcLegend = RECT{p.right - nWidth, nMid - nHalf, p.right + kLegendGap, nMid + nHalf};
    p.right -= nWidth + kLegendGap;
}

// Label boxes follow the text alignment: right edges on the first and last vertical grid lines,
// bottoms on the lowest and highest horizontal ones, before growing by 2.
void LayoutHotBoxes(FrameLayout& l) {
    const RECT& b = l.rcLabel;
    const RECT& p = l.rcPlot;
    const int q = l.nLabelGap;
    l.rcXMinLabel = Grown(Moved(b, q, 0), 2);
    l.rcXMaxLabel = Grown(Moved(b, p.right - b.right, 0), 2);
    l.rcYMinLabel = Grown(Moved(b, 0, p.bottom - b.bottom), 2);
    l.rcYMaxLabel = Grown(Moved(b, 0, p.top - b.bottom), 2);
    const RECT& d = l.rcInner;
    const int e = l.nTitleStrip;
    l.rcLockX = RECT{d.left, l.rcXMinLabel.top, d.left + e, l.rcXMinLabel.bottom};
    l.rcLockY = RECT{l.rcYMinLabel.right - e, d.bottom - e, l.rcYMinLabel.right, d.bottom};
}

TickScale Ticks(int nBase, int nPixels, int nDivisions, int nSign, int nOffset) {
    const int n = UsableDivisions(nDivisions);
    const float fStep = static_cast<float>(static_cast<double>(nPixels) / n);
    return TickScale{nBase, nSign * fStep, nOffset, n};
}

}  // namespace

int TickScale::At(long long i) const {
    // The offset is added after truncation, so it shifts every line equally.
    return ClampToPixel(nBase + static_cast<double>(i) * fStep) + nOffset;
}

int UsableDivisions(int nDivisions) { return std::max(nDivisions, 1); }

FrameLayout LayoutFrame(const FrameMetrics& m) {
    FrameLayout l{};
    l.rcInner = Grown(m.rcClient, -5);
    l.nTitleStrip = m.nFontHeight + 4;
    l.nGap = l.nTitleStrip / 2;
    l.nLabelGap = l.nGap / 2;
    const RECT& d = l.rcInner;
    const int e = l.nTitleStrip, g = l.nGap, q = l.nLabelGap;
    const SIZE s = m.labelSize;
    l.rcLabel = RECT{d.left + e, d.bottom - e - g - s.cy, d.left + e + s.cx, d.bottom - e - g};
    // A small client can leave left at or beyond right; DrawFrame tests for that and draws only
    // the background.
    l.rcPlot = RECT{d.left + e + s.cx + q, d.top + g + s.cy, d.right - e, d.bottom - e - g - s.cy - q};
    l.bLegend = m.nSeries >= 2;
    if (l.bLegend) LayoutLegend(m, l);
    LayoutHotBoxes(l);
    const RECT& p = l.rcPlot;
    l.xTicks = Ticks(l.rcLabel.right, p.right - p.left, m.nXDivisions, +1, q);
    l.yTicks = Ticks(l.rcLabel.top, p.bottom - p.top, m.nYDivisions, -1, -q);
    return l;
}

int PrintedFontHeight(int nPageHeight) { return static_cast<int>(nPageHeight * 0.0125f); }
