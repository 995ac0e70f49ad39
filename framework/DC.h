#pragma once
#include <windows.h>

#include "Bitmap.h"
#include "Font.h"
#include "Point.h"
#include "Rect.h"
#include "Size.h"
#include "Pen.h"
#include "AnsiString.h"

// A device context: drawing goes to the output context m_hDC, queries (colours,
// extents, text sizes, device capabilities) to the attribute context
// m_hAttribDC; the two are the same context unless a caller attaches otherwise.
// State set on the context (selected objects, alignment, background colour,
// clip region, current position) stays until changed; SaveDC and RestoreDC(-1)
// save and bring back all of it. A CDC owns the context it holds and deletes it
// when destroyed, unless the context is detached first.
class CDC {
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    // Takes the context as both output and attribute context; FALSE when this
    // already holds one.
    BOOL Attach(HDC hDC);
    // Gives the context up without deleting it.
    HDC Detach();
    // Deletes the held context now (DeleteDC).
    BOOL DeleteDC();
    // A memory context compatible with pDC's output context, or with the screen
    // for NULL (CreateCompatibleDC).
    BOOL CreateCompatibleDC(CDC* pDC);

    // Selects an object and returns a borrowing wrapper of the one it replaces,
    // NULL on failure or for a NULL object (SelectObject).
    CPen* SelectObject(CPen* pPen);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);

    int SaveDC();                  // SaveDC
    BOOL RestoreDC(int nSavedDC);  // RestoreDC; -1 restores the latest save
    UINT SetTextAlign(UINT nFlags);           // SetTextAlign
    COLORREF SetBkColor(COLORREF crColor);    // SetBkColor
    COLORREF GetBkColor() const;              // GetBkColor
    // Narrows the clip region to its intersection with the rectangle (IntersectClipRect).
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);

    // Text in the selected font on a cell filled with the background colour (TextOutA).
    BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    // Size of a text in the selected font, measured on the attribute context (GetTextExtentPoint32A).
    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;

    // Sets the current position and returns the previous one (MoveToEx).
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // A line from the current position up to, not including, the end point (LineTo).
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    // Joins the points; fewer than two draw nothing (Polyline).
    BOOL Polyline(const POINT* lpPoints, int nCount);
    // Fills the rectangle and leaves the background colour set to that colour
    // (SetBkColor, then ExtTextOutA with ETO_OPAQUE).
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    // A 3-D border inside the rectangle (DrawEdge).
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    BOOL DrawIcon(int x, int y, HICON hIcon);  // DrawIcon
    // Copies a block from pSrcDC's output context (BitBlt).
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);

    int GetMapMode() const;                     // GetMapMode
    int SetMapMode(int nMapMode);               // SetMapMode
    CSize GetWindowExt() const;                 // GetWindowExtEx
    CSize SetWindowExt(int cx, int cy);         // SetWindowExtEx
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    CSize GetViewportExt() const;               // GetViewportExtEx
    CSize SetViewportExt(int cx, int cy);       // SetViewportExtEx
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CPoint SetWindowOrg(int x, int y);          // SetWindowOrgEx
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;  // LPtoDP on the attribute context
    void LPtoDP(LPRECT lpRect) const;
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;  // DPtoLP on the attribute context
    void DPtoLP(LPRECT lpRect) const;

    int GetDeviceCaps(int nIndex) const;  // GetDeviceCaps
    int StartDoc(LPDOCINFOA lpDocInfo);   // StartDocA; below 0 on failure
    int StartPage();                      // StartPage
    int EndPage();                        // EndPage
    int EndDoc();                         // EndDoc
    int AbortDoc();                       // AbortDoc

    HDC m_hDC = NULL;
    HDC m_hAttribDC = NULL;

private:
    HGDIOBJ SelectHandle(HGDIOBJ h);
    bool HasSeparateAttribDC() const { return m_hAttribDC != NULL && m_hAttribDC != m_hDC; }
};
