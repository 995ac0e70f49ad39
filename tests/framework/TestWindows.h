#pragma once
#include <string>
#include <vector>

#include "Framework.h"

// A visible top-level window of a system class, to hold the windows under test
// and to own boxes; destroyed with the object.
class CHostWindow {
public:
    explicit CHostWindow(LPCSTR pszTitle, int nWidth = 400, int nHeight = 300);
    ~CHostWindow();
    CHostWindow(const CHostWindow&) = delete;
    CHostWindow& operator=(const CHostWindow&) = delete;

    HWND Handle() const { return m_hWnd; }
    CWnd* Wnd() const { return CWnd::FromHandle(m_hWnd); }

private:
    HWND m_hWnd;
};

// The colour of one pixel of the window as it stands on the screen, in
// client coordinates.
COLORREF WindowPixel(HWND hWnd, int x, int y);

// Whether the window is of that class; the system ignores the case of class names.
bool HasClass(HWND hWnd, LPCSTR pszClass);

// The text of the first child window of hWnd whose text is not empty and is
// not the caption of a push button ("OK", "Cancel"): a box's message.
CString FirstStaticText(HWND hWnd);

// The texts of a box's shown buttons, in their order, joined by "|".
std::string ShownButtonTexts(HWND hBox);

// The icon that a box shows, or NULL when it shows none.
HICON ShownIcon(HWND hBox);

// A drop of the given paths, as the shell hands it to a window; the window
// that receives it releases it with DragFinish.
HDROP MakeDrop(const std::vector<std::string>& paths);
