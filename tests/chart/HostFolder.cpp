/*
 * Runs shell scripts on the host from a temporary folder known by both its Windows and its host
 * path. The constructor asks for the host path, and Run writes a script, starts it and polls for
 * its output file.
 */
#include "HostFolder.h"

#include <fstream>
#include <sstream>

CHostFolder::CHostFolder(const std::string& name) : m_folder(name), m_strDos(m_folder.Path()) {
    typedef char* (*ToUnix)(LPCWSTR);
    // Wine's own export, absent on Windows.
    const FARPROC pfn = ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    const auto pfnToUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(pfn));
    // The host path stays empty here, which is what makes Usable return false.
    if (pfnToUnix == NULL) return;
    const std::wstring wide(m_strDos.begin(), m_strDos.end());
    char* pszUnix = pfnToUnix(wide.c_str());
    if (pszUnix == NULL) return;
    m_strUnix = pszUnix;
    ::HeapFree(::GetProcessHeap(), 0, pszUnix);
}

std::string CHostFolder::Run(const std::string& name, const std::string& body, DWORD dwTimeoutMs) const {
    // The stream is a temporary, closed at the end of the statement, so the script is complete on
    // disk before the shell starts.
    std::ofstream(Dos(name + ".sh"), std::ios::binary)
        << "out='" << Unix(name + ".out") << "'\n"
        << "dir='" << m_strUnix << "'\n"
        << "{\n" << body << "\n} > \"$out.part\" 2>&1\nmv \"$out.part\" \"$out\"\n";
    std::string command = "/bin/sh " + Unix(name + ".sh");
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi)) return "not started";
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    // Counts only the sleeps: a timeout of 250 looks three times and sleeps 300 ms.
    for (DWORD waited = 0; waited < dwTimeoutMs; waited += 100) {
        std::ifstream in(Dos(name + ".out"), std::ios::binary);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
        ::Sleep(100);
    }
    return "timeout";
}
