#pragma once
#include "GdiObject.h"

class CDC;

// Owner of one bitmap.
class CBitmap : public CGdiObject {
public:
    // A bitmap in the format of pDC's output context; FALSE when it cannot be
    // made or this already owns one (CreateCompatibleBitmap).
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    static CBitmap* FromHandle(HBITMAP h);
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
