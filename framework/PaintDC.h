#pragma once
#include "DC.h"

class CWnd;

// The paint context of one WM_PAINT: BeginPaint when made, EndPaint when
// destroyed, so a paint is always ended on the way out of its handler.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

private:
    HWND m_hWnd;
};
