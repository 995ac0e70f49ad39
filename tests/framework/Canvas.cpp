/*
 * Gives the drawing tests a surface whose pixels can be counted and compared. The constructor
 * selects a DIB section into a memory context, so the same pixels are reachable through GDI calls
 * and directly through m_pBits. Count goes through GDI, while CountDiffering reads the memory.
 */
#include "Canvas.h"

CCanvas::CCanvas(int nWidth, int nHeight) : m_pOldBitmap(NULL), m_nWidth(nWidth), m_nHeight(nHeight) {
    m_dc.CreateCompatibleDC(NULL);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = nWidth;
    // A negative height makes the rows run from the top down.
    info.bmiHeader.biHeight = -nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    m_bitmap.Attach(::CreateDIBSection(m_dc.m_hDC, &info, DIB_RGB_COLORS, &pBits, NULL, 0));
    m_pBits = static_cast<const DWORD*>(pBits);
    m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
    m_dc.FillSolidRect(0, 0, nWidth, nHeight, kWhite);
}

// A bitmap cannot be deleted while selected, and m_bitmap is destroyed before m_dc, so it is taken
// out here.
CCanvas::~CCanvas() { m_dc.SelectObject(m_pOldBitmap); }

int CCanvas::Count(const RECT& rect, COLORREF colour) const {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) n += Pixel(x, y) == colour;
    }
    return n;
}

int CCanvas::CountDiffering(const CCanvas& other) const {
    if (m_nWidth != other.m_nWidth || m_nHeight != other.m_nHeight || !m_pBits || !other.m_pBits)
        return m_nWidth * m_nHeight;
    // The bits are read straight from both sections: drawing must have reached
    // them. The byte above the colour is not part of it.
    ::GdiFlush();
    int n = 0;
    // At 32 bits a pixel rows have no padding, so one index covers the whole bitmap.
    for (int i = 0; i < m_nWidth * m_nHeight; ++i) n += ((m_pBits[i] ^ other.m_pBits[i]) & 0x00FFFFFF) != 0;
    return n;
}

void CCanvas::CopyWindow(HWND hWnd) {
    const HDC hDC = ::GetDC(hWnd);
    ::BitBlt(m_dc.m_hDC, 0, 0, m_nWidth, m_nHeight, hDC, 0, 0, SRCCOPY);
    ::ReleaseDC(hWnd, hDC);
}
