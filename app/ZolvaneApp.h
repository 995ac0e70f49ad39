#pragma once
#include "Framework.h"

// The application: runs the main dialog once, on the file the command line
// names if any, and ends the process when the dialog closes.
class CZolvaneApp : public CWinApp {
public:
    CZolvaneApp();
    ~CZolvaneApp() override;

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CZolvaneApp theApp;
