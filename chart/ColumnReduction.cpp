#include "ColumnReduction.h"

#include <algorithm>

UINT ReduceByColumns(const POINT* pixels, UINT count, POINT* path) {
    UINT nPath = 0;
    for (UINT first = 0; first < count;) {
        const LONG x = pixels[first].x;
        UINT last = first;
        UINT top = first;
        UINT bottom = first;
        while (last + 1 < count && pixels[last + 1].x == x) {
            ++last;
            if (pixels[last].y < pixels[top].y) top = last;
            if (pixels[last].y > pixels[bottom].y) bottom = last;
        }
        path[nPath++] = pixels[first];
        const UINT earlier = std::min(top, bottom);
        const UINT later = std::max(top, bottom);
        if (earlier != first && earlier != last) path[nPath++] = pixels[earlier];
        if (later != earlier && later != first && later != last) path[nPath++] = pixels[later];
        if (last != first) path[nPath++] = pixels[last];
        first = last + 1;
    }
    return nPath;
}
