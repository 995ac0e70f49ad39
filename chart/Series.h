#pragma once
#include <memory>

#include "Framework.h"

// One point of a curve. Curves reach the chart as an array of these plus a
// count; the chart keeps its own copy.
struct PlotPoint {
    float x;
    float y;
};

// One curve of the chart: its legend text, colour and style, a private copy
// of its points with their bounds, and a cache of the points' device
// positions. Series live only in the chart's series list and are reached by
// their index there; the chart's code reads and writes the fields directly.
class CSeries {
public:
    // Copies the count points that can be read; a NULL name gives an empty
    // legend text. When a buffer cannot be allocated the series has no points.
    CSeries(LPCTSTR name, COLORREF colour, int style, const PlotPoint* points, UINT count);
    CSeries(const CSeries& other);
    CSeries& operator=(const CSeries& other);
    virtual ~CSeries();

    // Copies m_nCount points into the allocated buffers, skipping any that
    // cannot be read, recomputes the bounds and marks the pixel cache stale.
    void SetPoints(const PlotPoint* points);
    void FreeBuffers();
    // Rebuilds m_pPath from the pixel cache as it stands, for a polyline
    // clipped to rcPlot.
    void UpdatePath(const RECT& rcPlot);
    // Rebuilds the path when it was cut from another remap or for another
    // plot rectangle; the screen's paint calls it before drawing. The plot
    // moves without a remap when the legend goes or narrows, or the font
    // height changes; the cache stays as it was, and so must what it shows.
    void UpdatePathIfStale(const RECT& rcPlot);

    CString m_strName;
    int m_nStyle;              // 0 polyline, 1 bars; any other value draws nothing
    PlotPoint* m_pPoints = NULL;
    POINT* m_pPixels = NULL;   // device position of each point, valid while !m_bDirty
    UINT m_nCount = 0;
    COLORREF m_crColour;
    bool m_bDirty = true;
    RECT m_rcLegendEntry = {0, 0, 0, 0};
    float m_fMinX = 0.0f;
    float m_fMaxX = 0.0f;
    float m_fMinY = 0.0f;
    float m_fMaxY = 0.0f;

    // The polyline that the screen draws: the pixel cache cut to the points
    // that paint the same pixels inside m_rcPath (PathReduction.h). Cut by
    // the screen's paint after each remap of a polyline series and for a plot
    // that moved without one, never for the printed page; NULL before the
    // first cut, for other styles, or when it could not be allocated, and the
    // whole cache is drawn then.
    std::unique_ptr<POINT[]> m_pPath;
    UINT m_nPathCount = 0;
    RECT m_rcPath = {0, 0, 0, 0};  // the plot rectangle the path was reduced for
    ULONGLONG m_nPathMapping = 0;  // the remap whose cache it was cut from
    // The remap that filled the pixel cache, 0 before the first one: a kept
    // picture of the curves is of this cache only while the number stands.
    ULONGLONG m_nMapping = 0;
};
