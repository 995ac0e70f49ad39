#pragma once
#include <string>
#include <vector>

#include "Framework.h"

// A printed page as poppler's pdftoppm renders it (a binary PPM), addressed
// in the printer's device pixels: device pixel (0, 0), the top-left corner of
// the printable area, lies at the image pixel given as the origin. Colours
// match within a tolerance per channel, for what the renderer's colour
// conversion and anti-aliasing blend; positions match exactly.
class CPageImage {
public:
    // Reads the file; false, leaving the image empty, when it is not an 8-bit
    // binary PPM.
    bool Read(const std::string& path, POINT origin);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    int Pixels() const { return m_nWidth * m_nHeight; }

    // The device pixel has the colour; false outside the image.
    bool Is(int x, int y, COLORREF colour) const;
    // How many device pixels of the rectangle have the colour.
    int Count(const RECT& rc, COLORREF colour) const;
    // How many pixels of the whole image have the colour.
    int CountAll(COLORREF colour) const;
    // The smallest rectangle holding every pixel of the colour within rc;
    // empty when there is none.
    RECT Bounds(const RECT& rc, COLORREF colour) const;

private:
    bool Near(size_t nOffset, COLORREF colour) const;

    int m_nWidth = 0;
    int m_nHeight = 0;
    POINT m_origin = {0, 0};
    std::vector<unsigned char> m_rgb;
};
