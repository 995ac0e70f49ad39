// The section boxes of the main dialog and the "*" button.
#include <algorithm>
#include <cstring>

#include "ZolvaneDlg.h"
#include "resource.h"

void CZolvaneDlg::OnCheckSection(int nSection) {
    UpdateData(TRUE);
    // A section without raw data has nothing to show: its box cannot be ticked.
    if (g_bSectionEmpty[nSection]) {
        m_bCheck[nSection] = FALSE;
        UpdateData(FALSE);
        return;
    }
    ShowSection(nSection + 1, m_bCheck[nSection]);
}

// Rebuilds the chart from the slot tables: every section in slot order, its
// own curve when shown, else the flat line.
void CZolvaneDlg::ShowSection(int nSectionNo, BOOL bChecked) {
    const int nSection = nSectionNo - 1;
    g_bSectionShown[nSection] = bChecked && !g_bSectionEmpty[nSection] ? 1 : 0;
    RemoveAllChartSeries();
    const CurveKind& kind = CurveKindOf(m_nMode);
    for (int i = 0; i < g_nSections; ++i) {
        const PlotPoint* pPoints = g_bSectionShown[i] ? kind.Curve(i) : kind.pFlat;
        m_plot.AddSeries(g_szSectionLabel[i], g_crSection[i], 0, pPoints, kind.nPoints);
    }
    m_plot.Refresh();
}

// Takes every curve off the chart; the slots keep their curves, so a tick
// brings a section back.
void CZolvaneDlg::OnClearAll() {
    std::fill(std::begin(m_bCheck), std::end(m_bCheck), FALSE);
    UpdateData(FALSE);
    RemoveAllChartSeries();
    std::memset(g_bSectionShown, 0, sizeof(g_bSectionShown));
}

void CZolvaneDlg::CheckSectionBox(int nSection) {
    if (nSection >= kSectionSlots) return;
    GetDlgItem(IDC_CHECK01 + nSection)->SendMessage(BM_SETCHECK, BST_CHECKED, 0);
}

void CZolvaneDlg::EnableSectionBox(int nSection) {
    if (nSection >= kSectionSlots) return;
    GetDlgItem(IDC_CHECK01 + nSection)->EnableWindow(TRUE);
}

void CZolvaneDlg::DisableSectionBoxes() {
    for (int i = 0; i < kSectionSlots; ++i) GetDlgItem(IDC_CHECK01 + i)->EnableWindow(FALSE);
}
