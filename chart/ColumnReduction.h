#pragma once
#include "Framework.h"

// The screen draws each curve as one polyline with a solid pen one pixel wide.
// Such a pen paints every segment up to, not including, its end point, so the
// pixels of a run of consecutive points that lie in one pixel column depend
// only on the run's first and last points (where the segments into and out of
// the column start and end) and on the vertical span it covers. A run can
// therefore be cut to its first point, its topmost and bottommost points and
// its last point, kept in path order, without changing a pixel. Where the
// topmost or bottommost pixel is reached more than once, its first occurrence
// is kept: a point that is not the last one of the run has a segment leaving
// it, which paints its pixel even at the polyline's very end.
//
// Writes the reduced path of the count pixels into path, which has room for
// count points, and returns its length. A word curve of 65536 points over a
// plot a thousand pixels wide keeps about four points a column.
UINT ReduceByColumns(const POINT* pixels, UINT count, POINT* path);
