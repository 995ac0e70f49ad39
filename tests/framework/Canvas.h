#pragma once
#include "Framework.h"

// A 32-bit memory bitmap selected into a memory context, filled white, whose
// pixels the tests read back as they would see them on screen.
class CCanvas {
public:
    CCanvas(int nWidth, int nHeight);
    ~CCanvas();
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;

    CDC& DC() { return m_dc; }
    COLORREF Pixel(int x, int y) const { return ::GetPixel(m_dc.m_hDC, x, y); }
    // How many pixels of the rectangle have the colour.
    int Count(const RECT& rect, COLORREF colour) const;
    // How many pixels differ from those of a canvas of the same size; every
    // pixel when the sizes differ.
    int CountDiffering(const CCanvas& other) const;
    // Copies what the window shows of its client area, from its top-left corner.
    void CopyWindow(HWND hWnd);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CGdiObject* m_pOldBitmap;
    const DWORD* m_pBits = NULL;
    int m_nWidth;
    int m_nHeight;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
