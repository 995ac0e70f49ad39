#pragma once
#include <windows.h>
#include <commdlg.h>

#include <string>

#include "AnsiString.h"

class CWnd;

// The platform's file open (or save) dialog.
class CFileDialog {
public:
    // lpszFilter holds "text|pattern|" pairs and ends with "|"; the first pair
    // is the initial choice. Without a parent the main window owns the dialog.
    CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = NULL, LPCSTR lpszFileName = NULL,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = NULL,
                CWnd* pParentWnd = NULL);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK when a file was chosen, else IDCANCEL (GetOpenFileNameA, GetSaveFileNameA).
    INT_PTR DoModal();
    // The full path of the chosen file.
    CString GetPathName() const { return CString(m_szFileName); }

    OPENFILENAMEA m_ofn;

private:
    BOOL m_bOpenFileDialog;
    CWnd* m_pParentWnd;
    std::string m_strFilter;  // the filter with each "|" made a NUL
    CString m_strDefExt;
    char m_szFileName[MAX_PATH];
};
