/*
 * Holds the chart's state: the series list, axis limits, locks, zoom history and notifications to
 * the parent. A change that moves curves on screen marks the series' pixel caches dirty, and an
 * invalidation then lets the next paint rebuild them; changes to names or locks only invalidate.
 * Notifications are sent synchronously, so the parent's handler can call back into the chart
 * before the setter returns, and state is therefore stored before they go out.
 */
#include "Plotter.h"

#include <cmath>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const float kDefaultXMax = 100.0f;
const float kDefaultYMax = 65.535f;

}  // namespace

BEGIN_MESSAGE_MAP(CPlotter, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_MBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_SIZE()
END_MESSAGE_MAP()

// ---- Construction and the window ----

CPlotter::CPlotter()
    : m_crBack(kWhite),
      m_nXTicks(10),
      m_nYTicks(10),
      m_nXDecimals(4),
      m_nYDecimals(4),
      m_fXMin(0.0f),
      m_fXMax(kDefaultXMax),
      m_fYMin(0.0f),
      m_fYMax(kDefaultYMax),
      m_zoom(),
      m_nZoom(0),
      m_nCurPoint(-1),
      m_nHover(0),
      m_nCurSeries(-1),
      m_nHotSeries(-1),
      m_bDragging(false),
      m_bDragInPlot(false),
      m_bLockX(false),
      m_bLockY(false),
      m_bLockToggles(false),
      m_bZoomEnabled(true),
      m_rcBand(),
      m_rcXMinLabel(),
      m_rcXMaxLabel(),
      m_rcYMinLabel(),
      m_rcYMaxLabel(),
      m_rcLockX(),
      m_rcLockY(),
      m_rcLegend(),
      m_rcPlot(),
      m_nAnchorPoint(-1),
      m_nClickPoint(-1) {
    // Two equal entries: a first zoom out restores the defaults and leaves
    // the history at its base.
    ResetZoom();
    PushZoom(CurrentRanges());
}

CPlotter::~CPlotter() {
    RemoveAllSeries();
}

BOOL CPlotter::Create(const RECT& rect, DWORD dwStyle, CWnd* pParentWnd, UINT nID) {
    // This is the owner the button callbacks are called on; notifications look up the window's
    // parent afresh instead.
    m_pParent = pParentWnd;
    if (!CWnd::Create(NULL, "Plotter", dwStyle, rect, pParentWnd, nID, NULL))
        return FALSE;
    const RECT rcEdit = {0, 0, 1, 1};
    // Created without WS_VISIBLE, so the editor stays hidden, and its one-pixel box is just a
    // placeholder.
    m_edit.Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT, rcEdit, this, IDC_PLOT_EDIT);
    return TRUE;
}

// Without a window there is nothing to repaint; the values count from the
// first paint on.
void CPlotter::InvalidateAll() {
    if (m_hWnd)
        InvalidateRect(NULL, TRUE);
}

void CPlotter::MarkAllDirty() {
    for (CSeries& series : m_series)
        series.m_bDirty = true;
}

bool CPlotter::HasCurrentSeries() const {
    return m_nCurSeries >= 0 && m_nCurSeries < GetSeriesCount();
}

// ---- Series list ----

int CPlotter::GetSeriesCount() const {
    return static_cast<int>(m_series.size());
}

// The new series becomes the current one, and an unlocked axis grows to take it in. A locked axis
// keeps its limits, so points beyond them do not change the scale.
int CPlotter::AddSeries(LPCTSTR name, COLORREF colour, int style, const PlotPoint* points, UINT count) {
    m_series.push_back(CSeries(name, colour, style, points, count));
    m_nCurSeries = GetSeriesCount() - 1;
    const CSeries& added = m_series.back();
    if (!m_bLockX) {
        WidenRange(m_fXMin, m_fXMax, added.m_fMinX, added.m_fMaxX);
        MarkAllDirty();
    }
    if (!m_bLockY) {
        WidenRange(m_fYMin, m_fYMax, added.m_fMinY, added.m_fMaxY);
        MarkAllDirty();
    }
    InvalidateAll();
    // The handler may change m_series, which would leave the reference added dangling, so it is
    // not used from here on.
    NotifySeriesChanged();
    // The parent's handler of the notification may have moved the current series.
    return m_nCurSeries;
}

