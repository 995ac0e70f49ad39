#pragma once
#include <windows.h>

#include "TempMap.h"

// A menu that belongs to a window, such as its system menu. The window owns
// and destroys it; this wrapper only borrows the handle.
class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    static CMenu* FromHandle(HMENU hMenu);
    HMENU GetSafeHmenu() const { return m_hMenu; }

    // Adds an item at the end: MF_STRING with a text, or MF_SEPARATOR (AppendMenuA).
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = NULL);
    // Sets or clears a check mark; the previous state, or (UINT)-1 when there is
    // no such item (CheckMenuItem).
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);

    HMENU m_hMenu = NULL;

private:
    template <class T, class H>
    friend class zlv::CTempMap;
    void AttachTemporary(HMENU hMenu) { m_hMenu = hMenu; }
    void DetachTemporary() { m_hMenu = NULL; }
};
