// The chart's drawing on any device context (the screen's memory context or a
// printer's): the frame with its labels, grid, legend, padlocks and read-out,
// then the curves and the mouse overlays; and the printed page. The screen's
// paint, which draws the curves from fewer points, is in PlotterPaint.cpp.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "AxisMap.h"
#include "Plotter.h"
#include "PlotterLayout.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGridGrey = RGB(128, 128, 128);

// Selects a GDI object into a context for one scope, then selects back the
// object it replaced.
class CSelection {
public:
    CSelection(CDC* pDC, CGdiObject* pObject) : m_pDC(pDC), m_hOld(NULL) {
        CGdiObject* pOld = pDC->SelectObject(pObject);
        if (pOld != NULL) m_hOld = pOld->m_hObject;
    }
    ~CSelection() {
        if (m_hOld != NULL) m_pDC->SelectObject(CGdiObject::FromHandle(m_hOld));
    }
    CSelection(const CSelection&) = delete;
    CSelection& operator=(const CSelection&) = delete;

private:
    CDC* m_pDC;
    HGDIOBJ m_hOld;
};

// The three fonts of the frame, all from the stock GUI font's description.
struct FrameFonts {
    CFont label;    // tick labels, legend, read-out; also what the labels are measured in
    CFont title;    // X title, thin
    CFont rotated;  // Y title, thin, running upward
};

