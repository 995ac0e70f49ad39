// The chart's screen paint. It shows exactly what the frame and DrawPlot
// draw, faster: each polyline goes through its reduced path (the same pixels
// from a few points a pixel column), and a paint where nothing inside the plot
// but the crosshair or the band has changed copies the curves back from the
// picture that the last full paint kept of them. With sixteen curves of 65536
// points that is what lets the crosshair follow the mouse.
#include <algorithm>

#include "MemDC.h"
#include "Plotter.h"

namespace {

bool Overlaps(const RECT& a, const RECT& b) {
    RECT common;
    return ::IntersectRect(&common, &a, &b) != FALSE;
}

// What the padlock drawing may cover around its box: the box's edge, and the
// icon about its centre, which is larger than a small box.
RECT PadlockExtent(const RECT& box) {
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    return RECT{std::min<LONG>(box.left, cx - 5), std::min<LONG>(box.top, cy - 7), std::max<LONG>(box.right, cx + 6),
                std::max<LONG>(box.bottom, cy + 7)};
}

}  // namespace

void CPlotter::OnPaint() {
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nFontHeight = ::GetSystemMetrics(SM_CYCAPTION);
    CMemDC memDC(&dc, rcClient);
    PaintClient(&memDC, rcClient, nFontHeight);
}

void CPlotter::PaintClient(CDC* pDC, const RECT& rcClient, int nFontHeight) {
    pDC->SaveDC();
    m_rcPlot = DrawFrame(pDC, rcClient, nFontHeight, FALSE);
    // Only the width is tested: a plot of no height still gets its series.
    if (m_rcPlot.left < m_rcPlot.right) {
        if (!m_series.empty()) PaintCurves(pDC, PictureKey(rcClient, nFontHeight));
        DrawOverlay(pDC, m_rcPlot);
    }
    pDC->RestoreDC(-1);
}

// Leaves the clip narrowed to the plot, as drawing the series does.
void CPlotter::PaintCurves(CDC* pDC, const PlotPictureKey& key) {
    pDC->IntersectClipRect(&m_rcPlot);
    const bool bKeep = CanKeepPicture();
    if (bKeep && !AnySeriesDirty() && m_picture.Restore(pDC, key)) return;
    for (CSeries& series : m_series) {
        RemapIfDirty(series, m_rcPlot);
        // No remap, no flag changed: the path is only cut again from the cache.
        series.UpdatePathIfStale(m_rcPlot);
        DrawCurve(pDC, series, m_rcPlot, false);
    }
    if (bKeep)
        m_picture.Keep(pDC, PictureKey(key.rcClient, key.nFontHeight));
    else
        m_picture.Forget();
}

// Taken before the curves are drawn, it tells whether the kept picture still
// stands; taken after, with the caches' new remap numbers, it is kept with it.
PlotPictureKey CPlotter::PictureKey(const RECT& rcClient, int nFontHeight) const {
    PlotPictureKey key = {rcClient, m_rcPlot, nFontHeight, m_crBack,   m_fXMin,  m_fXMax,       m_fYMin,
                          m_fYMax,  m_nXTicks, m_nYTicks,  m_bLockX, m_bLockY, m_bLockToggles, {}};
    key.curves.reserve(m_series.size());
    for (const CSeries& s : m_series) key.curves.push_back(CurveMark{s.m_nMapping, s.m_crColour, s.m_nStyle});
    return key;
}

// The frame draws a few things that follow the mouse: the raised edges of
// hovered labels and padlocks, the edges of the legend entries and the
// read-out, which stands on the row above the plot. The picture holds the plot
// as it stood after the curves, so it may be copied back only while none of
// the others reaches into the plot; a plot without height keeps nothing.
bool CPlotter::CanKeepPicture() const {
    const RECT& p = m_rcPlot;
    if (p.top >= p.bottom) return false;
    for (const RECT* pBox : {&m_rcXMinLabel, &m_rcXMaxLabel, &m_rcYMinLabel, &m_rcYMaxLabel}) {
        if (Overlaps(*pBox, p)) return false;
    }
    if (m_bLockToggles && (Overlaps(PadlockExtent(m_rcLockX), p) || Overlaps(PadlockExtent(m_rcLockY), p)))
        return false;
    if (m_series.size() >= 2) {
        for (const CSeries& s : m_series) {
            if (Overlaps(s.m_rcLegendEntry, p)) return false;
        }
    }
    return true;
}

bool CPlotter::AnySeriesDirty() const {
    return std::any_of(m_series.begin(), m_series.end(), [](const CSeries& s) { return s.m_bDirty; });
}
