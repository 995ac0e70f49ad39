#pragma once
#include "Framework.h"

// The screen draws each curve as one polyline with a solid pen one pixel wide.
// Such a pen paints every segment up to, not including, its end point, and a
// segment of no length paints nothing. The pixels that a run of consecutive
// points in one pixel column paints therefore depend only on the run's first
// and last points (where the segments into and out of the column start and
// end) and on the vertical span between its topmost and bottommost points,
// as long as a segment leaves the run's last point: every pixel of the span
// is then the start of a segment or lies inside one. Such a run can be cut to
// its first, topmost, bottommost and last points, kept in path order, without
// changing a pixel. The polyline's own last run is kept whole: no segment
// leaves its end, and which of its pixels are painted depends on the order of
// the points within it.
//
// Writes the reduced path of the count pixels into path, which has room for
// count points, and returns its length. A word curve of 65536 points over a
// plot a thousand pixels wide keeps about two to four points a column.
UINT ReduceByColumns(const POINT* pixels, UINT count, POINT* path);