void MakeFrameFonts(int nHeight, FrameFonts& fonts) {
    LOGFONTA lf = {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    lf.lfHeight = nHeight;
    lf.lfWeight = FW_NORMAL;
    fonts.label.CreateFontIndirect(&lf);
    lf.lfWeight = FW_THIN;
    fonts.title.CreateFontIndirect(&lf);
    lf.lfEscapement = 900;
    fonts.rotated.CreateFontIndirect(&lf);
}

// The label size: a run of nines as long as the longer of the Y ends in the
// shortest general form, plus three, measured in the selected font.
SIZE MeasureLabelSize(CDC* pDC, float fYMin, float fYMax) {
    char szMin[64], szMax[64];
    const int nMin = std::snprintf(szMin, sizeof(szMin), "%.G", static_cast<double>(fYMin));
    const int nMax = std::snprintf(szMax, sizeof(szMax), "%.G", static_cast<double>(fYMax));
    const std::string nines(static_cast<size_t>(std::max({nMin, nMax, 0})) + 3, '9');
    return pDC->GetTextExtent(nines.c_str(), static_cast<int>(nines.size()));
}

int LongestName(const std::vector<CSeries>& series) {
    int nLongest = 0;
    for (const CSeries& s : series) nLongest = std::max(nLongest, s.m_strName.GetLength());
    return nLongest;
}

// The printf format of an axis' tick labels: fixed point with that many decimals.
CString TickFormat(UINT nDecimals) {
    CString format;
    format.Format("%%.%uf", std::min(nDecimals, CPlotter::kMaxDecimals));
    return format;
}

// The value step between grid lines, kept as a 32-bit float as the labels show it.
float ValueStep(float fMin, float fMax, int nDivisions) {
    return static_cast<float>((static_cast<double>(fMax) - fMin) / nDivisions);
}

void TextAt(CDC* pDC, int x, int y, LPCSTR pszFormat, double dValue) {
    CString text;
    text.Format(pszFormat, dValue);
    pDC->TextOut(x, y, text);
}

void EdgeAround(CDC* pDC, RECT rc, UINT nEdge) { pDC->DrawEdge(&rc, nEdge, BF_RECT); }

void LineBetween(CDC* pDC, int x1, int y1, int x2, int y2) {
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// A closed outline through the four corners, drawn with the selected pen.
void Outline(CDC* pDC, int left, int top, int right, int bottom) {
    pDC->MoveTo(left, top);
    pDC->LineTo(right, top);
    pDC->LineTo(right, bottom);
    pDC->LineTo(left, bottom);
    pDC->LineTo(left, top);
}

// The current series, when there is one and the index names a point of it.
const CSeries* SeriesWithPoint(const std::vector<CSeries>& series, int nSeries, int nPoint) {
    if (nSeries < 0 || static_cast<size_t>(nSeries) >= series.size()) return NULL;
    const CSeries& s = series[static_cast<size_t>(nSeries)];
    if (nPoint < 0 || static_cast<UINT>(nPoint) >= s.m_nCount) return NULL;
    return &s;
}

// The read-out of the current point; with an anchor point of the same series
// also the distance to it. An anchor that names no point of the current
// series (taken on another series, or right of its last point) gives the
// plain form.
CString ReadoutText(const CSeries& s, int nPoint, int nAnchor) {
    const PlotPoint& pt = s.m_pPoints[nPoint];
    CString text;
    if (nAnchor < 0 || static_cast<UINT>(nAnchor) >= s.m_nCount) {
        text.Format("X: %0.3f   Y: %0.3f   [%ld]", static_cast<double>(pt.x), static_cast<double>(pt.y),
                    static_cast<long>(nPoint));
    } else {
        const PlotPoint& anchor = s.m_pPoints[nAnchor];
        text.Format("X: %0.3f   Y: %0.3f   W: %0.3f   H: %0.3f   [%ld]", static_cast<double>(pt.x),
                    static_cast<double>(pt.y), std::fabs(static_cast<double>(pt.x) - anchor.x),
                    std::fabs(static_cast<double>(pt.y) - anchor.y), static_cast<long>(nPoint));
    }
    return text;
}

void DrawPolyline(CDC* pDC, COLORREF crColour, const POINT* pPoints, UINT nCount) {
    CPen pen(PS_SOLID, 1, crColour);
    CSelection selection(pDC, &pen);
    pDC->Polyline(pPoints, static_cast<int>(std::min<UINT>(nCount, INT_MAX)));
}

// Right edge of bar i: where the next bar starts; the last bar is as wide as
// the gap before it, or one pixel when it is the only one.
long long BarRight(const CSeries& s, UINT i) {
    const POINT* px = s.m_pPixels;
    if (i + 1 < s.m_nCount) return px[i + 1].x;
    if (i == 0) return px[i].x + 1LL;
    return px[i].x + (static_cast<long long>(px[i].x) - px[i - 1].x);
}

// Bars stand on the plot's bottom edge and leave its leftmost column, where
// the frame line lies, uncovered. A bar whose right edge lies left of its
// left (points out of order, or one left of the range) is not drawn.
void DrawBars(CDC* pDC, const CSeries& s, const RECT& rcPlot) {
    const COLORREF crOldBack = pDC->GetBkColor();
    for (UINT i = 0; i < s.m_nCount; ++i) {
        const int left = std::max<int>(s.m_pPixels[i].x, rcPlot.left + 1);
        const long long right = BarRight(s, i);
        if (right < left) continue;
        const RECT bar = {left, s.m_pPixels[i].y, ClampToPixel(static_cast<double>(right)), rcPlot.bottom};
        pDC->FillSolidRect(&bar, s.m_crColour);
    }
    pDC->SetBkColor(crOldBack);
}

void DrawPadlock(CDC* pDC, const RECT& box, bool bHot, bool bPressed, bool bLocked) {
    if (bHot) EdgeAround(pDC, box, bPressed ? BDR_SUNKENINNER : BDR_RAISEDOUTER);
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    pDC->FillSolidRect(cx - 5, cy - 2, 11, 9, kBlack);
    pDC->SetBkColor(::GetSysColor(COLOR_WINDOW));
    // The shackle: both legs reach into the body when locked; when open the
    // right leg stops above the body.
    pDC->MoveTo(cx - 4, cy);
    pDC->LineTo(cx - 2, cy - 7);
    pDC->LineTo(cx + 2, cy - 7);
    pDC->LineTo(cx + 4, bLocked ? cy : cy - 6);
}

void StoreFrameBoxes(CPlotter& plotter, const FrameLayout& layout) {
    plotter.m_rcXMinLabel = layout.rcXMinLabel;
    plotter.m_rcXMaxLabel = layout.rcXMaxLabel;
    plotter.m_rcYMinLabel = layout.rcYMinLabel;
    plotter.m_rcYMaxLabel = layout.rcYMaxLabel;
    plotter.m_rcLockX = layout.rcLockX;
    plotter.m_rcLockY = layout.rcLockY;
    // With fewer than two series the legend box keeps what an earlier paint stored.
    if (layout.bLegend) plotter.m_rcLegend = layout.rcLegend;
}

void DrawAxisTitles(CDC* pDC, const FrameLayout& layout, FrameFonts& fonts, const CString& xTitle,
                    const CString& yTitle) {
    const RECT& d = layout.rcInner;
    const RECT& p = layout.rcPlot;
    pDC->SetTextAlign(TA_BOTTOM | TA_CENTER);
    {
        // The bottom of the rotated cell faces right: the title reads upward.
        CSelection font(pDC, &fonts.rotated);
        pDC->TextOut(d.left + layout.nTitleStrip, (p.top + p.bottom) / 2, yTitle);
    }
    CSelection font(pDC, &fonts.title);
    pDC->TextOut((p.left + p.right) / 2, d.bottom, xTitle);
}

// Labels from X min onward, right-aligned on their grid lines, over the X
// label row; with the pen for the grid selected.
void DrawXTicks(CDC* pDC, const CPlotter& plotter, const FrameLayout& layout, BOOL bPrinting) {
    const RECT& p = layout.rcPlot;
    const TickScale& ticks = layout.xTicks;
    const CString format = TickFormat(plotter.m_nXDecimals);
    const float fStep = ValueStep(plotter.m_fXMin, plotter.m_fXMax, ticks.nDivisions);
    pDC->SetTextAlign(TA_BOTTOM | TA_RIGHT);
    for (long long i = 0; i <= ticks.nDivisions; ++i) {
        const int x = ticks.At(i);
        TextAt(pDC, x, layout.rcLabel.bottom, format, plotter.m_fXMin + static_cast<double>(i) * fStep);
        LineBetween(pDC, x, p.top, x, p.bottom);
    }
    if (bPrinting) return;
    if (plotter.m_nHover & HOVER_XMIN) EdgeAround(pDC, plotter.m_rcXMinLabel, BDR_RAISEDOUTER);
    if (plotter.m_nHover & HOVER_XMAX) EdgeAround(pDC, plotter.m_rcXMaxLabel, BDR_RAISEDOUTER);
}

// Labels from Y min upward, their bottoms on their grid lines, right-aligned
// on the Y label column; returns the top line's y.
int DrawYTicks(CDC* pDC, const CPlotter& plotter, const FrameLayout& layout, BOOL bPrinting) {
    const RECT& p = layout.rcPlot;
    const TickScale& ticks = layout.yTicks;
    const CString format = TickFormat(plotter.m_nYDecimals);
    const float fStep = ValueStep(plotter.m_fYMin, plotter.m_fYMax, ticks.nDivisions);
    pDC->SetTextAlign(TA_BOTTOM | TA_RIGHT);
    int y = 0;
    for (long long j = 0; j <= ticks.nDivisions; ++j) {
        y = ticks.At(j);
        TextAt(pDC, layout.rcLabel.right, y, format, plotter.m_fYMin + static_cast<double>(j) * fStep);
        LineBetween(pDC, p.left, y, p.right, y);
    }
    if (!bPrinting) {
        if (plotter.m_nHover & HOVER_YMIN) EdgeAround(pDC, plotter.m_rcYMinLabel, BDR_RAISEDOUTER);
        if (plotter.m_nHover & HOVER_YMAX) EdgeAround(pDC, plotter.m_rcYMaxLabel, BDR_RAISEDOUTER);
    }
    return y;
}

// Left-aligned on the row above the plot, on screen and on paper alike.
void DrawReadout(CDC* pDC, const CPlotter& plotter, const RECT& rcPlot) {
    const CSeries* pSeries = SeriesWithPoint(plotter.m_series, plotter.m_nCurSeries, plotter.m_nCurPoint);
    if (pSeries == NULL) return;
    pDC->SetTextAlign(TA_BOTTOM);
    pDC->TextOut(rcPlot.left + 50, rcPlot.top - 1, ReadoutText(*pSeries, plotter.m_nCurPoint, plotter.m_nAnchorPoint));
}

}  // namespace

RECT CPlotter::DrawFrame(CDC* pDC, RECT rcClient, int nFontHeight, BOOL bPrinting) {
    FrameFonts fonts;
    MakeFrameFonts(nFontHeight, fonts);
    CPen gridPen(PS_SOLID, 1, kGridGrey);
    CPen framePen(PS_SOLID, 1, kBlack);

    CSelection labelFont(pDC, &fonts.label);
    const FrameMetrics metrics = {rcClient,  nFontHeight, MeasureLabelSize(pDC, m_fYMin, m_fYMax),
                                  m_nXTicks, m_nYTicks,   m_series.size(),
                                  LongestName(m_series)};
    const FrameLayout layout = LayoutFrame(metrics);
    StoreFrameBoxes(*this, layout);

    pDC->FillSolidRect(&rcClient, m_crBack);
    if (!bPrinting) EdgeAround(pDC, rcClient, EDGE_SUNKEN);
    const RECT& p = layout.rcPlot;
    // Too small for a plot: the background alone, the boxes stay stored.
    if (p.left >= p.right) return p;

    DrawAxisTitles(pDC, layout, fonts, m_strXTitle, m_strYTitle);
    int yTop;
    {
        CSelection grid(pDC, &gridPen);
        DrawXTicks(pDC, *this, layout, bPrinting);
        yTop = DrawYTicks(pDC, *this, layout, bPrinting);
    }
    CSelection frame(pDC, &framePen);
    // The top edge lies on the top grid line, which the truncation of the
    // tick positions can put one pixel above the plot's top.
    Outline(pDC, p.left, yTop, p.right, p.bottom);
    if (m_bLockToggles) DrawLockIcons(pDC, bPrinting);
    if (layout.bLegend) DrawLegend(pDC, &metrics.labelSize, bPrinting);
    DrawReadout(pDC, *this, p);
    return p;
}

// Every cached point of every curve, as on paper; the screen draws the same
// pixels from fewer points (PaintClient).
void CPlotter::DrawPlot(CDC* pDC, RECT rcPlot, BOOL bPrinting) {
    // A printed page maps every curve into its own rectangle: the caches are
    // stale before it for the page and after it for the screen.
    for (size_t j = 0; j < m_series.size(); ++j) {
        if (bPrinting) m_series[j].m_bDirty = true;
        DrawSeries(pDC, static_cast<int>(j), &rcPlot);
        if (bPrinting) m_series[j].m_bDirty = true;
    }
    if (!bPrinting) DrawOverlay(pDC, rcPlot);
}

// The band while the left button is down, else the crosshair on the current
// point. The clip that the series narrowed still holds: both are cut at the
// plot; with no series the band is drawn whole.
void CPlotter::DrawOverlay(CDC* pDC, const RECT& rcPlot) {
    CPen dotPen(PS_DOT, 1, kBlack);
    CSelection pen(pDC, &dotPen);
    if (m_bDragging) {
        Outline(pDC, m_rcBand.left, m_rcBand.top, m_rcBand.right, m_rcBand.bottom);
        return;
    }
    const CSeries* pSeries = SeriesWithPoint(m_series, m_nCurSeries, m_nCurPoint);
    if (pSeries == NULL) return;
    const POINT& px = pSeries->m_pPixels[m_nCurPoint];
    LineBetween(pDC, rcPlot.left, px.y, rcPlot.right, px.y);
    LineBetween(pDC, px.x, rcPlot.top, px.x, rcPlot.bottom);
}

// The clip narrowed here stays for the rest of the drawing; the caller's
// RestoreDC undoes it.
void CPlotter::DrawSeries(CDC* pDC, int nSeries, const RECT* pPlot) {
    CSeries& s = m_series[static_cast<size_t>(nSeries)];
    pDC->IntersectClipRect(pPlot);
    RemapIfDirty(s, *pPlot);
    DrawCurve(pDC, s, *pPlot, true);
}

// Maps every point into the plot rectangle; each remap gets a number of its
// own, by which the screen's path and kept picture tell this cache from the
// last.
void CPlotter::RemapIfDirty(CSeries& s, const RECT& rcPlot) {
    if (!s.m_bDirty) return;
    const CAxisMap xMap(m_fXMin, m_fXMax, rcPlot.right - rcPlot.left);
    const CAxisMap yMap(m_fYMin, m_fYMax, rcPlot.bottom - rcPlot.top);
    for (UINT i = 0; i < s.m_nCount; ++i) {
        s.m_pPixels[i].x = ClampToPixel(rcPlot.left + xMap.Offset(s.m_pPoints[i].x));
        s.m_pPixels[i].y = ClampToPixel(rcPlot.bottom - yMap.Offset(s.m_pPoints[i].y));
    }
    s.m_nMapping = ++m_nMappings;
    s.m_bDirty = false;
}

// A polyline through the whole cache, or through the reduced path that paints
// the same pixels when there is one; bars always from the whole cache.
void CPlotter::DrawCurve(CDC* pDC, const CSeries& s, const RECT& rcPlot, bool bWholeCache) {
    if (s.m_nStyle == 0) {
        if (bWholeCache || !s.m_pPath)
            DrawPolyline(pDC, s.m_crColour, s.m_pPixels, s.m_nCount);
        else
            DrawPolyline(pDC, s.m_crColour, s.m_pPath.get(), s.m_nPathCount);
    }
    if (s.m_nStyle == 1) DrawBars(pDC, s, rcPlot);
}

// One row per series: a colour swatch and the name on a window-coloured cell;
// the current entry sunken, a hot other entry raised, on screen only.
void CPlotter::DrawLegend(CDC* pDC, const SIZE* pLabelSize, BOOL bPrinting) {
    const int h = pLabelSize->cy;
    const RECT& l = m_rcLegend;
    pDC->SetTextAlign(TA_LEFT | TA_BOTTOM);
    for (size_t i = 0; i < m_series.size(); ++i) {
        CSeries& s = m_series[i];
        const int t = l.top + static_cast<int>(i) * (h + 4);
        s.m_rcLegendEntry = RECT{l.left, t, l.right, t + h + 3};
        const RECT swatch = {l.left + 4, t + 4, l.left + h, t + h - 1};
        pDC->FillSolidRect(&swatch, s.m_crColour);
        pDC->SetBkColor(::GetSysColor(COLOR_WINDOW));
        pDC->TextOut(l.left + h + 4, t + h + 2, s.m_strName);
        if (bPrinting) continue;
        const int n = static_cast<int>(i);
        if (n == m_nCurSeries) {
            EdgeAround(pDC, s.m_rcLegendEntry, BDR_SUNKENINNER);
        } else if (n == m_nHotSeries && (m_nHover & HOVER_LEGEND)) {
            EdgeAround(pDC, s.m_rcLegendEntry, BDR_RAISEDOUTER);
        }
    }
}

// Drawn with the caller's pen, which draws the shackles.
void CPlotter::DrawLockIcons(CDC* pDC, BOOL bPrinting) {
    DrawPadlock(pDC, m_rcLockX, !bPrinting && (m_nHover & HOVER_LOCKX), m_bDragging, m_bLockX);
    DrawPadlock(pDC, m_rcLockY, !bPrinting && (m_nHover & HOVER_LOCKY), m_bDragging, m_bLockY);
}

void CPlotter::Print() {
    CPrintDialog dlg(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_DISABLEPRINTTOFILE, this);
    if (dlg.DoModal() != IDOK || dlg.m_pd.hDC == NULL) return;
    // The context that the dialog returned is ours: deleted with this CDC.
    CDC dc;
    dc.Attach(dlg.m_pd.hDC);
    const CString docName = m_strTitle.IsEmpty() ? CString("_") : m_strTitle;
    DOCINFOA info = {};
    info.cbSize = sizeof(info);
    info.lpszDocName = docName;
    if (dc.StartDoc(&info) < 0) {
        dc.AbortDoc();
        AfxMessageBox("Cannot Start Print Job.", MB_OK);
        return;
    }
    dc.StartPage();
    // One page over the printable area in device pixels, without the
    // screen's decorations; the plot is drawn whatever its width.
    const int nPageWidth = dc.GetDeviceCaps(HORZRES);
    const int nPageHeight = dc.GetDeviceCaps(VERTRES);
    dc.SaveDC();
    const RECT rcPlot = DrawFrame(&dc, RECT{0, 0, nPageWidth, nPageHeight}, PrintedFontHeight(nPageHeight), TRUE);
    DrawPlot(&dc, rcPlot, TRUE);
    dc.RestoreDC(-1);
    dc.EndPage();
    dc.EndDoc();
}
