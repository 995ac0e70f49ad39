/*
 * Creates a bitmap or wraps an existing handle, refusing a second creation while one is held.
 */
#include "Bitmap.h"

#include "DC.h"

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    if (m_hObject != NULL) return FALSE;
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

CBitmap* CBitmap::FromHandle(HBITMAP h) { return h != NULL ? zlv::CTempMap<CBitmap, HGDIOBJ>::Get(h) : NULL; }
