#pragma once
#include <windows.h>
#include <commdlg.h>

class CWnd;

// The platform's print dialog (or print setup dialog).
class CPrintDialog {
public:
    // Unless bPrintSetupOnly, the dialog returns a device context for the
    // chosen printer in m_pd.hDC.
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = NULL);
    // Frees the printer settings the dialog allocated. The device context in
    // m_pd.hDC belongs to the caller once DoModal has returned it: the caller
    // deletes it (DeleteDC).
    ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK when the user confirmed, else IDCANCEL (PrintDlgA).
    INT_PTR DoModal();

    PRINTDLGA m_pd;

private:
    CWnd* m_pParentWnd;
};
