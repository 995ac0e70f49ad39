#pragma once
#include <windows.h>

#include "Point.h"

// A rectangle in integer device or client units. It holds left <= x < right
// and top <= y < bottom: its right and bottom edges lie outside it, as
// everywhere in GDI and USER.
class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& rc) : RECT(rc) {}  // NOLINT: converting

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // True when it holds no point: zero or negative width or height (IsRectEmpty).
    BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
    // left <= x < right and top <= y < bottom (PtInRect).
    BOOL PtInRect(POINT pt) const { return ::PtInRect(this, pt); }

    // Moves every side x inward horizontally and y inward vertically (InflateRect).
    void DeflateRect(int x, int y) { ::InflateRect(this, -x, -y); }
    // Moves every side x outward horizontally and y outward vertically (InflateRect).
    void InflateRect(int x, int y) { ::InflateRect(this, x, y); }
    // Moves the whole rectangle (OffsetRect).
    void OffsetRect(int x, int y) { ::OffsetRect(this, x, y); }

    bool operator==(const RECT& rc) const {
        return left == rc.left && top == rc.top && right == rc.right && bottom == rc.bottom;
    }
    bool operator!=(const RECT& rc) const { return !(*this == rc); }

    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