// Limits only move outwards: 0 to 100 with a series from 20 to 150 becomes 0 to 150. A NaN bound
// fails both comparisons and changes nothing.
void CPlotter::WidenRange(float& lo, float& hi, float seriesLo, float seriesHi) {
    if (seriesLo < lo)
        lo = seriesLo;
    if (seriesHi > hi)
        hi = seriesHi;
}

bool CPlotter::RemoveSeries(int index) {
    if (index < 0 || index >= GetSeriesCount())
        return false;
    m_series.erase(m_series.begin() + index);
    // Removing at or before the current index shifts it down by one. With current 2, removing 0
    // gives 1, still the same series; with current 0, removing 0 gives -1, which becomes 0 again
    // if a series is left. Removing a later series needs neither a shift nor a notification.
    if (m_nCurSeries >= index) {
        const int nLeft = GetSeriesCount();
        --m_nCurSeries;
        if (m_nCurSeries > nLeft - 1)
            m_nCurSeries = nLeft - 1;
        if (m_nCurSeries < 0)
            m_nCurSeries = nLeft > 0 ? 0 : -1;
        NotifySeriesChanged();
    }
    InvalidateAll();
    return true;
}

// The axis limits and the zoom history stay as they are, and no notification is sent.
void CPlotter::RemoveAllSeries() {
    m_series.clear();
    InvalidateAll();
    m_nCurSeries = -1;
}

void CPlotter::SelectFirstSeries() {
    if (!m_series.empty())
        m_nCurSeries = 0;
}

void CPlotter::Refresh() {
    MarkAllDirty();
    if (!m_hWnd)
        return;
    InvalidateRect(NULL, TRUE);
    // RDW_UPDATENOW makes the paint happen before this call returns, instead of when the message
    // queue runs dry.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CPlotter::OnSize(UINT, int, int) {
    Default();
    // Cached pixels were computed for the old plot size, so a resize makes them stale.
    Refresh();
}

// The paint handler fills the whole control itself.
BOOL CPlotter::OnEraseBkgnd(CDC*) {
    return TRUE;
}

// ---- Settings ----

void CPlotter::SetSeriesName(int index, LPCTSTR name) {
    if (index < 0 || index >= GetSeriesCount())
        return;
    // The name has no part in the pixel positions, so the caches stay valid and a repaint is
    // enough.
    m_series[index].m_strName = name;
    InvalidateAll();
}

// One end of an axis range: refused under the axis lock unless forced; a
// value already stored or not a number changes nothing.
bool CPlotter::SetRangeEnd(float& end, bool locked, float value, bool force) {
    if (locked && !force)
        return false;
    // Returning true here leaves false to mean one thing, a refusal by the lock. The equality test
    // also ends the recursion when a notification handler sets the same value again.
    if (value == end || std::isnan(value))
        return true;
    end = value;
    // Stored and marked before the notification, so a handler that reads the limit or forces a
    // paint gets the new one.
    MarkAllDirty();
    NotifyRangeChanged();
    InvalidateAll();
    return true;
}

bool CPlotter::SetXMin(float value, bool force) {
    return SetRangeEnd(m_fXMin, m_bLockX, value, force);
}

bool CPlotter::SetXMax(float value, bool force) {
    return SetRangeEnd(m_fXMax, m_bLockX, value, force);
}

bool CPlotter::SetYMin(float value, bool force) {
    return SetRangeEnd(m_fYMin, m_bLockY, value, force);
}

bool CPlotter::SetYMax(float value, bool force) {
    return SetRangeEnd(m_fYMax, m_bLockY, value, force);
}

// A lock guards later changes and moves no curve, so the caches are left alone; the result is true
// whether or not the state changed.
bool CPlotter::SetLock(bool& locked, bool lock) {
    if (locked != lock) {
        locked = lock;
        InvalidateAll();
    }
    return true;
}

