#include "PathReduction.h"

#include <algorithm>

namespace {

// The end of the run of points from first on that share its pixel column.
UINT RunEnd(const POINT* pixels, UINT count, UINT first) {
    UINT last = first;
    while (last + 1 < count && pixels[last + 1].x == pixels[first].x) ++last;
    return last;
}

// The clip that GDI makes of a rectangle: its corners swapped where the left
// lies right of the right or the top below the bottom, as the chart's plot
// does in a window too short for its frame.
RECT InOrder(const RECT& rc) {
    return RECT{std::min(rc.left, rc.right), std::min(rc.top, rc.bottom), std::max(rc.left, rc.right),
                std::max(rc.top, rc.bottom)};
}

// The four places beyond the clip's edges; right and bottom edges lie outside it.
bool LeftOf(const POINT& p, const RECT& clip) { return p.x < clip.left; }
bool RightOf(const POINT& p, const RECT& clip) { return p.x >= clip.right; }
bool Above(const POINT& p, const RECT& clip) { return p.y < clip.top; }
bool Below(const POINT& p, const RECT& clip) { return p.y >= clip.bottom; }

// The end of the longest run from first on whose points all lie beyond one edge.
UINT HiddenRunEnd(const POINT* path, UINT count, UINT first, const RECT& clip) {
    UINT end = first;
    for (bool (*beyond)(const POINT&, const RECT&) : {LeftOf, RightOf, Above, Below}) {
        if (!beyond(path[first], clip)) continue;
        UINT last = first;
        while (last + 1 < count && beyond(path[last + 1], clip)) ++last;
        end = std::max(end, last);
    }
    return end;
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

// Points are only ever moved towards the front, over points already read.
UINT DropHiddenRuns(POINT* path, UINT count, const RECT& rect) {
    const RECT clip = InOrder(rect);
    UINT nKept = 0;
    for (UINT i = 0; i < count;) {
        path[nKept++] = path[i];
        const UINT end = HiddenRunEnd(path, count, i, clip);
        // The run's last point starts the rest of the path, on whichever side.
        i = end > i + 1 ? end : i + 1;
    }
    return nKept;
}
