#include "Plotter.h"

#include <algorithm>
#include <cstdlib>

// The chart never captures the mouse and reads no modifier keys: only the
// messages that reach its own window drive the hover state and the left-button
// gesture, and each handler ends with the default handling.

// ---- Points under the cursor ----

// The first point, in array order, whose pixel lies at or right of x; the
// point count when there is none. Only called with a valid current series.
int CPlotter::PointIndexAt(int x) const {
    const CSeries& series = m_series[m_nCurSeries];
    for (UINT i = 0; i < series.m_nCount; ++i) {
        if (series.m_pPixels[i].x >= x)
            return static_cast<int>(i);
    }
    return static_cast<int>(series.m_nCount);
}

int CPlotter::PointIndexUnder(CPoint point) const {
    if (!::PtInRect(&m_rcPlot, point) || !HasCurrentSeries())
        return -1;
    return PointIndexAt(point.x);
}

// ---- Hover ----

// The label and padlock bits at point. The X-min box is not tested while the
// left button is down, so a press there that moves does not open the editor.
UINT CPlotter::BoxBitsAt(CPoint point) const {
    UINT mask = 0;
    if (!m_bDragging && ::PtInRect(&m_rcXMinLabel, point))
        mask |= HOVER_XMIN;
    if (::PtInRect(&m_rcXMaxLabel, point))
        mask |= HOVER_XMAX;
    if (::PtInRect(&m_rcYMinLabel, point))
        mask |= HOVER_YMIN;
    if (::PtInRect(&m_rcYMaxLabel, point))
        mask |= HOVER_YMAX;
    else if (::PtInRect(&m_rcLockX, point))
        mask |= HOVER_LOCKX;
    else if (::PtInRect(&m_rcLockY, point))
        mask |= HOVER_LOCKY;
    return mask;
}

// The lowest-indexed series whose legend entry holds point, or -1.
int CPlotter::LegendEntryAt(CPoint point) const {
    for (int i = 0; i < GetSeriesCount(); ++i) {
        if (::PtInRect(&m_series[i].m_rcLegendEntry, point))
            return i;
    }
    return -1;
}

void CPlotter::OnMouseMove(UINT, CPoint point) {
    if (m_bDragging) {
        if (::PtInRect(&m_rcPlot, point))
            m_bDragInPlot = true;
        m_rcBand.right = point.x;
        m_rcBand.bottom = point.y;
        InvalidateAll();
    }
    UINT mask = BoxBitsAt(point);
    const int nHot = LegendEntryAt(point);
    if (nHot >= 0)
        mask |= HOVER_LEGEND;
    // The plot bit never survives the move, so every move inside the plot
    // area ends in a repaint and the crosshair follows the cursor.
    if (::PtInRect(&m_rcPlot, point)) {
        m_nHover |= HOVER_PLOT;
        if (HasCurrentSeries()) {
            m_nCurPoint = PointIndexAt(point.x);
            NotifyPointChanged();
        }
    }
    if (mask != m_nHover || nHot != m_nHotSeries) {
        m_nHover = mask;
        m_nHotSeries = nHot;
        InvalidateAll();
    }
    Default();
}

// ---- Buttons ----

// Every press starts a gesture, wherever it lands. The band's second corner
// stays where the previous gesture left it until the first move.
void CPlotter::OnLButtonDown(UINT, CPoint point) {
    m_nAnchorPoint = PointIndexUnder(point);
    m_rcBand.left = point.x;
    m_rcBand.top = point.y;
    m_bDragging = true;
    if (m_nHotSeries >= 0 && (m_nHover & HOVER_LEGEND)) {
        if (m_nHotSeries != m_nCurSeries) {
            m_nCurSeries = m_nHotSeries;
            InvalidateAll();
            NotifySeriesChanged();
        }
    } else if (m_nHover & (HOVER_LOCKX | HOVER_LOCKY)) {
        InvalidateAll();  // the padlock is drawn pressed
    }
    Default();
}

void CPlotter::OnLButtonUp(UINT, CPoint point) {
    if (m_bDragging && m_bDragInPlot) {
        m_nClickPoint = PointIndexUnder(point);
        m_rcBand.right = point.x;
        m_rcBand.bottom = point.y;
        if (m_bZoomEnabled) {
            DragZoom(point);
            Refresh();
            NotifyRangeChanged();
        }
    }
    m_bDragging = false;
    m_nAnchorPoint = -1;
    m_nClickPoint = -1;
    m_bDragInPlot = false;
    ActOnClick();
    Default();
}

// What a left release does, from the hover bits of the last move rather than
// the release point.
void CPlotter::ActOnClick() {
    if ((m_nHover & HOVER_XMIN) && !m_bLockX)
        BeginEdit(m_rcXMinLabel, m_fXMin, m_nXDecimals);
    else if ((m_nHover & HOVER_XMAX) && !m_bLockX)
        BeginEdit(m_rcXMaxLabel, m_fXMax, m_nXDecimals);
    else if ((m_nHover & HOVER_YMIN) && !m_bLockY)
        BeginEdit(m_rcYMinLabel, m_fYMin, m_nYDecimals);
    else if ((m_nHover & HOVER_YMAX) && !m_bLockY)
        BeginEdit(m_rcYMaxLabel, m_fYMax, m_nYDecimals);
    else if ((m_nHover & HOVER_LOCKX) && m_bLockToggles)
        ToggleLock(m_bLockX);
    else if ((m_nHover & HOVER_LOCKY) && m_bLockToggles)
        ToggleLock(m_bLockY);
    else {
        CommitEdit();
        InvalidateAll();
    }
}

