/*
 * Makes a font only when none is owned, since Attach would refuse a second one and leave it
 * ownerless.
 */
#include "Font.h"

BOOL CFont::CreateFontIndirect(const LOGFONTA* pLogFont) {
    if (m_hObject != NULL) return FALSE;
    return Attach(::CreateFontIndirectA(pLogFont));
}

CFont* CFont::FromHandle(HFONT h) { return h != NULL ? zlv::CTempMap<CFont, HGDIOBJ>::Get(h) : NULL; }
