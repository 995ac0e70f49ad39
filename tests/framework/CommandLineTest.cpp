#include <gtest/gtest.h>

#include <string>

#include "Framework.h"

namespace {

// Runs the probe program next to this one with the arguments, and returns
// what it wrote; its exit code goes to exitCode.
std::string RunProbe(const std::string& arguments, DWORD& exitCode) {
    char szPath[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, szPath, MAX_PATH);
    std::string probe(szPath);
    probe = probe.substr(0, probe.find_last_of("\\/") + 1) + "framework_cmdline_probe.exe";
    std::string commandLine = "\"" + probe + "\"" + (arguments.empty() ? "" : " " + arguments);

    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, TRUE};
    HANDLE hRead = NULL, hWrite = NULL;
    if (!::CreatePipe(&hRead, &hWrite, &sa, 0)) return "no pipe";
    ::SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = hWrite;
    si.hStdError = hWrite;
    si.hStdInput = NULL;
    PROCESS_INFORMATION pi = {};
    const BOOL bStarted = ::CreateProcessA(probe.c_str(), &commandLine[0], NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi);
    ::CloseHandle(hWrite);
    std::string output;
    if (bStarted) {
        char buffer[512];
        DWORD dwRead = 0;
        while (::ReadFile(hRead, buffer, sizeof(buffer), &dwRead, NULL) && dwRead > 0) output.append(buffer, dwRead);
        ::WaitForSingleObject(pi.hProcess, INFINITE);
        ::GetExitCodeProcess(pi.hProcess, &exitCode);
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
    } else {
        output = "not started";
    }
    ::CloseHandle(hRead);
    return output;
}

}  // namespace

TEST(CommandLine, FirstArgumentThatIsNoOptionIsTheFileName) {
    struct Case {
        const char* pszArguments;
        const char* pszExpected;
    } const cases[] = {
        {"", "[]"},
        {"first.exe second.dll", "[first.exe]"},
        {"/p C:\\images\\tool.exe", "[C:\\images\\tool.exe]"},
        {"-x /y tool.dll", "[tool.dll]"},
        {"\"C:\\Program Files\\My Tools\\a b.exe\" next", "[C:\\Program Files\\My Tools\\a b.exe]"},
        {"..\\relative\\tool.exe", "[..\\relative\\tool.exe]"},
    };
    for (const Case& c : cases) {
        DWORD exitCode = 99;
        EXPECT_EQ(RunProbe(c.pszArguments, exitCode), c.pszExpected) << c.pszArguments;
        EXPECT_EQ(exitCode, 0u) << "InitInstance returned FALSE: the program ends normally";
    }
}
