#pragma once
#include <windows.h>
#include <shellapi.h>

#include <type_traits>

#include "Point.h"

// Static message maps. A class that handles messages declares
// DECLARE_MESSAGE_MAP() and lists one line per message between
// BEGIN_MESSAGE_MAP(Class, Base) and END_MESSAGE_MAP(); dispatch looks in the
// class's own map, then in its base's, and gives everything unlisted to
// CWnd::Default. Each message kind has one handler signature, checked when the
// map is compiled:
//
//   ON_WM_PAINT()          void OnPaint()
//   ON_WM_ERASEBKGND()     BOOL OnEraseBkgnd(CDC* pDC)
//   ON_WM_SIZE()           void OnSize(UINT nType, int cx, int cy)
//   ON_WM_xBUTTONyy(), ON_WM_MOUSEMOVE()
//                          void OnXxx(UINT nFlags, CPoint point), point in client coordinates
//   ON_WM_SYSCOMMAND()     void OnSysCommand(UINT nID, LPARAM lParam)
//   ON_WM_QUERYDRAGICON()  HCURSOR OnQueryDragIcon()
//   ON_WM_DROPFILES()      void OnDropFiles(HDROP hDropInfo)
//   ON_COMMAND(id, fn), ON_BN_CLICKED(id, fn)
//                          void fn(), WM_COMMAND from control or command id
//
// Maps are constant-initialised, so they work during static construction.

class CCmdTarget;
class CDC;

namespace zlv {

// Calls one handler with the message's arguments unpacked; the result is the
// window procedure's.
using MsgThunk = LRESULT (*)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);

template <class T, auto pfn>
LRESULT VoidThunk(CCmdTarget* pTarget, WPARAM, LPARAM) {
    static_assert(std::is_convertible_v<decltype(pfn), void (T::*)()>, "handler must be void ()");
    (static_cast<T*>(pTarget)->*pfn)();
    return 0;
}

template <class T, auto pfn>
LRESULT MouseThunk(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam) {
    static_assert(std::is_convertible_v<decltype(pfn), void (T::*)(UINT, CPoint)>,
                  "handler must be void (UINT nFlags, CPoint point)");
    (static_cast<T*>(pTarget)->*pfn)(static_cast<UINT>(wParam), CPoint::FromLParam(lParam));
    return 0;
}

template <class T, auto pfn>
LRESULT SizeThunk(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam) {
    static_assert(std::is_convertible_v<decltype(pfn), void (T::*)(UINT, int, int)>,
                  "handler must be void (UINT nType, int cx, int cy)");
    (static_cast<T*>(pTarget)->*pfn)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

template <class T, auto pfn>
LRESULT SysCommandThunk(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam) {
    static_assert(std::is_convertible_v<decltype(pfn), void (T::*)(UINT, LPARAM)>,
                  "handler must be void (UINT nID, LPARAM lParam)");
    (static_cast<T*>(pTarget)->*pfn)(static_cast<UINT>(wParam), lParam);
    return 0;
}

template <class T, auto pfn>
LRESULT QueryDragIconThunk(CCmdTarget* pTarget, WPARAM, LPARAM) {
    static_assert(std::is_convertible_v<decltype(pfn), HCURSOR (T::*)()>, "handler must be HCURSOR ()");
    return reinterpret_cast<LRESULT>((static_cast<T*>(pTarget)->*pfn)());
}

template <class T, auto pfn>
LRESULT DropFilesThunk(CCmdTarget* pTarget, WPARAM wParam, LPARAM) {
    static_assert(std::is_convertible_v<decltype(pfn), void (T::*)(HDROP)>, "handler must be void (HDROP)");
    (static_cast<T*>(pTarget)->*pfn)(reinterpret_cast<HDROP>(wParam));
    return 0;
}

// Hands the handler the message's device context without taking ownership.
LRESULT CallWithBorrowedDC(CCmdTarget* pTarget, HDC hDC, BOOL (*pfnCall)(CCmdTarget*, CDC*));

template <class T, auto pfn>
LRESULT EraseBkgndThunk(CCmdTarget* pTarget, WPARAM wParam, LPARAM) {
    static_assert(std::is_convertible_v<decltype(pfn), BOOL (T::*)(CDC*)>, "handler must be BOOL (CDC*)");
    return CallWithBorrowedDC(pTarget, reinterpret_cast<HDC>(wParam),
                              [](CCmdTarget* p, CDC* pDC) { return (static_cast<T*>(p)->*pfn)(pDC); });
}

}  // namespace zlv

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // 0 ends the map
    UINT nCode;     // WM_COMMAND: the notification code, 0 for BN_CLICKED and commands
    UINT nID;       // WM_COMMAND: the control or command id
    zlv::MsgThunk pfnThunk;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // NULL for the root map
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                         \
public:                                               \
    const AFX_MSGMAP* GetMessageMap() const override; \
                                                      \
protected:                                            \
    static const AFX_MSGMAP* GetThisMessageMap();

// The entries live in a function so that the map lines can name ThisClass and
// reach its protected handlers.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }       \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                       \
        using ThisClass [[maybe_unused]] = theClass;                                        \
        using TheBaseClass = baseClass;                                                     \
        static const AFX_MSGMAP_ENTRY s_entries[] = {
#define END_MESSAGE_MAP()                                                                   \
    {0, 0, 0, nullptr}                                                                      \
    }                                                                                       \
    ;                                                                                       \
    static const AFX_MSGMAP s_map = {&TheBaseClass::GetThisMessageMap, &s_entries[0]};      \
    return &s_map;                                                                          \
    }

#define ZLV_MSG_ENTRY(msg, thunk, fn) {msg, 0, 0, &zlv::thunk<ThisClass, &ThisClass::fn>},

#define ON_WM_PAINT() ZLV_MSG_ENTRY(WM_PAINT, VoidThunk, OnPaint)
#define ON_WM_ERASEBKGND() ZLV_MSG_ENTRY(WM_ERASEBKGND, EraseBkgndThunk, OnEraseBkgnd)
#define ON_WM_SIZE() ZLV_MSG_ENTRY(WM_SIZE, SizeThunk, OnSize)
#define ON_WM_MOUSEMOVE() ZLV_MSG_ENTRY(WM_MOUSEMOVE, MouseThunk, OnMouseMove)
#define ON_WM_LBUTTONDOWN() ZLV_MSG_ENTRY(WM_LBUTTONDOWN, MouseThunk, OnLButtonDown)
#define ON_WM_LBUTTONUP() ZLV_MSG_ENTRY(WM_LBUTTONUP, MouseThunk, OnLButtonUp)
#define ON_WM_MBUTTONUP() ZLV_MSG_ENTRY(WM_MBUTTONUP, MouseThunk, OnMButtonUp)
#define ON_WM_RBUTTONUP() ZLV_MSG_ENTRY(WM_RBUTTONUP, MouseThunk, OnRButtonUp)
#define ON_WM_SYSCOMMAND() ZLV_MSG_ENTRY(WM_SYSCOMMAND, SysCommandThunk, OnSysCommand)
#define ON_WM_QUERYDRAGICON() ZLV_MSG_ENTRY(WM_QUERYDRAGICON, QueryDragIconThunk, OnQueryDragIcon)
#define ON_WM_DROPFILES() ZLV_MSG_ENTRY(WM_DROPFILES, DropFilesThunk, OnDropFiles)
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, 0, static_cast<UINT>(id), &zlv::VoidThunk<ThisClass, &ThisClass::memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), &zlv::VoidThunk<ThisClass, &ThisClass::memberFxn>},
