#pragma once
#include <vector>

#include "Framework.h"

// What a series contributes to the picture of the plot: which remap made its
// pixel cache, and how its curve is drawn from it.
struct CurveMark {
    ULONGLONG nMapping;
    COLORREF crColour;
    int nStyle;

    bool operator==(const CurveMark& other) const;
};

// Everything that what the plot rectangle shows after the curves depends on:
// the frame's background, grid and outline inside it, and the curves. Any
// difference means the picture must be drawn again.
struct PlotPictureKey {
    RECT rcClient;
    RECT rcPlot;
    int nFontHeight;
    COLORREF crBack;
    float fXMin;
    float fXMax;
    float fYMin;
    float fYMax;
    int nXTicks;
    int nYTicks;
    bool bLockX;
    bool bLockY;
    bool bLockToggles;
    std::vector<CurveMark> curves;

    bool operator==(const PlotPictureKey& other) const;
};

// The plot rectangle of a screen paint as it stood after the curves were
// drawn, before the crosshair or the band, kept between paints: a paint that
// only follows the mouse copies it back instead of drawing every curve again.
class CPlotPicture {
public:
    // Copies the picture into its rectangle on pDC when it was kept for this
    // key; false, drawing nothing, otherwise.
    bool Restore(CDC* pDC, const PlotPictureKey& key);
    // Keeps what the key's plot rectangle of pDC shows now.
    void Keep(CDC* pDC, const PlotPictureKey& key);
    void Forget();

private:
    CBitmap m_bitmap;
    SIZE m_size = {0, 0};
    bool m_bKept = false;
    PlotPictureKey m_key = {};
};
