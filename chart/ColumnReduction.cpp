/*
 * Shortens a pixel path in one forward pass: it finds the next run of equal x, scans it for its
 * extremes and copies up to four of its points to the output before moving to the next run.
 */
#include "ColumnReduction.h"

#include <algorithm>

namespace {

// The end of the run of points from first on that share its pixel column.
UINT RunEnd(const POINT* pixels, UINT count, UINT first) {
    UINT last = first;
    while (last + 1 < count && pixels[last + 1].x == pixels[first].x) ++last;
    return last;
}

}  // namespace

UINT ReduceByColumns(const POINT* pixels, UINT count, POINT* path) {
    UINT nPath = 0;
    for (UINT first = 0; first < count;) {
        const UINT last = RunEnd(pixels, count, first);
        if (last + 1 == count) {
            std::copy(pixels + first, pixels + count, path + nPath);
            return nPath + (count - first);
        }
        UINT top = first;
        UINT bottom = first;
        // Strict comparisons keep the earliest of equal extremes. A run with y 5, 5, 5 leaves both
        // at first, so two points are written; 5, 2, 9, 4 keeps four.
        for (UINT i = first + 1; i <= last; ++i) {
            if (pixels[i].y < pixels[top].y) top = i;
            if (pixels[i].y > pixels[bottom].y) bottom = i;
        }
        const UINT earlier = std::min(top, bottom);
        const UINT later = std::max(top, bottom);
        path[nPath++] = pixels[first];
        if (earlier != first && earlier != last) path[nPath++] = pixels[earlier];
        if (later != earlier && later != first && later != last) path[nPath++] = pixels[later];
        if (last != first) path[nPath++] = pixels[last];
        first = last + 1;
    }
    return nPath;
}
