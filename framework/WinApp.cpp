/*
 * Keeps the one application pointer that the free functions read, and runs the program through it.
 * The constructor publishes the object, AfxWinMain then fills in the start-up values and calls
 * InitApplication and InitInstance, and the destructor withdraws the pointer. Name, resource
 * module and box owner each have a fallback for the time when no application object exists.
 */
#include "WinApp.h"

#include <cstdlib>
#include <cstring>

#include "Wnd.h"

namespace {

// Constant-initialised: valid before any constructor of the program runs.
CWinApp* g_pApp = nullptr;

CString ExecutableName() {
    char szPath[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, szPath, MAX_PATH);
    char* pszName = szPath;
    // The last separator wins, so C:\tools\my.app.exe leaves my.app.exe, and cutting at the last
    // dot gives my.app.
    for (char* p = szPath; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':') pszName = p + 1;
    }
    // The search starts at the name, so a dot in a folder's name is not taken for an extension.
    if (char* pszDot = std::strrchr(pszName, '.')) *pszDot = '\0';
    return CString(pszName);
}

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName) : m_strAppName(lpszAppName != NULL ? CString(lpszAppName) : ExecutableName()) {
    m_pszAppName = m_strAppName;
    g_pApp = this;
}

CWinApp::~CWinApp() {
    // A later application object may have taken the pointer over; then it must stay.
    if (g_pApp == this) g_pApp = nullptr;
}

BOOL CWinApp::InitApplication() { return TRUE; }

BOOL CWinApp::InitInstance() { return TRUE; }

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
}

BOOL CWinApp::Enable3dControls() { return TRUE; }

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    for (int i = 1; i < __argc; ++i) {
        const char* pszParam = __argv[i];
        const BOOL bFlag = pszParam[0] == '-' || pszParam[0] == '/';
        // For the arguments /s a.txt this passes "s" as an option, then "a.txt" as a plain and
        // last argument.
        rCmdInfo.ParseParam(bFlag ? pszParam + 1 : pszParam, bFlag, i + 1 == __argc);
    }
}

void CWinApp::DoWaitCursor(int nCode) {
    if (nCode > 0) {
        const HCURSOR hcurPrevious = ::SetCursor(::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_WAIT)));
        // Only the outermost show saves the cursor; a nested one would save the wait cursor
        // itself. Two shows and two ends count 1, 2, 1, 0, and the restore happens at 0.
        if (m_nWaitCursorCount++ == 0) m_hcurWaitCursorRestore = hcurPrevious;
    } else if (nCode < 0 && m_nWaitCursorCount > 0) {
        if (--m_nWaitCursorCount == 0) ::SetCursor(m_hcurWaitCursorRestore);
    }
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() { return g_pApp; }

LPCSTR AfxGetAppName() {
    if (g_pApp != nullptr) return g_pApp->m_pszAppName;
    static const CString s_strName = ExecutableName();
    return s_strName;
}

HINSTANCE AfxGetResourceHandle() {
    // m_hInstance is still NULL until AfxWinMain sets it, so earlier callers get the executable's
    // module.
    if (g_pApp != nullptr && g_pApp->m_hInstance != NULL) return g_pApp->m_hInstance;
    return ::GetModuleHandleA(NULL);
}

HWND AfxGetSafeOwner(CWnd* pParentWnd, const CWnd* pSelf) {
    if (pParentWnd != NULL) return pParentWnd->m_hWnd;
    CWnd* pMainWnd = g_pApp != nullptr ? g_pApp->m_pMainWnd : NULL;
    if (pMainWnd == NULL || pMainWnd == pSelf || pMainWnd->m_hWnd == NULL) return NULL;
    // An owner has to be a top-level window, so a main window that is a child is replaced by its
    // root.
    return ::GetAncestor(pMainWnd->m_hWnd, GA_ROOT);
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT) {
    return ::MessageBoxA(AfxGetSafeOwner(NULL), lpszText, AfxGetAppName(), nType);
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL) return -1;
    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    try {
        // The program's work happens inside InitInstance (its modal dialog has
        // the only message loop), so the process ends once it returns.
        if (pApp->InitApplication()) pApp->InitInstance();
        return 0;
    } catch (...) {
        // Nothing may unwind out of the program's entry.
        return -1;
    }
}
