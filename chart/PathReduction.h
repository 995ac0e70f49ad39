#pragma once
#include "Framework.h"

// The screen draws each curve as one polyline with a solid pen one pixel wide,
// clipped to the plot rectangle. Such a pen paints every segment up to, not
// including, its end point, a segment of no length paints nothing, and a
// segment paints only pixels between its end points. Two exact reductions
// follow, which together cut a word curve of 65536 points over a plot a
// thousand pixels wide to a few thousand points, with not one pixel changed.

// Cuts each run of consecutive points in one pixel column to its first,
// topmost, bottommost and last points, in path order. The pixels such a run
// paints depend only on its first and last points (where the segments into
// and out of the column start and end) and on the vertical span between its
// extremes, as long as a segment leaves the run's last point: every pixel of
// the span is then the start of a segment or lies inside one. The polyline's
// own last run is kept whole: no segment leaves its end, and which of its
// pixels are painted depends on the order of the points within it.
// Writes into path, which has room for count points; returns its length.
UINT ReduceByColumns(const POINT* pixels, UINT count, POINT* path);

// Drops, in place, the inner points of each run of consecutive points that
// all lie beyond one and the same edge of the clip (left of it, right of it,
// above or below it): every segment among them, and the one segment that
// replaces them, lies beyond that edge and paints nothing. The clip is the
// rectangle put in order, as IntersectClipRect makes it: a plot whose top
// lies below its bottom still shows the curves between the two. Returns the
// length.
UINT DropHiddenRuns(POINT* path, UINT count, const RECT& rect);
