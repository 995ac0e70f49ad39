#pragma once
#include <windows.h>

// A point in integer device or client units.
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
