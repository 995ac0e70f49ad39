#pragma once
#include <windows.h>

#include "CmdTarget.h"
#include "Point.h"
#include "Rect.h"
#include "Size.h"
#include "Menu.h"
#include "AnsiString.h"
#include "TempMap.h"

class CDataExchange;
struct CCreateContext;  // accepted by Create for the usual signature; never used

// A window object bound to one window for the window's whole life: from
// WM_NCCREATE (windows of the default class) or from the moment of creation
// (controls of system classes, dialogs) until WM_NCDESTROY, when m_hWnd goes
// back to NULL. Messages go through the object's message map; whatever it does
// not map goes to Default, the window's own default handling. No exception
// leaves a window procedure: one thrown by a handler ends that message with
// result 0.
//
// A window object cannot be copied or moved, since the window refers to its
// address. Destroying one whose window still exists destroys the window.
class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object bound to hWnd, else a borrowing wrapper (see TempMap.h); NULL for NULL.
    static CWnd* FromHandle(HWND hWnd);
    // The object bound to hWnd, or NULL.
    static CWnd* FromHandlePermanent(HWND hWnd);

    // A child window; a NULL class name gives the framework's default class,
    // whose windows draw no background of their own and get every click as a
    // button press (no double clicks). Position and size are in the parent's
    // client coordinates; nID becomes the control id.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL);
    BOOL DestroyWindow();  // DestroyWindow

    // The default handling of the message being handled now.
    LRESULT Default();

    // Moves check states and other values between controls and variables
    // through DoDataExchange: TRUE from the controls into the variables, FALSE
    // the other way.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    CWnd* GetDlgItem(int nID) const;    // GetDlgItem
    int GetDlgCtrlID() const;           // GetDlgCtrlID
    CWnd* GetParent() const;            // GetParent
    BOOL EnableWindow(BOOL bEnable = TRUE);  // EnableWindow; TRUE when it was disabled
    BOOL ShowWindow(int nCmdShow);      // ShowWindow; TRUE when it was visible
    BOOL IsWindowVisible() const;       // IsWindowVisible
    BOOL IsIconic() const;              // IsIconic
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);  // MoveWindow
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    CWnd* SetFocus();                   // SetFocus; the window that had the focus
    void SetWindowText(LPCSTR lpszString);        // SetWindowTextA
    void GetWindowText(CString& rString) const;   // GetWindowTextA
    int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
    void GetClientRect(LPRECT lpRect) const;      // GetClientRect
    void GetWindowRect(LPRECT lpRect) const;      // GetWindowRect, in screen coordinates
    void ClientToScreen(LPPOINT lpPoint) const;   // ClientToScreen
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;   // ScreenToClient
    void ScreenToClient(LPRECT lpRect) const;
    // Centres a child in its parent, a top-level window over its owner (or
    // pAlternateOwner), or, without one, on the screen's work area.
    void CenterWindow(CWnd* pAlternateOwner = NULL);
    // Asks for a later WM_PAINT of the rectangle, NULL for all (InvalidateRect).
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void Invalidate(BOOL bErase = TRUE) { InvalidateRect(NULL, bErase); }
    // With RDW_UPDATENOW the window is painted before this returns (RedrawWindow).
    BOOL RedrawWindow(LPCRECT lpRectUpdate = NULL, HRGN hrgnUpdate = NULL,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // Delivered at once; returns the handler's result (SendMessageA).
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // A modal box owned by this window, which is disabled meanwhile; a NULL
    // caption gives the application's name (MessageBoxA).
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = NULL, UINT nType = MB_OK);
    // The window's own copy of its system menu, or the original with TRUE (GetSystemMenu).
    CMenu* GetSystemMenu(BOOL bRevert) const;
    void DragAcceptFiles(BOOL bAccept = TRUE);  // DragAcceptFiles

    HWND m_hWnd = NULL;

protected:
    // The exchanges of one UpdateData pass; a plain window has none.
    virtual void DoDataExchange(CDataExchange* pDX);
    // Routes a message through the map; unmapped ones go to DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's own default handling: the class's procedure for a
    // subclassed window, DefWindowProcA for the default class.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Binds this object to an existing window and routes its messages here.
    BOOL SubclassWindow(HWND hWnd);
    // Runs one message inside the framework's bookkeeping, exceptions caught.
    LRESULT DispatchGuarded(UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    DECLARE_MESSAGE_MAP()

private:
    friend LRESULT CALLBACK ZlvWndProc(HWND, UINT, WPARAM, LPARAM);
    template <class T, class H>
    friend class zlv::CTempMap;

    BOOL CreateInClass(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       HWND hWndParent, UINT nID);
    void Bind(HWND hWnd);
    void Unbind();
    void AttachTemporary(HWND hWnd) { m_hWnd = hWnd; }
    void DetachTemporary() { m_hWnd = NULL; }

    WNDPROC m_pfnSuper = NULL;
};

// The procedure of every window the framework routes; also the default class's.
LRESULT CALLBACK ZlvWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
