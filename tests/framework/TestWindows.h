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

// The text of the first child window of hWnd whose text is not empty and is
// not the caption of a push button ("OK", "Cancel"): a box's message.
CString FirstStaticText(HWND hWnd);

// A drop of the given paths, as the shell hands it to a window; the window
// that receives it releases it with DragFinish.
HDROP MakeDrop(const std::vector<std::string>& paths);
