#pragma once
#include "GdiObject.h"

// Owner of one pen.
class CPen : public CGdiObject {
public:
    CPen() = default;
    // A cosmetic pen (CreatePen); PS_DOT gaps are drawn in the background colour.
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    // FALSE when the pen cannot be made or this already owns one (CreatePen).
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    static CPen* FromHandle(HPEN h);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};
