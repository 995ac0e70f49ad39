/*
 * Prepares one PRINTDLGA, shows it, and frees its two global memory blocks on destruction.
 */
#include "PrintDialog.h"

#include "WinApp.h"

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : m_pd(), m_pParentWnd(pParentWnd) {
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() {
    // The structure starts zeroed, so both handles are still NULL when DoModal was not called.
    if (m_pd.hDevMode != NULL) ::GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames != NULL) ::GlobalFree(m_pd.hDevNames);
}

INT_PTR CPrintDialog::DoModal() {
    m_pd.hwndOwner = AfxGetSafeOwner(m_pParentWnd);
    return ::PrintDlgA(&m_pd) ? IDOK : IDCANCEL;
}
