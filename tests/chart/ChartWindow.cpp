/*
 * Puts a chart inside a child owner window of a host, sends it mouse messages and records what
 * comes back to the owner. A notification is stored together with a snapshot of the chart before
 * the test's own handler runs. The constructor makes the owner alone, so CreateChart must succeed
 * before a message is sent or the paint state is asked for.
 */
#include "ChartWindow.h"

BOOL COwnerWnd::CreateIn(HWND hWndHost, const RECT& rc) {
    return Create(NULL, "owner", WS_CHILD | WS_VISIBLE, rc, CWnd::FromHandle(hWndHost), 1, NULL);
}

LRESULT COwnerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        // The snapshot is taken before m_onNotice, so changes that the handler makes to the chart
        // are not in it; without a chart it is all zeros.
        m_notices.push_back({pHeader->hwndFrom, pHeader->idFrom, pHeader->code, wParam,
                             m_pChart ? ViewOf(*m_pChart) : ChartView{}});
        if (m_onNotice) m_onNotice();
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

ChartView ViewOf(const CTestPlotter& chart) {
    return ChartView{chart.m_fXMin,          chart.m_fXMax,      chart.m_fYMin,     chart.m_fYMax,
                     chart.GetSeriesCount(), chart.m_nCurSeries, chart.m_nCurPoint, chart.m_nHover,
                     chart.m_nHotSeries,     chart.HasPendingPaint(), chart.m_nPaints};
}

bool CTestPlotter::HasPendingPaint() const {
    // With no rectangle and no erase, the query leaves the pending update as it is.
    return ::GetUpdateRect(m_hWnd, NULL, FALSE) != FALSE;
}

LRESULT CTestPlotter::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Counted before the base class paints, so a snapshot taken during the painting already
    // includes this paint.
    if (message == WM_PAINT)
        ++m_nPaints;
    return CPlotter::WindowProc(message, wParam, lParam);
}

ChartWindow::ChartWindow() {
    owner.CreateIn(host.Handle(), RECT{0, 0, kHostWidth, kHostHeight});
    owner.m_pChart = &chart;
}

bool ChartWindow::CreateChart(const RECT& rc) {
    return chart.Create(rc, WS_CHILD | WS_VISIBLE, &owner, kChartId) != FALSE;
}

void ChartWindow::Send(UINT message, int x, int y) {
    chart.SendMessage(message, 0, MAKELPARAM(x, y));
}

void ChartWindow::Click(int x, int y) {
    Move(x, y);
    Press(x, y);
    Release(x, y);
}

void ChartWindow::ForgetPaint() {
    ::ValidateRect(chart.m_hWnd, NULL);
}

bool ChartWindow::HasPendingPaint() const {
    return chart.HasPendingPaint();
}

COLORREF ChartWindow::ScreenPixel(int x, int y) const { return WindowPixel(chart.m_hWnd, x, y); }

std::vector<UINT> ChartWindow::Codes() const {
    std::vector<UINT> codes;
    for (const Notice& n : owner.m_notices)
        codes.push_back(n.code);
    return codes;
}
