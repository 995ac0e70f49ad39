#include "Plotter.h"

// STUB: replaced by the chart-core work.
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

CPlotter::CPlotter() {}
CPlotter::~CPlotter() {}
BOOL CPlotter::Create(const RECT& rect, DWORD dwStyle, CWnd* pParentWnd, UINT nID) {
    m_pParent = pParentWnd;
    return CWnd::Create(NULL, "Plotter", dwStyle, rect, pParentWnd, nID, NULL);
}
int CPlotter::GetSeriesCount() const { return 0; }
int CPlotter::AddSeries(LPCTSTR, COLORREF, int, const PlotPoint*, UINT) { return 0; }
bool CPlotter::RemoveSeries(int) { return false; }
void CPlotter::RemoveAllSeries() {}
void CPlotter::SelectFirstSeries() {}
void CPlotter::Refresh() {}
void CPlotter::SetSeriesName(int, LPCTSTR) {}
bool CPlotter::SetXMin(float, bool) { return true; }
bool CPlotter::SetXMax(float, bool) { return true; }
bool CPlotter::SetYMin(float, bool) { return true; }
bool CPlotter::SetYMax(float, bool) { return true; }
bool CPlotter::SetLockX(bool) { return true; }
bool CPlotter::SetLockY(bool) { return true; }
void CPlotter::SetXTitle(LPCTSTR) {}
void CPlotter::SetYTitle(LPCTSTR) {}
void CPlotter::SetXDecimals(UINT) {}
void CPlotter::SetXTicks(int) {}
void CPlotter::SetYDecimals(UINT) {}
void CPlotter::SetYTicks(int) {}
void CPlotter::EnableLockToggles(bool) {}
void CPlotter::SetBackColor(COLORREF) {}
void CPlotter::SetTitle(LPCTSTR) {}
void CPlotter::SetMButtonCallback(PlotCallback) {}
void CPlotter::SetRButtonCallback(PlotCallback) {}
void CPlotter::EnableZoom(bool) {}
void CPlotter::ResetZoom() {}
void CPlotter::PushZoom(const ZoomRect&) {}
ZoomRect CPlotter::PopZoom() { return ZoomRect{}; }
void CPlotter::NotifySeriesChanged() {}
void CPlotter::NotifyRangeChanged() {}
void CPlotter::NotifyPointChanged() {}
BOOL CPlotter::OnEraseBkgnd(CDC*) { return TRUE; }
void CPlotter::OnSize(UINT, int, int) { Default(); }
