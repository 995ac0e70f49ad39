#include <gtest/gtest.h>

#include <string>

#include "CapturedRun.h"
#include "Framework.h"
#include "TempFolder.h"

namespace {

// Far beyond what the probe takes to report: only a probe that hangs meets it.
constexpr DWORD kProbeTimeout = 60000;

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
    const CapturedRun run = RunCaptured(probe, arguments, kProbeTimeout);
    if (!run.bStarted) return "not started";
    exitCode = run.dwExitCode;
    return run.bEnded ? run.output : "still running";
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