// A padlock click flips the lock directly: no range changes, nothing is sent.
void CPlotter::ToggleLock(bool& locked) {
    locked = !locked;
    InvalidateAll();
}

void CPlotter::OnMButtonUp(UINT, CPoint point) {
    if (m_pfnMButtonUp)
        CallBack(m_pfnMButtonUp, point);
    Default();
}

// Without a right-button callback a right release returns to the base of the
// zoom history; the entries above it stay until later pushes overwrite them.
void CPlotter::OnRButtonUp(UINT, CPoint point) {
    if (m_pfnRButtonUp) {
        CallBack(m_pfnRButtonUp, point);
    } else {
        m_nZoom = 0;
        ApplyRanges(m_zoom[0]);
        Refresh();
        NotifyRangeChanged();
    }
    Default();
}

// The callback may run a modal loop (printing), so nothing but the default
// handling follows it.
void CPlotter::CallBack(PlotCallback fn, CPoint point) {
    m_nClickPoint = PointIndexUnder(point);
    if (m_pParent)
        (m_pParent->*fn)(0, m_nClickPoint);
}

// ---- Drag zoom ----

// Released above the press: back out one step; level with or below: in to the
// points between press and release.
void CPlotter::DragZoom(CPoint release) {
    if (release.y < m_rcBand.top)
        ApplyRanges(PopZoom());
    else
        ZoomIn();
}

// An unlocked axis whose points are missing, or whose points give equal ends,
// keeps its range, so a zoom never leaves an axis without width.
void CPlotter::ZoomIn() {
    PushZoom(CurrentRanges());
    if (!HasCurrentSeries())
        return;
    const CSeries& series = m_series[m_nCurSeries];
    const int lo = std::min(m_nAnchorPoint, m_nClickPoint);
    const int hi = std::max(m_nAnchorPoint, m_nClickPoint);
    const int count = static_cast<int>(series.m_nCount);
    if (!m_bLockX && lo >= 0 && hi < count)
        NarrowTo(m_fXMin, m_fXMax, series.m_pPoints[lo].x, series.m_pPoints[hi].x);
    // Point hi, whose x becomes X max, is not among the points fitted in Y.
    if (!m_bLockY && lo >= 0 && lo < hi && hi <= count) {
        const PlotPoint* first = series.m_pPoints + lo;
        const PlotPoint* last = series.m_pPoints + hi;
        const auto byY = [](const PlotPoint& a, const PlotPoint& b) { return a.y < b.y; };
        const auto extremes = std::minmax_element(first, last, byY);
        NarrowTo(m_fYMin, m_fYMax, extremes.first->y, extremes.second->y);
    }
}

void CPlotter::NarrowTo(float& lo, float& hi, float newLo, float newHi) {
    if (newLo == newHi)
        return;
    lo = newLo;
    hi = newHi;
}

// ---- In-place range editor ----

// Shows the editor exactly over a label's box, holding the value with the
// label's decimals, all of it selected so that what the user types replaces
// it. An editor already shown elsewhere is moved and refilled; what was typed
// there is dropped.
// The selection is made once the editor has its place: selecting scrolls the
// text to bring the selection's end into view, and done while the editor is
// still one pixel wide (its size from creation, on the first opening) it
// scrolls the whole text out of view, where resizing leaves it.
void CPlotter::BeginEdit(const RECT& box, float value, UINT decimals) {
    const int nDecimals = static_cast<int>(std::min(decimals, kMaxDecimals));
    CString text;
    text.Format("%0.*f", nDecimals, static_cast<double>(value));
    m_edit.SetWindowText(text);
    m_edit.MoveWindow(box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
    m_edit.SetSel(0, -1);
    m_edit.ShowWindow(SW_SHOWNORMAL);
    m_edit.SetFocus();
}

// The editor does not remember which limit it edits: the label box that
// holds its centre now decides. Any number typed is taken as it is.
void CPlotter::CommitEdit() {
    if (!m_edit.IsWindowVisible())
        return;
    m_edit.ShowWindow(SW_HIDE);
    CString text;
    m_edit.GetWindowText(text);
    const float value = static_cast<float>(std::atof(text));
    RECT rc;
    m_edit.GetWindowRect(&rc);
    ScreenToClient(&rc);
    const POINT centre = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    if (float* pLimit = LimitUnder(centre)) {
        *pLimit = value;
        NotifyRangeChanged();
    }
    Refresh();
}

float* CPlotter::LimitUnder(POINT point) {
    if (::PtInRect(&m_rcXMinLabel, point))
        return &m_fXMin;
    if (::PtInRect(&m_rcXMaxLabel, point))
        return &m_fXMax;
    if (::PtInRect(&m_rcYMinLabel, point))
        return &m_fYMin;
    if (::PtInRect(&m_rcYMaxLabel, point))
        return &m_fYMax;
    return NULL;
}
