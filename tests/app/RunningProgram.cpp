/*
 * Drives a separate process from outside, through its handles and through window messages. The
 * constructor launches it, then WaitForWindow polls the desktop and stores the main window's
 * handle, which the messaging and reading calls use, so it has to succeed before them. Messages
 * that need an answer are sent with a timeout; closing is posted instead, and the outcome is read
 * with WaitForExit.
 */
#include "RunningProgram.h"

#include <cstring>
#include <filesystem>

#include "Canvas.h"
#include "TestWindows.h"

namespace {

constexpr int kFirstBox = 1001;
constexpr int kBoxes = 16;
constexpr int kClearButton = 1017;  // the one control that is always enabled
// No question to the program may hang the test, whatever state it is in.
constexpr UINT kAnswerTimeout = 5000;
// A menu shows once the program has handled the command that opens it.
constexpr DWORD kMenuTimeout = 20000;

// The result starts at 0, so a question without an answer reads like an answer of 0.
LRESULT Ask(HWND hWnd, UINT message, WPARAM wParam = 0) {
    DWORD_PTR result = 0;
    ::SendMessageTimeoutA(hWnd, message, wParam, 0, SMTO_ABORTIFHUNG, kAnswerTimeout, &result);
    return static_cast<LRESULT>(result);
}

// The process id comes first so that a search can be started from it alone, with both handles
// NULL.
struct TopLevelSearch {
    DWORD dwProcessId;
    HWND hMain = NULL;
    HWND hBox = NULL;
};

// The shown dialog windows of one process: its main window and an error box.
BOOL CALLBACK FindProcessWindows(HWND hWnd, LPARAM lParam) {
    auto* pSearch = reinterpret_cast<TopLevelSearch*>(lParam);
    DWORD dwProcessId = 0;
    ::GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwProcessId != pSearch->dwProcessId || !::IsWindowVisible(hWnd)) return TRUE;
    // The system's dialog class, which message boxes share, so the title has to tell the two
    // apart.
    if (!HasClass(hWnd, "#32770")) return TRUE;
    char szTitle[64] = "";
    ::GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    // The box title must match whole, the main title only in its first 10 characters (3 spaces and
    // 7 letters), because a loaded file's path follows them.
    if (std::strcmp(szTitle, "Error !") == 0)
        pSearch->hBox = hWnd;
    else if (std::strncmp(szTitle, "   Zolvane", 10) == 0)
        pSearch->hMain = hWnd;
    // Going on after a match lets one pass find both windows.
    return TRUE;
}

}  // namespace

std::string ToolPath() {
    char szSelf[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, szSelf, MAX_PATH);
    // build\tests\app\<test>.exe -> build\app\zolvane.exe
    const std::filesystem::path build = std::filesystem::path(szSelf).parent_path().parent_path().parent_path();
    return (build / "app" / "zolvane.exe").string();
}

CRunningProgram::CRunningProgram(const std::string& args, const std::string& folder) {
    // The quotes keep a path with spaces in one piece, as the program is named only in the command
    // line.
    std::string commandLine = "\"" + ToolPath() + "\"";
    if (!args.empty()) commandLine += " " + args;
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    // A failed start zeroes m_pi, which is what makes Started() false.
    if (!::CreateProcessA(NULL, &commandLine[0], NULL, NULL, FALSE, 0, NULL,
                          folder.empty() ? NULL : folder.c_str(), &si, &m_pi))
        m_pi = PROCESS_INFORMATION{};
}

CRunningProgram::~CRunningProgram() {
    if (!Started()) return;
    if (IsRunning()) ::TerminateProcess(m_pi.hProcess, 1);
    ::CloseHandle(m_pi.hThread);
    ::CloseHandle(m_pi.hProcess);
}

HWND CRunningProgram::WaitForWindow(DWORD dwTimeout) {
    const DWORD dwStart = ::GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    while (Started() && IsRunning() && ::GetTickCount() - dwStart < dwTimeout) {
        TopLevelSearch search{m_pi.dwProcessId};
        ::EnumWindows(&FindProcessWindows, reinterpret_cast<LPARAM>(&search));
        // A box goes before the main window, which is returned only from a pass that saw no box.
        if (search.hBox != NULL) {
            // The text is read first, since IDOK closes the box.
            m_boxMessages.push_back(static_cast<LPCSTR>(FirstStaticText(search.hBox)));
            Ask(search.hBox, WM_COMMAND, IDOK);
        } else if (search.hMain != NULL) {
            m_hWnd = search.hMain;
            return m_hWnd;
        }
        ::Sleep(20);
    }
    return NULL;
}

