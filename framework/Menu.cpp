/*
 * Passes menu calls to the platform with the borrowed handle; FromHandle gives NULL for NULL,
 * otherwise a temporary wrapper.
 */
#include "Menu.h"

CMenu* CMenu::FromHandle(HMENU hMenu) { return hMenu != NULL ? zlv::CTempMap<CMenu, HMENU>::Get(hMenu) : NULL; }

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}
