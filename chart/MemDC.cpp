#include "MemDC.h"

// Nothing is tested: when the context or the bitmap cannot be made, drawing
// into this one does nothing and the copy leaves the target as it was.
CMemDC::CMemDC(CDC* pTargetDC, const CRect& rcArea) : m_pTargetDC(pTargetDC), m_rcArea(rcArea) {
    CreateCompatibleDC(pTargetDC);
    CRect rcDevice = m_rcArea;
    pTargetDC->LPtoDP(&rcDevice);
    m_bmpBuffer.CreateCompatibleBitmap(pTargetDC, rcDevice.Width(), rcDevice.Height());
    m_pOldBitmap = SelectObject(&m_bmpBuffer);

    // The same logical coordinates here as on the target.
    SetMapMode(pTargetDC->GetMapMode());
    SetWindowExt(pTargetDC->GetWindowExt());
    SetViewportExt(pTargetDC->GetViewportExt());
    pTargetDC->DPtoLP(&rcDevice);
    SetWindowOrg(rcDevice.left, rcDevice.top);
    FillSolidRect(&m_rcArea, pTargetDC->GetBkColor());
}

CMemDC::~CMemDC() {
    m_pTargetDC->BitBlt(m_rcArea.left, m_rcArea.top, m_rcArea.Width(), m_rcArea.Height(), this, m_rcArea.left,
                        m_rcArea.top, SRCCOPY);
    if (m_pOldBitmap != NULL) SelectObject(m_pOldBitmap);
    m_bmpBuffer.DeleteObject();
    DeleteDC();
}