bool CRunningProgram::WaitForShownMenu() const {
    struct MenuSearch {
        DWORD dwProcessId;
        bool bFound;
    } search = {m_pi.dwProcessId, false};
    const auto findMenu = [](HWND hWnd, LPARAM lParam) -> BOOL {
        auto* pSearch = reinterpret_cast<MenuSearch*>(lParam);
        DWORD dwProcessId = 0;
        ::GetWindowThreadProcessId(hWnd, &dwProcessId);
        // Each window overwrites bFound, so the enumeration must stop at the first match to keep
        // it true.
        pSearch->bFound = dwProcessId == pSearch->dwProcessId && ::IsWindowVisible(hWnd) &&
                          HasClass(hWnd, "#32768");  // the class of menus
        return !pSearch->bFound;
    };
    const DWORD dwStart = ::GetTickCount();
    while (IsRunning() && ::GetTickCount() - dwStart < kMenuTimeout) {
        ::EnumWindows(findMenu, reinterpret_cast<LPARAM>(&search));
        if (search.bFound) return true;
        ::Sleep(20);
    }
    return false;
}

// A zero timeout only looks: the handle is signalled once the process has ended.
bool CRunningProgram::IsRunning() const { return ::WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT; }

bool CRunningProgram::Answers(DWORD dwTimeout) const {
    DWORD_PTR result = 0;
    // The return value tells whether the message was handled; its result is not looked at.
    return ::SendMessageTimeoutA(m_hWnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, dwTimeout, &result) != 0;
}

bool CRunningProgram::SysCommand(UINT nID, DWORD dwTimeout) const {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutA(m_hWnd, WM_SYSCOMMAND, nID, 0, SMTO_ABORTIFHUNG, dwTimeout, &result) != 0;
}

void CRunningProgram::RequestClose(CloseBy way) const {
    // The context bit of a key message: Alt is down.
    constexpr LPARAM kAltDown = LPARAM(1) << 29;
    switch (way) {
    case CloseBy::Message: ::PostMessageA(m_hWnd, WM_CLOSE, 0, 0); break;
    case CloseBy::Escape: ::PostMessageA(::GetDlgItem(m_hWnd, kClearButton), WM_KEYDOWN, VK_ESCAPE, 1); break;
    case CloseBy::SystemMenu:
        // Once the menu is shown, its own loop takes the key messages of the
        // window's thread: "C", the mnemonic of "&Close". A key that comes
        // before the menu is shown is lost, and the menu stays open.
        ::PostMessageA(m_hWnd, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        if (WaitForShownMenu()) ::PostMessageA(m_hWnd, WM_CHAR, 'c', 1);
        break;
    // The low 1 is the repeat count. Key down carries 0x20000001; key up adds the two top bits
    // (was down, now released), giving 0xE0000001.
    case CloseBy::AltF4:
        ::PostMessageA(m_hWnd, WM_SYSKEYDOWN, VK_F4, 1 | kAltDown);
        ::PostMessageA(m_hWnd, WM_SYSKEYUP, VK_F4, 1 | kAltDown | LPARAM(3) << 30);
        break;
    case CloseBy::ScClose: ::PostMessageA(m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    }
}

DWORD CRunningProgram::WaitForExit(DWORD dwTimeout) const {
    // STILL_ACTIVE is 259, so a process that exits with 259 looks the same as one still running.
    if (::WaitForSingleObject(m_pi.hProcess, dwTimeout) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD dwExitCode = STILL_ACTIVE;
    ::GetExitCodeProcess(m_pi.hProcess, &dwExitCode);
    return dwExitCode;
}

std::string CRunningProgram::Title() const {
    // Another process's window text comes without a message to that process.
    char szTitle[1024] = "";
    ::GetWindowTextA(m_hWnd, szTitle, sizeof(szTitle));
    return szTitle;
}

std::string CRunningProgram::Boxes() const {
    std::string boxes;
    // Ids 1001 to 1016 in order, so character i belongs to box i + 1.
    for (int i = 0; i < kBoxes; ++i) {
        const HWND hBox = ::GetDlgItem(m_hWnd, kFirstBox + i);
        const bool bTicked = Ask(hBox, BM_GETCHECK) == BST_CHECKED;
        boxes += ::IsWindowEnabled(hBox) ? (bTicked ? 'x' : '-') : (bTicked ? 'd' : '.');
    }
    return boxes;
}

// The rectangle is in screen coordinates: left 100 and right 400 copy 300 columns to x = 0
// onwards.
void CopyScreen(const RECT& rc, CCanvas& canvas) {
    const HDC hScreen = ::GetDC(NULL);
    ::BitBlt(canvas.DC().m_hDC, 0, 0, rc.right - rc.left, rc.bottom - rc.top, hScreen, rc.left, rc.top, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
}
