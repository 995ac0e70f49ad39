/*
 * Creates pens for an empty owner and lends wrappers for existing handles.
 */
#include "Pen.h"

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    // Attach would refuse a second pen and leave it ownerless.
    if (m_hObject != NULL) return FALSE;
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

CPen* CPen::FromHandle(HPEN h) { return h != NULL ? zlv::CTempMap<CPen, HGDIOBJ>::Get(h) : NULL; }
