/*
 * Forwards drawing, state changes and queries to the system's device context functions through two
 * handles. Most setters apply a change to the attribute context first, when it is a separate one,
 * and then to the output context, whose previous value or result they return. Drawing and print
 * job calls use the output context, while measuring, coordinate conversion and the getters read
 * the attribute context, so the two must stay in step for measurements to match what is drawn.
 * Attach puts one handle in both roles.
 */
#include "DC.h"

#include <utility>

CDC::~CDC() { DeleteDC(); }

BOOL CDC::Attach(HDC hDC) {
    if (m_hDC != NULL || hDC == NULL) return FALSE;
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

// Both handles are cleared together, so the object is empty afterwards and Attach accepts a new
// context.
HDC CDC::Detach() {
    m_hAttribDC = NULL;
    return std::exchange(m_hDC, static_cast<HDC>(NULL));
}

BOOL CDC::DeleteDC() {
    if (m_hDC == NULL) return FALSE;
    // Detach empties the object before the handle is deleted, so a later call, such as the
    // destructor's, returns FALSE instead of deleting it twice.
    return ::DeleteDC(Detach());
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (m_hDC != NULL) return FALSE;
    // Attach rejects NULL, so a failed creation comes back as FALSE.
    return Attach(::CreateCompatibleDC(pDC != NULL ? pDC->m_hDC : NULL));
}

// Selection goes into both contexts, so measuring on the attribute context
// sees the font that drawing uses.
HGDIOBJ CDC::SelectHandle(HGDIOBJ h) {
    if (h == NULL || m_hDC == NULL) return NULL;
    HGDIOBJ hOld = ::SelectObject(m_hDC, h);
    if (HasSeparateAttribDC()) ::SelectObject(m_hAttribDC, h);
    // The system call can report failure as HGDI_ERROR as well as NULL; callers get NULL for both.
    return hOld == HGDI_ERROR ? NULL : hOld;
}

CPen* CDC::SelectObject(CPen* pPen) {
    if (pPen == NULL) return NULL;
    return CPen::FromHandle(static_cast<HPEN>(SelectHandle(pPen->m_hObject)));
}

CFont* CDC::SelectObject(CFont* pFont) {
    if (pFont == NULL) return NULL;
    return CFont::FromHandle(static_cast<HFONT>(SelectHandle(pFont->m_hObject)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    if (pBitmap == NULL) return NULL;
    return CBitmap::FromHandle(static_cast<HBITMAP>(SelectHandle(pBitmap->m_hObject)));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    if (pObject == NULL) return NULL;
    return CGdiObject::FromHandle(SelectHandle(pObject->m_hObject));
}

int CDC::SaveDC() {
    if (HasSeparateAttribDC()) ::SaveDC(m_hAttribDC);
    return ::SaveDC(m_hDC);
}

BOOL CDC::RestoreDC(int nSavedDC) {
    // A value of -1 undoes the latest save on each context, whatever number its own SaveDC
    // returned.
    if (HasSeparateAttribDC()) ::RestoreDC(m_hAttribDC, nSavedDC);
    return ::RestoreDC(m_hDC, nSavedDC);
}

UINT CDC::SetTextAlign(UINT nFlags) {
    if (HasSeparateAttribDC()) ::SetTextAlign(m_hAttribDC, nFlags);
    return ::SetTextAlign(m_hDC, nFlags);
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
    if (HasSeparateAttribDC()) ::SetBkColor(m_hAttribDC, crColor);
    return ::SetBkColor(m_hDC, crColor);
}

COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }

int CDC::IntersectClipRect(LPCRECT lpRect) {
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount) { return ::TextOutA(m_hDC, x, y, lpszString, nCount); }

BOOL CDC::TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const {
    CSize size;
    ::GetTextExtentPoint32A(m_hAttribDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }

CPoint CDC::MoveTo(int x, int y) {
    CPoint old;
    if (HasSeparateAttribDC()) ::MoveToEx(m_hAttribDC, x, y, NULL);
    ::MoveToEx(m_hDC, x, y, &old);
    return old;
}

BOOL CDC::LineTo(int x, int y) {
    // The attribute context draws nothing; it only moves to the end point, where a successful
    // LineTo leaves the output context's position.
    if (HasSeparateAttribDC()) ::MoveToEx(m_hAttribDC, x, y, NULL);
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
    if (lpPoints == NULL || nCount < 2) return FALSE;
    return ::Polyline(m_hDC, lpPoints, nCount);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    // With ETO_OPAQUE and no text, the call below fills the rectangle with the background colour,
    // so no brush is needed but the colour must be set first.
    SetBkColor(clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    // Sizes become edges: x 10 and cx 30 give left 10 and right 40.
    const CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, clr);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags); }

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != NULL ? pSrcDC->m_hDC : NULL, xSrc, ySrc, dwRop);
}

int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }

int CDC::SetMapMode(int nMapMode) {
    if (HasSeparateAttribDC()) ::SetMapMode(m_hAttribDC, nMapMode);
    return ::SetMapMode(m_hDC, nMapMode);
}

CSize CDC::GetWindowExt() const {
    CSize size;
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
}

// Windows ignores new extents unless the mapping mode is MM_ISOTROPIC or MM_ANISOTROPIC, so
// SetMapMode comes first.
CSize CDC::SetWindowExt(int cx, int cy) {
    CSize old;
    if (HasSeparateAttribDC()) ::SetWindowExtEx(m_hAttribDC, cx, cy, NULL);
    ::SetWindowExtEx(m_hDC, cx, cy, &old);
    return old;
}

CSize CDC::GetViewportExt() const {
    CSize size;
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetViewportExt(int cx, int cy) {
    CSize old;
    if (HasSeparateAttribDC()) ::SetViewportExtEx(m_hAttribDC, cx, cy, NULL);
    ::SetViewportExtEx(m_hDC, cx, cy, &old);
    return old;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    CPoint old;
    if (HasSeparateAttribDC()) ::SetWindowOrgEx(m_hAttribDC, x, y, NULL);
    ::SetWindowOrgEx(m_hDC, x, y, &old);
    return old;
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }

// A RECT is laid out as two POINTs, left-top and then right-bottom, so a count of 2 converts both
// corners.
void CDC::LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }

void CDC::DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }

int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

int CDC::StartDoc(LPDOCINFOA lpDocInfo) { return ::StartDocA(m_hDC, lpDocInfo); }

int CDC::StartPage() { return ::StartPage(m_hDC); }

int CDC::EndPage() { return ::EndPage(m_hDC); }

int CDC::EndDoc() { return ::EndDoc(m_hDC); }

int CDC::AbortDoc() { return ::AbortDoc(m_hDC); }
