/*
 * Helpers that give tests a real top-level window and read what other windows show. The dialog
 * readers walk a box's child windows and recognise controls by class name, so they need no control
 * ids. MakeDrop builds the memory block of a file drop by hand.
 */
#include "TestWindows.h"

#include <cstring>

#include <shlobj.h>  // DROPFILES

CHostWindow::CHostWindow(LPCSTR pszTitle, int nWidth, int nHeight)
    : m_hWnd(::CreateWindowExA(0, "STATIC", pszTitle, WS_POPUP | WS_VISIBLE, 40, 40, nWidth, nHeight, NULL, NULL,
                               ::GetModuleHandleA(NULL), NULL)) {}

COLORREF WindowPixel(HWND hWnd, int x, int y) {
    // A window's context shows what is on the window now, so painting must be finished before the
    // pixel is read.
    const HDC hDC = ::GetDC(hWnd);
    const COLORREF colour = ::GetPixel(hDC, x, y);
    ::ReleaseDC(hWnd, hDC);
    return colour;
}

CHostWindow::~CHostWindow() {
    if (m_hWnd != NULL) ::DestroyWindow(m_hWnd);
}

bool HasClass(HWND hWnd, LPCSTR pszClass) {
    char szClass[32] = "";
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    // Windows ignores case in class names, so "STATIC" and "Static" have to match.
    return lstrcmpiA(szClass, pszClass) == 0;
}

namespace {

// TRUE goes on to the next child and FALSE ends the search. A static without text, such as one
// that shows an icon, is passed over.
BOOL CALLBACK FindStatic(HWND hWnd, LPARAM lParam) {
    if (!HasClass(hWnd, "Static")) return TRUE;
    char szText[512] = "";
    ::GetWindowTextA(hWnd, szText, sizeof(szText));
    if (szText[0] == '\0') return TRUE;
    *reinterpret_cast<CString*>(lParam) = szText;
    return FALSE;
}

}  // namespace

// Stays empty if no static control has text.
CString FirstStaticText(HWND hWnd) {
    CString text;
    ::EnumChildWindows(hWnd, &FindStatic, reinterpret_cast<LPARAM>(&text));
    return text;
}

std::string ShownButtonTexts(HWND hBox) {
    std::string texts;
    for (HWND h = ::GetWindow(hBox, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (!HasClass(h, "Button") || !::IsWindowVisible(h)) continue;
        char szText[64] = "";
        ::GetWindowTextA(h, szText, sizeof(szText));
        // The separator goes before every text but the first: "OK", then "OK|Cancel".
        texts += (texts.empty() ? "" : "|") + std::string(szText);
    }
    return texts;
}

HICON ShownIcon(HWND hBox) {
    for (HWND h = ::GetWindow(hBox, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
        // The static's kind is a number in the low style bits, not a flag, so it is masked out and
        // compared whole.
        if (HasClass(h, "Static") && (::GetWindowLongA(h, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && ::IsWindowVisible(h))
            return reinterpret_cast<HICON>(::SendMessageA(h, STM_GETICON, 0, 0));
    }
    return NULL;
}

// A drop of the given paths, as the shell hands it to a window.
HDROP MakeDrop(const std::vector<std::string>& paths) {
    // Each path ends with a NUL and one more ends the list: "a" and "b" become a, NUL, b, NUL,
    // NUL, five bytes.
    std::string names;
    for (const std::string& path : paths) names += path + '\0';
    names += '\0';
    // GHND zeroes the block, so fWide stays 0 and marks the names as ANSI text.
    const HGLOBAL hDrop = ::GlobalAlloc(GHND, sizeof(DROPFILES) + names.size());
    auto* pDrop = static_cast<DROPFILES*>(::GlobalLock(hDrop));
    // An offset from the start of the block, not a pointer: the names follow the header directly.
    pDrop->pFiles = sizeof(DROPFILES);
    std::memcpy(pDrop + 1, names.data(), names.size());
    ::GlobalUnlock(hDrop);
    // The block is not freed here; it passes to the caller with the handle.
    return static_cast<HDROP>(hDrop);
}
