/*
 * Connects window handles to CWnd objects and carries each message from the platform to a handler.
 * ZlvWndProc looks the handle up in a shared map, DispatchGuarded records the message and catches
 * exceptions, and WindowProc picks a message map entry or falls back to DefWindowProc. Bind and
 * Unbind keep the handle map and m_hWnd in step, from creation or subclassing until WM_NCDESTROY.
 * Much of the rest hands m_hWnd to the platform function of the same name, so the object should be
 * bound before those methods are called.
 */
#include "Wnd.h"

#include <algorithm>
#include <map>
#include <vector>

#include "DataExchange.h"
#include "WinApp.h"

namespace {

const char kDefaultClassName[] = "ZlvWnd";

// Built on first use, so a lookup made while static objects are still being constructed finds a
// ready map.
std::map<HWND, CWnd*>& PermanentWindows() {
    static std::map<HWND, CWnd*> s_windows;
    return s_windows;
}

// The message being handled right now, for Default(); messages nest when a
// handler sends one, so each dispatch keeps the previous one and puts it back.
struct CurrentMessage {
    UINT nMessage;
    WPARAM wParam;
    LPARAM lParam;
};
const CurrentMessage* g_pCurrentMessage = nullptr;

class MessageScope {
public:
    // The initialiser saves the outer record before the body replaces it; the destructor puts it
    // back, so an outer handler can still call Default after sending a message.
    explicit MessageScope(const CurrentMessage* pMessage) : m_pPrevious(g_pCurrentMessage) {
        g_pCurrentMessage = pMessage;
        zlv::CTempMapBase::EnterMessage();
    }
    ~MessageScope() {
        g_pCurrentMessage = m_pPrevious;
        zlv::CTempMapBase::LeaveMessage();
    }
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;

private:
    const CurrentMessage* m_pPrevious;
};

HINSTANCE ModuleInstance() { return ::GetModuleHandleA(NULL); }

bool RegisterDefaultClass() {
    WNDCLASSA wc;
    // An earlier window may have registered the class already, and registering the same name twice
    // fails.
    if (::GetClassInfoA(ModuleInstance(), kDefaultClassName, &wc)) return true;
    // Fields not set below stay zero, among them the background brush.
    wc = WNDCLASSA();
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &ZlvWndProc;
    wc.hInstance = ModuleInstance();
    wc.hCursor = ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = kDefaultClassName;
    return ::RegisterClassA(&wc) != 0;
}

}  // namespace

LRESULT CALLBACK ZlvWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // The creation parameter first arrives with WM_NCCREATE. Messages sent before it, such as
    // WM_GETMINMAXINFO, find no object and take the default handling below.
    if (pWnd == NULL && message == WM_NCCREATE) {
        pWnd = static_cast<CWnd*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        // Binding allocates; without it the window cannot be created.
        try {
            if (pWnd != NULL) pWnd->Bind(hWnd);
        } catch (...) {
            return FALSE;
        }
    }
    if (pWnd == NULL) return ::DefWindowProcA(hWnd, message, wParam, lParam);
    return pWnd->DispatchGuarded(message, wParam, lParam);
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
    // Derived parts are already gone here, so virtual calls made by messages of this destruction
    // stop at CWnd's versions. A derived class that must see its own WM_DESTROY has to destroy the
    // window earlier.
    if (m_hWnd != NULL) DestroyWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    auto it = PermanentWindows().find(hWnd);
    return it != PermanentWindows().end() ? it->second : NULL;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (hWnd == NULL) return NULL;
    if (CWnd* pWnd = FromHandlePermanent(hWnd)) return pWnd;
    return zlv::CTempMap<CWnd, HWND>::Get(hWnd);
}

void CWnd::Bind(HWND hWnd) {
    // The insertion can throw, so it comes first: on failure m_hWnd is untouched and the object
    // does not look bound.
    PermanentWindows()[hWnd] = this;
    m_hWnd = hWnd;
}

void CWnd::Unbind() {
    // The original procedure goes back while m_hWnd still names the window; the map entry is
    // erased by the same handle, so clearing it comes last.
    if (m_pfnSuper != NULL) {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        m_pfnSuper = NULL;
    }
    PermanentWindows().erase(m_hWnd);
    m_hWnd = NULL;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    // One object holds one window, and one window has one object; a second binding on either side
    // is refused.
    if (m_hWnd != NULL || hWnd == NULL || FromHandlePermanent(hWnd) != NULL) return FALSE;
    try {
        // Binding precedes the change of procedure: ZlvWndProc would otherwise find no object and
        // give the control's messages to DefWindowProcA instead of the control's own procedure.
        Bind(hWnd);
    } catch (...) {
        return FALSE;
    }
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ZlvWndProc)));
    return TRUE;
}

