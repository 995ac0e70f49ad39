#include "Canvas.h"

CCanvas::CCanvas(int nWidth, int nHeight) : m_pOldBitmap(NULL) {
    m_dc.CreateCompatibleDC(NULL);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    m_bitmap.Attach(::CreateDIBSection(m_dc.m_hDC, &info, DIB_RGB_COLORS, &pBits, NULL, 0));
    m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
    m_dc.FillSolidRect(0, 0, nWidth, nHeight, kWhite);
}

CCanvas::~CCanvas() { m_dc.SelectObject(m_pOldBitmap); }

int CCanvas::Count(const RECT& rect, COLORREF colour) const {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) n += Pixel(x, y) == colour;
    }
    return n;
}
