#pragma once
#include <windows.h>

// Points, sizes and rectangles in integer device or client units. A rectangle
// holds left <= x < right and top <= y < bottom: its right and bottom edges lie
// outside it, as everywhere in GDI and USER.

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int nX, int nY) : POINT{nX, nY} {}
    CPoint(POINT pt) : POINT(pt) {}  // NOLINT: converting
    // The point packed in a mouse message's lParam; both halves are signed, so
    // positions left of or above the client area stay negative.
    static CPoint FromLParam(LPARAM lParam);

    void Offset(int dx, int dy) { x += dx, y += dy; }
    bool operator==(POINT pt) const { return x == pt.x && y == pt.y; }
    bool operator!=(POINT pt) const { return !(*this == pt); }
};

class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int nCX, int nCY) : SIZE{nCX, nCY} {}
    CSize(SIZE size) : SIZE(size) {}  // NOLINT: converting
    bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    bool operator!=(SIZE size) const { return !(*this == size); }
};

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
