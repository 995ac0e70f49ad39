/*
 * Loads a rendered page from a binary PPM file and answers questions about where a colour appears
 * on it. Callers use coordinates relative to an origin given to Read, and colours match within a
 * tolerance per channel.
 */
#include "PageImage.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

// Steps per channel within which a rendered colour is the colour drawn: the
// renderer's colour conversion moves a colour by a step or two, and where the
// clip cuts a shape it blends a trace of the shape into the pixel beyond.
constexpr int kTolerance = 32;

}  // namespace

bool CPageImage::Read(const std::string& path, POINT origin) {
    *this = CPageImage();
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int nWidth = 0, nHeight = 0, nMax = 0;
    in >> magic >> nWidth >> nHeight >> nMax;
    // Skips the single whitespace byte that ends the header; reading on with >> could swallow
    // pixel bytes that look like spaces.
    in.get();
    if (!in || magic != "P6" || nMax != 255 || nWidth <= 0 || nHeight <= 0) return false;
    std::vector<unsigned char> rgb(static_cast<size_t>(nWidth) * nHeight * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    // The members are set only after a full read, so a file cut short leaves the image empty.
    if (!in) return false;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_origin = origin;
    m_rgb.swap(rgb);
    return true;
}

bool CPageImage::Near(size_t nOffset, COLORREF colour) const {
    // A channel drawn as 128 matches anything from 96 to 160.
    return std::abs(m_rgb[nOffset] - GetRValue(colour)) <= kTolerance &&
           std::abs(m_rgb[nOffset + 1] - GetGValue(colour)) <= kTolerance &&
           std::abs(m_rgb[nOffset + 2] - GetBValue(colour)) <= kTolerance;
}

bool CPageImage::Is(int x, int y, COLORREF colour) const {
    const int col = x + m_origin.x, row = y + m_origin.y;
    // Points off the page match no colour, so Count and Bounds accept rectangles that reach beyond
    // it.
    if (col < 0 || row < 0 || col >= m_nWidth || row >= m_nHeight) return false;
    return Near((static_cast<size_t>(row) * m_nWidth + col) * 3, colour);
}

int CPageImage::Count(const RECT& rc, COLORREF colour) const {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) n += Is(x, y, colour);
    }
    return n;
}

int CPageImage::CountAll(COLORREF colour) const {
    int n = 0;
    for (size_t i = 0; i + 2 < m_rgb.size(); i += 3) n += Near(i, colour);
    return n;
}

RECT CPageImage::Bounds(const RECT& rc, COLORREF colour) const {
    // Starts inside out, so the first match sets all four sides: a single pixel at (5, 7) gives
    // {5, 7, 6, 8}.
    RECT bounds = {rc.right, rc.bottom, rc.left, rc.top};
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            if (!Is(x, y, colour)) continue;
            bounds = RECT{std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                          std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
        }
    }
    // Still inside out means no match.
    if (bounds.left >= bounds.right) return RECT{0, 0, 0, 0};
    return bounds;
}
