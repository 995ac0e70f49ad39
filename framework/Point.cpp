/*
 * Unpacks signed coordinates: a low word of 0xFFFF gives x = -1, not 65535.
 */
#include "Point.h"

CPoint CPoint::FromLParam(LPARAM lParam) {
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}
