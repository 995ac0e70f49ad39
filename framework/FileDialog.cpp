/*
 * Fills one OPENFILENAMEA in the constructor and shows it in DoModal. The structure points into
 * this object's own strings and buffer, so those must not be reallocated while it is in use.
 */
#include "FileDialog.h"

#include <cstring>

#include "WinApp.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : m_ofn(), m_bOpenFileDialog(bOpenFileDialog), m_pParentWnd(pParentWnd), m_strDefExt(lpszDefExt),
      m_szFileName() {
    // The buffer starts zeroed, so copying at most MAX_PATH - 1 characters leaves a terminator; a
    // longer name is cut.
    if (lpszFileName != NULL) std::strncpy(m_szFileName, lpszFileName, MAX_PATH - 1);
    if (lpszFilter != NULL) {
        m_strFilter = lpszFilter;
        for (char& ch : m_strFilter) {
            // "Text|*.txt|" becomes "Text", NUL, "*.txt", NUL.
            if (ch == '|') ch = '\0';
        }
        // The list must end in two NULs even when the filter does not end in "||".
        m_strFilter.push_back('\0');
    }
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFilter = lpszFilter != NULL ? m_strFilter.c_str() : NULL;
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrDefExt = lpszDefExt != NULL ? static_cast<LPCSTR>(m_strDefExt) : NULL;
    m_ofn.Flags = dwFlags;
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.hwndOwner = AfxGetSafeOwner(m_pParentWnd);
    const BOOL bChosen = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    return bChosen ? IDOK : IDCANCEL;
}
