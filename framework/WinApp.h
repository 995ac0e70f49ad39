#pragma once
#include <windows.h>

#include "CmdTarget.h"
#include "CommandLineInfo.h"
#include "AnsiString.h"

class CWnd;

// The help command's id, as the platform's help buttons send it.
#ifndef ID_HELP
#define ID_HELP 0xE146
#endif

// Defines the application object so that it is constructed before every other
// static object of the program, whatever the order in which the object files
// are linked, and destroyed after them:
//
//     ZLV_APPLICATION_OBJECT CMyApp theApp;
//
// Static objects of the program's other files need nothing: they are built
// after it, those of one file in the order of their definitions. The framework
// itself keeps no static state that needs constructing.
#define ZLV_APPLICATION_OBJECT [[gnu::init_priority(1000)]]

// The application: one object per program, defined with ZLV_APPLICATION_OBJECT.
// The program's entry (WinMain, then AfxWinMain) calls InitInstance once,
// after all static objects are constructed; FALSE ends the process.
class CWinApp : public CCmdTarget {
public:
    // A NULL name makes the executable's file name, without folder and
    // extension, the application's name: the caption of AfxMessageBox.
    explicit CWinApp(LPCSTR lpszAppName = NULL);
    ~CWinApp() override;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();

    // An icon of the program's resources, shared, never destroyed (LoadIconA).
    HICON LoadIcon(UINT nIDResource) const;
    // The 3-D look of dialog controls is the platform's own today: nothing to do.
    BOOL Enable3dControls();
    // Hands every argument after the program's name to rCmdInfo.ParseParam, in
    // order; an argument beginning with / or - is an option (passed without that
    // character). The arguments are split by the run-time library, so a quoted
    // path with blanks is one argument.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);

    // +1 shows the wait cursor, -1 ends one show; shows nest, and the cursor
    // from before the first comes back when the last ends. Unbalanced ends are ignored.
    virtual void DoWaitCursor(int nCode);

    // Help command: this program ships no help, so it does nothing.
    void OnHelp();

    LPCSTR m_pszAppName;
    HINSTANCE m_hInstance = NULL;
    LPSTR m_lpCmdLine = NULL;
    int m_nCmdShow = SW_SHOWNORMAL;
    CWnd* m_pMainWnd = NULL;

    DECLARE_MESSAGE_MAP()

private:
    CString m_strAppName;
    int m_nWaitCursorCount = 0;
    HCURSOR m_hcurWaitCursorRestore = NULL;
};

// The application object, or NULL before it is constructed.
CWinApp* AfxGetApp();
// The application's name; the executable's name when there is no application object.
LPCSTR AfxGetAppName();
// Where dialog templates and icons are looked up: the program's own module.
HINSTANCE AfxGetResourceHandle();
// The window that owns a box or dialog: pParentWnd's when given, else the
// application's main window unless that is pSelf; NULL when there is none.
HWND AfxGetSafeOwner(CWnd* pParentWnd, const CWnd* pSelf = NULL);
// A modal box owned by the main window, captioned with the application's name (MessageBoxA).
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The framework's entry: InitApplication, then InitInstance; the process ends
// when they return, with exit code 0 (-1 without an application object).
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
