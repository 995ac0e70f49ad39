#pragma once
#include <string>

#include "TempFolder.h"

// A folder of the test's own, in Windows and in host terms, in which the test
// runs shell scripts on the host (Wine's own export names the host path; on
// Windows the folder is not usable). Wine starts a host program as it is,
// without a process handle to wait on: the scripts end by renaming their
// result into place, and the test polls for it.
class CHostFolder {
public:
    explicit CHostFolder(const std::string& name);

    bool Usable() const { return !m_strUnix.empty(); }
    std::string Dos(const std::string& name) const { return m_strDos + "\\" + name; }
    std::string Unix(const std::string& name) const { return m_strUnix + "/" + name; }

    // Runs the script with sh on the host, with $out and $dir set; returns
    // what it wrote to its standard output and error, or "timeout".
    std::string Run(const std::string& name, const std::string& body, DWORD dwTimeoutMs) const;

private:
    CTempFolder m_folder;
    std::string m_strDos;
    std::string m_strUnix;
};
