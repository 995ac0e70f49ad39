/*
 * Keeps a bitmap copy of the plot area with the key it was drawn under, so unchanged curves cost
 * one block transfer. Keep copies from the device into the bitmap and records the key; Restore
 * compares keys and copies the other way. The flag m_bKept ties bitmap and key together and is set
 * only once a copy has succeeded.
 */
#include "PlotPicture.h"

#include <cstring>

namespace {

// Ranges compare by their bits: a NaN end must not stand for itself as equal,
// nor 0 for -0; either way a picture is drawn again rather than reused.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A memory context holding the picture's bitmap for one copy.
class CPictureDC {
public:
    CPictureDC(CDC* pLike, CBitmap& bitmap) {
        m_dc.CreateCompatibleDC(pLike);
        CBitmap* pOld = m_dc.SelectObject(&bitmap);
        // The wrapper SelectObject returns may be a temporary MFC object, so the plain handle is
        // kept for the destructor.
        if (pOld != NULL) m_hOld = pOld->m_hObject;
    }
    ~CPictureDC() {
        // GDI does not let a bitmap be selected into two contexts at once, so it is released here,
        // before m_dc itself is destroyed.
        if (m_hOld != NULL) m_dc.SelectObject(CGdiObject::FromHandle(m_hOld));
    }
    CPictureDC(const CPictureDC&) = delete;
    CPictureDC& operator=(const CPictureDC&) = delete;

    CDC* DC() { return &m_dc; }

private:
    CDC m_dc;
    HGDIOBJ m_hOld = NULL;
};

}  // namespace

bool CurveMark::operator==(const CurveMark& other) const {
    return nMapping == other.nMapping && crColour == other.crColour && nStyle == other.nStyle;
}

bool PlotPictureKey::operator==(const PlotPictureKey& other) const {
    return SameRect(rcClient, other.rcClient) && SameRect(rcPlot, other.rcPlot) && nFontHeight == other.nFontHeight &&
           crBack == other.crBack && SameBits(fXMin, other.fXMin) && SameBits(fXMax, other.fXMax) &&
           SameBits(fYMin, other.fYMin) && SameBits(fYMax, other.fYMax) && nXTicks == other.nXTicks &&
           nYTicks == other.nYTicks && bLockX == other.bLockX && bLockY == other.bLockY &&
           bLockToggles == other.bLockToggles && curves == other.curves;
}

bool CPlotPicture::Restore(CDC* pDC, const PlotPictureKey& key) {
    if (!m_bKept || !(key == m_key)) return false;
    const RECT& rc = key.rcPlot;
    CPictureDC picture(pDC, m_bitmap);
    return pDC->BitBlt(rc.left, rc.top, m_size.cx, m_size.cy, picture.DC(), 0, 0, SRCCOPY) != FALSE;
}

void CPlotPicture::Keep(CDC* pDC, const PlotPictureKey& key) {
    const RECT& rc = key.rcPlot;
    const SIZE size = {rc.right - rc.left, rc.bottom - rc.top};
    // Cleared before the bitmap is touched: an early return below then makes Restore refuse
    // instead of showing stale pixels.
    m_bKept = false;
    if (size.cx != m_size.cx || size.cy != m_size.cy || m_bitmap.m_hObject == NULL) {
        m_bitmap.DeleteObject();
        m_size = SIZE{0, 0};
        if (!m_bitmap.CreateCompatibleBitmap(pDC, size.cx, size.cy)) return;
        m_size = size;
    }
    CPictureDC picture(pDC, m_bitmap);
    if (!picture.DC()->BitBlt(0, 0, size.cx, size.cy, pDC, rc.left, rc.top, SRCCOPY)) return;
    m_key = key;
    m_bKept = true;
}

void CPlotPicture::Forget() {
    // The bitmap stays allocated, so a later Keep of the same size can reuse it.
    m_bKept = false;
}
