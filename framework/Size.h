#pragma once
#include <windows.h>

// A width and height in integer device or client units.
class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int nCX, int nCY) : SIZE{nCX, nCY} {}
    CSize(SIZE size) : SIZE(size) {}  // NOLINT: converting
    bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    bool operator!=(SIZE size) const { return !(*this == size); }
};
