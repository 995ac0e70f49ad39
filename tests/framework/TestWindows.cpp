#include "TestWindows.h"

#include <cstring>

#include <shlobj.h>  // DROPFILES

CHostWindow::CHostWindow(LPCSTR pszTitle, int nWidth, int nHeight)
    : m_hWnd(::CreateWindowExA(0, "STATIC", pszTitle, WS_POPUP | WS_VISIBLE, 40, 40, nWidth, nHeight, NULL, NULL,
                               ::GetModuleHandleA(NULL), NULL)) {}

COLORREF WindowPixel(HWND hWnd, int x, int y) {
    const HDC hDC = ::GetDC(hWnd);
    const COLORREF colour = ::GetPixel(hDC, x, y);
    ::ReleaseDC(hWnd, hDC);
    return colour;
}

CHostWindow::~CHostWindow() {
    if (m_hWnd != NULL) ::DestroyWindow(m_hWnd);
}

namespace {

BOOL CALLBACK FindStatic(HWND hWnd, LPARAM lParam) {
    char szClass[32] = "";
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (lstrcmpiA(szClass, "Static") != 0) return TRUE;
    char szText[512] = "";
    ::GetWindowTextA(hWnd, szText, sizeof(szText));
    if (szText[0] == '\0') return TRUE;
    *reinterpret_cast<CString*>(lParam) = szText;
    return FALSE;
}

}  // namespace

CString FirstStaticText(HWND hWnd) {
    CString text;
    ::EnumChildWindows(hWnd, &FindStatic, reinterpret_cast<LPARAM>(&text));
    return text;
}

// A drop of the given paths, as the shell hands it to a window.
HDROP MakeDrop(const std::vector<std::string>& paths) {
    std::string names;
    for (const std::string& path : paths) names += path + '\0';
    names += '\0';
    const HGLOBAL hDrop = ::GlobalAlloc(GHND, sizeof(DROPFILES) + names.size());
    auto* pDrop = static_cast<DROPFILES*>(::GlobalLock(hDrop));
    pDrop->pFiles = sizeof(DROPFILES);
    std::memcpy(pDrop + 1, names.data(), names.size());
    ::GlobalUnlock(hDrop);
    return static_cast<HDROP>(hDrop);
}
