// Gives a shown dialog window, found by its exact title, one system-menu
// command from outside, and returns only once the window has painted all it
// shows: for scripts that capture the analyser window as a user sees it.
//
//   window_command.exe TITLE [COMMAND]
//
// COMMAND is a WM_SYSCOMMAND id (0x30, 61536); without one the window is only
// waited for and painted. The exit code is 0 when all went through, 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr DWORD kShowTimeout = 60000;
// A command re-analyses the file and a paint of the word curves takes a
// second or more: generous, but a hung window must still end the wait.
constexpr UINT kAnswerTimeout = 60000;
constexpr DWORD kPollInterval = 50;

HWND WaitForShownDialog(LPCSTR pszTitle) {
    const DWORD dwStart = ::GetTickCount();
    do {
        const HWND hWnd = ::FindWindowA("#32770", pszTitle);
        if (hWnd != NULL && ::IsWindowVisible(hWnd)) return hWnd;
        ::Sleep(kPollInterval);
    } while (::GetTickCount() - dwStart < kShowTimeout);
    return NULL;
}

// True once the window's thread has handled every message sent before this one.
bool Answers(HWND hWnd) {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutA(hWnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeout, &result) != 0;
}

bool GiveSysCommand(HWND hWnd, UINT nID) {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutA(hWnd, WM_SYSCOMMAND, nID, 0, SMTO_ABORTIFHUNG, kAnswerTimeout, &result) != 0;
}

// Repaints the window and its children now, through the owning thread's own
// paint handlers, and waits until that thread is back in its message loop. A
// window that the command closed has nothing left to paint.
bool PaintCompletely(HWND hWnd) {
    if (!::IsWindow(hWnd) || !::IsWindowVisible(hWnd)) return true;
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return !::IsWindow(hWnd) || Answers(hWnd);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: window_command TITLE [COMMAND]\n");
        return 1;
    }
    const HWND hWnd = WaitForShownDialog(argv[1]);
    if (hWnd == NULL) {
        std::fprintf(stderr, "no shown window titled \"%s\"\n", argv[1]);
        return 1;
    }
    if (argc == 3 && !GiveSysCommand(hWnd, static_cast<UINT>(std::strtoul(argv[2], NULL, 0)))) {
        std::fprintf(stderr, "the window did not take command %s\n", argv[2]);
        return 1;
    }
    if (!PaintCompletely(hWnd)) {
        std::fprintf(stderr, "the window did not finish painting\n");
        return 1;
    }
    return 0;
}
