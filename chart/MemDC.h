#pragma once
#include "Framework.h"

// An off-screen drawing surface over one area of a target context: drawing
// goes into a compatible bitmap in the target's logical coordinates, and the
// destructor copies the finished picture into the target in one block
// transfer, so the window never shows a half-drawn chart.
class CMemDC : public CDC {
public:
    CMemDC(CDC* pTargetDC, const CRect& rcArea);
    ~CMemDC() override;

    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

private:
    CBitmap m_bmpBuffer;
    CGdiObject* m_pOldBitmap = NULL;
    CDC* m_pTargetDC;
    CRect m_rcArea;
};