bool CPlotter::SetLockX(bool lock) {
    return SetLock(m_bLockX, lock);
}

bool CPlotter::SetLockY(bool lock) {
    return SetLock(m_bLockY, lock);
}

void CPlotter::SetXTitle(LPCTSTR title) { m_strXTitle = title; }
void CPlotter::SetYTitle(LPCTSTR title) { m_strYTitle = title; }
void CPlotter::SetXDecimals(UINT n) { m_nXDecimals = n; }
void CPlotter::SetXTicks(int n) { m_nXTicks = n; }
void CPlotter::SetYDecimals(UINT n) { m_nYDecimals = n; }
void CPlotter::SetYTicks(int n) { m_nYTicks = n; }
void CPlotter::EnableLockToggles(bool enable) { m_bLockToggles = enable; }
void CPlotter::SetBackColor(COLORREF colour) { m_crBack = colour; }
void CPlotter::SetTitle(LPCTSTR title) { m_strTitle = title; }
void CPlotter::SetMButtonCallback(PlotCallback fn) { m_pfnMButtonUp = fn; }
void CPlotter::SetRButtonCallback(PlotCallback fn) { m_pfnRButtonUp = fn; }
void CPlotter::EnableZoom(bool enable) { m_bZoomEnabled = enable; }

// ---- Zoom history ----

ZoomRect CPlotter::CurrentRanges() const {
    return ZoomRect{m_fXMin, m_fYMax, m_fXMax, m_fYMin};
}

// Only stores the limits, without regard to the locks: marking the caches dirty, notifying and
// repainting are left to the caller.
void CPlotter::ApplyRanges(const ZoomRect& r) {
    m_fXMin = r.left;
    m_fYMax = r.top;
    m_fXMax = r.right;
    m_fYMin = r.bottom;
}

// The ranges in force now become the base entry, the one that repeated zooming out ends at.
void CPlotter::ResetZoom() {
    for (ZoomRect& entry : m_zoom)
        entry = ZoomRect{0.0f, 0.0f, 0.0f, 0.0f};
    m_nZoom = 0;
    m_zoom[0] = CurrentRanges();
}

// A full history drops its oldest entry, so it always keeps the latest fifty.
void CPlotter::PushZoom(const ZoomRect& r) {
    const int nLast = kZoomDepth - 1;
    // At index 49 the entries move down one place, entry 0 is overwritten and the index steps back
    // to 48, so that the increment below stores the new entry at 49 again.
    if (m_nZoom == nLast) {
        for (int i = 1; i <= nLast; ++i)
            m_zoom[i - 1] = m_zoom[i];
        m_nZoom = nLast - 1;
    }
    m_zoom[++m_nZoom] = r;
}

// The base entry is never removed: popping at the base gives it again.
ZoomRect CPlotter::PopZoom() {
    // Right after construction the index is 1: the first pop returns entry 1 and moves to 0, and
    // later ones return entry 0 without moving.
    const ZoomRect r = m_zoom[m_nZoom];
    if (m_nZoom > 0)
        --m_nZoom;
    return r;
}

// ---- Notifications ----

// Goes to the parent in the window hierarchy at this moment, which need not
// be the object the callbacks are called on.
void CPlotter::SendNotification(UINT code) {
    // The constructor and setters may run before the window exists; there is no parent to tell
    // then.
    if (!m_hWnd)
        return;
    CWnd* pParent = GetParent();
    if (!pParent)
        return;
    NMHDR header;
    header.hwndFrom = m_hWnd;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    header.code = code;
    // SendMessage returns after the handler has finished, so the header can live on the stack; a
    // handler must not keep its address.
    pParent->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

void CPlotter::NotifySeriesChanged() { SendNotification(PLN_SERIESCHANGED); }
void CPlotter::NotifyRangeChanged() { SendNotification(PLN_RANGECHANGED); }
void CPlotter::NotifyPointChanged() { SendNotification(PLN_POINTCHANGED); }
