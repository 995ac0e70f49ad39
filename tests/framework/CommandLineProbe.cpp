// A program built on the framework's own entry that writes the file name its
// command line names, in brackets, to its standard output, and ends. Given the
// option /name it writes the application's name instead.
#include "Framework.h"

namespace {

class CProbeCommandLineInfo : public CCommandLineInfo {
public:
    void ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast) override {
        if (bFlag && lstrcmpA(pszParam, "name") == 0) m_bName = true;
        CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
    }

    bool m_bName = false;
};

}  // namespace

class CCommandLineProbeApp : public CWinApp {
public:
    BOOL InitInstance() override {
        CProbeCommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        const CString line = "[" + (cmdInfo.m_bName ? CString(AfxGetAppName()) : cmdInfo.m_strFileName) + "]";
        DWORD dwWritten = 0;
        ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), static_cast<LPCSTR>(line), line.GetLength(), &dwWritten,
                    NULL);
        return FALSE;
    }
};

ZLV_APPLICATION_OBJECT CCommandLineProbeApp theApp;
