#pragma once
#include <windows.h>

#include "AnsiString.h"

// What the command line asked for: the first argument that is not an option
// names the file. Options (arguments beginning with / or -) have no effect.
class CCommandLineInfo {
public:
    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;
    CCommandLineInfo(const CCommandLineInfo&) = delete;
    CCommandLineInfo& operator=(const CCommandLineInfo&) = delete;

    // One argument; bFlag when it was an option (pszParam then lacks the / or -),
    // bLast for the final one.
    virtual void ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast);

    CString m_strFileName;
};
