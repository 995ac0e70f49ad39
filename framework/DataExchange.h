#pragma once
#include <windows.h>

class CWnd;

// One UpdateData pass: the direction and the window whose controls take part.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    CDataExchange(const CDataExchange&) = delete;
    CDataExchange& operator=(const CDataExchange&) = delete;

    // The control with the id, or NULL when the window has none.
    HWND PrepareCtrl(int nIDC) const;

    BOOL m_bSaveAndValidate;  // TRUE: controls to variables; FALSE: variables to controls
    CWnd* m_pDlgWnd;
};

// A checkbox's state (BST_UNCHECKED, BST_CHECKED) to or from value
// (BM_GETCHECK, BM_SETCHECK). A missing control leaves both alone.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