LRESULT CWnd::DispatchGuarded(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    LRESULT lResult = 0;
    {
        // The record lives in this inner block, as long as the scope that publishes its address.
        const CurrentMessage current = {message, wParam, lParam};
        MessageScope scope(&current);
        try {
            lResult = WindowProc(message, wParam, lParam);
        } catch (...) {
            // Unwinding through USER32's frames is undefined: the message ends
            // here, and a window whose creation failed is not created.
            lResult = message == WM_NCCREATE ? FALSE : 0;
        }
    }
    // Unbinding waits until the handlers are done, because default handling of WM_NCDESTROY still
    // needs m_hWnd and m_pfnSuper. Afterwards the object can be given a new window.
    if (message == WM_NCDESTROY && m_hWnd != NULL) Unbind();
    return lResult;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_COMMAND packs two values: wParam 0x03000005 gives notification code 0x0300 and id 5.
    // Other messages are looked up with 0 for both.
    const UINT nCode = message == WM_COMMAND ? HIWORD(wParam) : 0;
    const UINT nID = message == WM_COMMAND ? LOWORD(wParam) : 0;
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(message, nCode, nID);
    if (pEntry != NULL) return pEntry->pfnThunk(this, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper != NULL) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Replays the innermost message with its original parameters. The record names no window, so
    // call this on the object whose handler is running; outside a message the result is 0.
    if (g_pCurrentMessage == nullptr || m_hWnd == NULL) return 0;
    return DefWindowProc(g_pCurrentMessage->nMessage, g_pCurrentMessage->wParam, g_pCurrentMessage->lParam);
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext*) {
    const HWND hWndParent = pParentWnd != NULL ? pParentWnd->m_hWnd : NULL;
    return CreateInClass(lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, hWndParent, nID);
}

BOOL CWnd::CreateInClass(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                         HWND hWndParent, UINT nID) {
    if (m_hWnd != NULL) return FALSE;
    const bool bDefaultClass = lpszClassName == NULL;
    // Registration happens on demand, just before the first window that needs the class.
    if (bDefaultClass && !RegisterDefaultClass()) return FALSE;
    // Windows of the default class bind themselves at WM_NCCREATE through the
    // creation parameter; others are subclassed as soon as they exist.
    const HWND hWnd = ::CreateWindowExA(0, bDefaultClass ? kDefaultClassName : lpszClassName, lpszWindowName,
                                        dwStyle, rect.left, rect.top, rect.right - rect.left,
                                        rect.bottom - rect.top, hWndParent,
                                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), ModuleInstance(),
                                        bDefaultClass ? this : NULL);
    if (hWnd == NULL) return FALSE;
    // A window of another class has already handled its creation messages by now, so this object
    // sees only those that follow.
    if (!bDefaultClass && !SubclassWindow(hWnd)) {
        ::DestroyWindow(hWnd);  // a window nobody would own
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == NULL) return FALSE;
    // m_hWnd is not cleared here: WM_NCDESTROY arrives during this call and DispatchGuarded
    // unbinds the object.
    return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    // One DoDataExchange override serves both directions; the flag given to dx tells them apart.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    // The platform takes a size, not a far corner: left 10 and right 110 give a width of 100.
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

void CWnd::SetWindowText(LPCSTR lpszString) { ::SetWindowTextA(m_hWnd, lpszString); }

void CWnd::GetWindowText(CString& rString) const {
    // The extra byte holds the terminator, so an empty title still gives a valid one-byte buffer.
    std::vector<char> buffer(static_cast<size_t>(::GetWindowTextLengthA(m_hWnd)) + 1, '\0');
    ::GetWindowTextA(m_hWnd, buffer.data(), static_cast<int>(buffer.size()));
    rString = buffer.data();
}

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }

void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }

void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }

// A rectangle is laid out as two points, hence the count of 2: both corners are converted in one
// call.
void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, HWND_DESKTOP, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::MapWindowPoints(HWND_DESKTOP, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // The style is tested first because GetParent returns the owner for a top-level popup, which
    // must not be treated as a parent.
    const bool bChild = (::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_CHILD) != 0;
    const HWND hWndParent = bChild ? ::GetParent(m_hWnd) : NULL;
    CRect rcWork;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);

    // The work area stands unless a parent or a usable owner replaces it below.
    CRect rcArea(rcWork);
    if (hWndParent != NULL) {
        ::GetClientRect(hWndParent, &rcArea);
        ::MapWindowPoints(hWndParent, HWND_DESKTOP, reinterpret_cast<LPPOINT>(&rcArea), 2);
    } else {
        const HWND hWndOwner = pAlternateOwner != NULL ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
        // A hidden or minimised owner gives no useful place to centre on, so the work area is
        // kept.
        if (hWndOwner != NULL && ::IsWindowVisible(hWndOwner) && !::IsIconic(hWndOwner))
            ::GetWindowRect(hWndOwner, &rcArea);
    }

    // Half the sum of the edges less the size: an area from 200 to 1000 and a width of 300 give x
    // = 450, in screen coordinates.
    POINT pt = {(rcArea.left + rcArea.right - rcWindow.Width()) / 2,
                (rcArea.top + rcArea.bottom - rcWindow.Height()) / 2};
    // SetWindowPos expects a child's position in its parent's client coordinates.
    if (hWndParent != NULL) {
        ::ScreenToClient(hWndParent, &pt);
    } else {
        // A top-level window never ends up partly off the work area.
        pt.x = (std::max)(rcWork.left, (std::min)(pt.x, rcWork.right - rcWindow.Width()));
        // With a work area from 0 to 1040 and a height of 300, y is held between 0 and 740. For a
        // window taller than the area the outer max wins, which keeps its top edge at the area's
        // top.
        pt.y = (std::max)(rcWork.top, (std::min)(pt.y, rcWork.bottom - rcWindow.Height()));
    }
    ::SetWindowPos(m_hWnd, NULL, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hrgnUpdate, UINT flags) {
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    // The platform would show its own standard caption for NULL, so the application's name is put
    // in first.
    return ::MessageBoxA(m_hWnd, lpszText, lpszCaption != NULL ? lpszCaption : AfxGetAppName(), nType);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }

void CWnd::DragAcceptFiles(BOOL bAccept) { ::DragAcceptFiles(m_hWnd, bAccept); }
