// A program built on the framework's own entry that writes the file name its
// command line names, in brackets, to its standard output, and ends.
#include "Framework.h"

class CCommandLineProbeApp : public CWinApp {
public:
    BOOL InitInstance() override {
        CCommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        const CString line = "[" + cmdInfo.m_strFileName + "]";
        DWORD dwWritten = 0;
        ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), static_cast<LPCSTR>(line), line.GetLength(), &dwWritten,
                    NULL);
        return FALSE;
    }
};

ZLV_APPLICATION_OBJECT CCommandLineProbeApp theApp;
