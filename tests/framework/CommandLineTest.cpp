#include <gtest/gtest.h>

#include <string>

#include "CapturedRun.h"
#include "Framework.h"

namespace {

// Far beyond what the probe takes to report: only a probe that hangs meets it.
constexpr DWORD kProbeTimeout = 60000;

// Runs the probe program next to this one with the arguments, and returns
// what it wrote; its exit code goes to exitCode.
std::string RunProbe(const std::string& arguments, DWORD& exitCode) {
    char szPath[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, szPath, MAX_PATH);
    std::string probe(szPath);
    probe = probe.substr(0, probe.find_last_of("\\/") + 1) + "framework_cmdline_probe.exe";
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
