#include "Dialog.h"

#include "WinApp.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

INT_PTR CDialog::DoModal() {
    if (m_hWnd != NULL) return -1;
    return ::DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDTemplate),
                             AfxGetSafeOwner(m_pParentWnd, this), &CDialog::DialogProc,
                             reinterpret_cast<LPARAM>(this));
}

// The platform's dialog procedure only carries the first WM_INITDIALOG to the
// object; from then on the window is subclassed, every message goes through
// the map, and Default hands it to the platform's dialog handling, which asks
// this procedure again and gets FALSE ("not handled") - WM_INITDIALOG too,
// when a handler passes it on to Default.
INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG || FromHandlePermanent(hWnd) != NULL) return FALSE;
    CDialog* pDialog = reinterpret_cast<CDialog*>(lParam);
    return pDialog->InitDialog(hWnd, wParam, lParam);
}

BOOL CDialog::InitDialog(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    if (!SubclassWindow(hWnd)) {
        ::EndDialog(hWnd, -1);
        return FALSE;
    }
    return static_cast<BOOL>(DispatchGuarded(WM_INITDIALOG, wParam, lParam));
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    if (message == WM_COMMAND && FindMessageEntry(WM_COMMAND, HIWORD(wParam), LOWORD(wParam)) == NULL) {
        CWinApp* pApp = AfxGetApp();
        if (pApp != NULL && pApp->OnCmdMsg(LOWORD(wParam), HIWORD(wParam))) return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
