#include <gtest/gtest.h>

#include <string>

#include "Framework.h"
#include "TempFolder.h"

namespace {

// The probe program, next to this one.
std::string ProbePath() {
    char szPath[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, szPath, MAX_PATH);
    const std::string self(szPath);
    return self.substr(0, self.find_last_of("\\/") + 1) + "framework_cmdline_probe.exe";
}

// Runs the probe program (or a copy of it) with the arguments, and returns
// what it wrote; its exit code goes to exitCode.
std::string RunProbe(const std::string& arguments, DWORD& exitCode, const std::string& probe = ProbePath()) {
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

TEST(CommandLine, ApplicationNameIsTheProgramsFileNameWithoutItsExtension) {
    const CTempFolder folder("zlv-app-name");
    struct Case {
        const char* pszProgram;  // inside the folder
        const char* pszExpected;
    } const cases[] = {
        {"zolvane.exe", "[zolvane]"},
        {"zolvane.1.2.exe", "[zolvane.1.2]"},
        {"tools.v2\\my tool.exe", "[my tool]"},
    };
    for (const Case& c : cases) {
        const std::string program = folder.Path() + "\\" + c.pszProgram;
        ::CreateDirectoryA(program.substr(0, program.find_last_of('\\')).c_str(), NULL);
        ASSERT_TRUE(::CopyFileA(ProbePath().c_str(), program.c_str(), FALSE)) << program;
        DWORD exitCode = 99;
        EXPECT_EQ(RunProbe("/name", exitCode, program), c.pszExpected) << c.pszProgram;
    }
}
