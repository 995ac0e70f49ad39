#include "ZolvaneApp.h"

#include "ZolvaneDlg.h"

BEGIN_MESSAGE_MAP(CZolvaneApp, CWinApp)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

// No name of its own: the executable's name captions the framework's boxes.
CZolvaneApp::CZolvaneApp() : CWinApp(NULL) {}

CZolvaneApp::~CZolvaneApp() = default;

ZLV_APPLICATION_OBJECT CZolvaneApp theApp;

BOOL CZolvaneApp::InitInstance() {
    Enable3dControls();
    CZolvaneDlg dlg(NULL);
    m_pMainWnd = &dlg;
    {
        CCommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        // Taken as given, relative or not; the load reports a path it cannot use.
        if (!cmdInfo.m_strFileName.IsEmpty()) {
            dlg.m_strPath = cmdInfo.m_strFileName;
            dlg.m_bAutoOpen = true;
        }
        dlg.DoModal();
    }
    // No message loop of the application's own: the process ends with the dialog.
    return FALSE;
}
