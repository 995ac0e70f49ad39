#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The built tool (build/app/zolvane.exe) as a user starts it: one process with
// a command line, whose window the test finds, reads and closes from outside.
class CRunningProgram {
public:
    // Starts the tool with the arguments after the program's name, in the
    // folder given (the test's own when empty).
    explicit CRunningProgram(const std::string& args, const std::string& folder = "");
    // Ends a process that is still running.
    ~CRunningProgram();
    CRunningProgram(const CRunningProgram&) = delete;
    CRunningProgram& operator=(const CRunningProgram&) = delete;

    bool Started() const { return m_pi.hProcess != NULL; }
    // Waits until the main window is shown, dismissing the "Error !" boxes that
    // come first and keeping their messages; NULL when it does not show in time.
    HWND WaitForWindow(DWORD dwTimeout = 60000);
    const std::vector<std::string>& BoxMessages() const { return m_boxMessages; }

    bool IsRunning() const;
    // True when the window handles a message within the time.
    bool Answers(DWORD dwTimeout = 5000) const;
    // Chooses a system-menu command and waits until the window has handled it.
    bool SysCommand(UINT nID, DWORD dwTimeout = 20000) const;
    // The ways a user closes the window.
    enum class CloseBy {
        Message,     // WM_CLOSE posted: the dialog makes it IDCANCEL, no WM_SYSCOMMAND on the way
        Escape,      // the Escape key on a control
        SystemMenu,  // the system menu opened from the keyboard (Alt+Space) and its "Close" item chosen
        AltF4,       // Alt+F4, which the default handling turns into SC_CLOSE
        ScClose,     // the system command SC_CLOSE, as the title bar's close button gives it
    };
    // Closes the window in that way, without waiting for it to close (the
    // system menu's way waits for the menu to show).
    void RequestClose(CloseBy way = CloseBy::Message) const;
    // The exit code, or STILL_ACTIVE when the process did not end in time.
    DWORD WaitForExit(DWORD dwTimeout = 20000) const;
    DWORD Close() { RequestClose(); return WaitForExit(); }

    HWND Window() const { return m_hWnd; }
    std::string Title() const;
    // One character per section box "01" to "16": 'x' ticked and enabled,
    // '-' enabled without a tick, 'd' disabled with a tick, '.' disabled without one.
    std::string Boxes() const;

private:
    // True once a menu of the program is shown; false when none shows in time.
    bool WaitForShownMenu() const;

    PROCESS_INFORMATION m_pi = {};
    HWND m_hWnd = NULL;
    std::vector<std::string> m_boxMessages;
};

// The path of the built tool, found from the test program's own.
std::string ToolPath();

class CCanvas;
// Copies what the screen shows inside the rectangle onto the canvas, at its origin.
void CopyScreen(const RECT& rc, CCanvas& canvas);
