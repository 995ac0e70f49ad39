#include "Series.h"

#include <new>

#include "PathReduction.h"

namespace {

// The series' buffers come from new[] without exceptions: a failed allocation
// leaves the series without points instead of unwinding through the chart.
// They start zeroed, copies included: the mouse code may scan a pixel cache
// before the next paint has filled it.
template <typename T>
T* AllocateZeroed(UINT count) {
    return new (std::nothrow) T[count]();
}

bool IsReadable(const PlotPoint* p) {
    return !IsBadReadPtr(p, sizeof(PlotPoint));
}

}  // namespace

CSeries::CSeries(LPCTSTR name, COLORREF colour, int style, const PlotPoint* points, UINT count)
    : m_strName(name), m_nStyle(style), m_crColour(colour) {
    if (count == 0)
        return;
    m_pPoints = AllocateZeroed<PlotPoint>(count);
    m_pPixels = AllocateZeroed<POINT>(count);
    if (!m_pPoints || !m_pPixels) {
        FreeBuffers();
        return;
    }
    m_nCount = count;
    SetPoints(points);
}

CSeries::CSeries(const CSeries& other)
    : m_strName(other.m_strName),
      m_nStyle(other.m_nStyle),
      m_crColour(other.m_crColour),
      m_bDirty(other.m_bDirty),
      m_rcLegendEntry(other.m_rcLegendEntry),
      m_fMinX(other.m_fMinX),
      m_fMaxX(other.m_fMaxX),
      m_fMinY(other.m_fMinY),
      m_fMaxY(other.m_fMaxY) {
    if (other.m_nCount == 0)
        return;
    m_pPoints = AllocateZeroed<PlotPoint>(other.m_nCount);
    m_pPixels = AllocateZeroed<POINT>(other.m_nCount);
    if (!m_pPoints || !m_pPixels) {
        FreeBuffers();
        return;
    }
    m_nCount = other.m_nCount;
    SetPoints(other.m_pPoints);
}

CSeries& CSeries::operator=(const CSeries& other) {
    // Releasing the buffers first would leave nothing to copy from.
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_nStyle = other.m_nStyle;
    m_bDirty = other.m_bDirty;
    m_rcLegendEntry = other.m_rcLegendEntry;
    m_crColour = other.m_crColour;
    m_fMinX = other.m_fMinX;
    m_fMaxX = other.m_fMaxX;
    m_fMinY = other.m_fMinY;
    m_fMaxY = other.m_fMaxY;
    FreeBuffers();
    m_nCount = 0;
    if (other.m_nCount == 0)
        return *this;
    m_pPoints = AllocateZeroed<PlotPoint>(other.m_nCount);
    if (!m_pPoints)
        return *this;
    m_pPixels = AllocateZeroed<POINT>(other.m_nCount);
    if (!m_pPixels) {
        FreeBuffers();
        return *this;
    }
    m_nCount = other.m_nCount;
    SetPoints(other.m_pPoints);
    return *this;
}

CSeries::~CSeries() {
    FreeBuffers();
}

// Each source point is probed before it is read: a point that cannot be read
// is skipped, leaving its element as it was and the bounds untouched.
void CSeries::SetPoints(const PlotPoint* points) {
    const PlotPoint origin = {0.0f, 0.0f};
    const PlotPoint& seed = IsReadable(points) ? points[0] : origin;
    m_fMinX = m_fMaxX = seed.x;
    m_fMinY = m_fMaxY = seed.y;
    for (UINT i = 0; i < m_nCount; ++i) {
        if (!IsReadable(points + i))
            continue;
        const PlotPoint p = points[i];
        m_pPoints[i] = p;
        if (m_fMinX > p.x)
            m_fMinX = p.x;
        if (m_fMaxX < p.x)
            m_fMaxX = p.x;
        if (m_fMinY > p.y)
            m_fMinY = p.y;
        if (m_fMaxY < p.y)
            m_fMaxY = p.y;
    }
    m_bDirty = true;
}

void CSeries::FreeBuffers() {
    delete[] m_pPoints;
    delete[] m_pPixels;
    m_pPoints = NULL;
    m_pPixels = NULL;
    m_pPath.reset();
    m_nPathCount = 0;
    m_rcPath = RECT{0, 0, 0, 0};
    m_nPathMapping = 0;
    m_nMapping = 0;
}

// The path is exact, pixel for pixel, for one polyline through the cache as
// it stands now, drawn in device units with a solid pen one pixel wide and
// clipped to rcPlot (put in order, as the clip puts it) or to any clip inside
// it. Another cache or another plot rectangle needs another path, which
// UpdatePathIfStale tells by the remap number and the rectangle.
// The path's buffer is allocated at the first cut, as long as the cache:
// a reduced path is never longer than the points it comes from.
void CSeries::UpdatePath(const RECT& rcPlot) {
    m_rcPath = rcPlot;
    m_nPathMapping = m_nMapping;
    if (m_nStyle != 0 || m_nCount == 0) {
        m_pPath.reset();
        m_nPathCount = 0;
        return;
    }
    if (!m_pPath) m_pPath.reset(new (std::nothrow) POINT[m_nCount]);
    if (!m_pPath) {
        m_nPathCount = 0;
        return;
    }
    m_nPathCount = ReduceByColumns(m_pPixels, m_nCount, m_pPath.get());
    m_nPathCount = DropHiddenRuns(m_pPath.get(), m_nPathCount, rcPlot);
}

void CSeries::UpdatePathIfStale(const RECT& rcPlot) {
    if (m_nPathMapping != m_nMapping || !::EqualRect(&m_rcPath, &rcPlot)) UpdatePath(rcPlot);
}
