/*
 * Pairs a begin with an end call on the application object, if any.
 */
#include "WaitCursor.h"

#include "WinApp.h"

CWaitCursor::CWaitCursor() {
    if (CWinApp* pApp = AfxGetApp()) pApp->BeginWaitCursor();
}

CWaitCursor::~CWaitCursor() {
    if (CWinApp* pApp = AfxGetApp()) pApp->EndWaitCursor();
}
