#pragma once
#include "Wnd.h"

// A single-line or multi-line edit control of the system's EDIT class.
class CEdit : public CWnd {
public:
    // A child edit control with the given styles (ES_...), in the parent's
    // client coordinates; hidden unless dwStyle holds WS_VISIBLE.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Selects the characters from nStartChar up to, not including, nEndChar;
    // 0 and -1 select the whole text (EM_SETSEL).
    void SetSel(int nStartChar, int nEndChar);
};
