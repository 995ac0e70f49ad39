// The paint benchmark named a file that it cannot load: it must say so and
// end, not wait on the analyser's message box, which nobody sees on the
// bench's own display.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"

namespace {

// Far beyond the second or so that a refusal takes: only a benchmark that
// waits on a box runs into it.
constexpr DWORD kHangGuard = 60000;

std::string BenchPath() {
    char szSelf[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, szSelf, MAX_PATH);
    // build\tests\bench\<test>.exe -> build\bench\paint_bench.exe
    const std::filesystem::path build = std::filesystem::path(szSelf).parent_path().parent_path().parent_path();
    return (build / "bench" / "paint_bench.exe").string();
}

struct BenchRun {
    std::string output;
    DWORD dwExitCode = STILL_ACTIVE;
    bool bEnded = false;
};

// Runs the benchmark on the path and reads what it writes; a run that has not
// ended within the guard is ended and reported so.
BenchRun RunBench(const std::string& path) {
    BenchRun run;
    const std::string program = BenchPath();
    std::string commandLine = "\"" + program + "\" \"" + path + "\"";
    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, TRUE};
    HANDLE hRead = NULL, hWrite = NULL;
    if (!::CreatePipe(&hRead, &hWrite, &sa, 0)) return run;
    ::SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = hWrite;
    si.hStdError = hWrite;
    PROCESS_INFORMATION pi = {};
    const BOOL bStarted =
        ::CreateProcessA(program.c_str(), &commandLine[0], NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi);
    ::CloseHandle(hWrite);
    if (bStarted) {
        run.bEnded = ::WaitForSingleObject(pi.hProcess, kHangGuard) == WAIT_OBJECT_0;
        if (!run.bEnded) ::TerminateProcess(pi.hProcess, 1);
        ::WaitForSingleObject(pi.hProcess, INFINITE);
        ::GetExitCodeProcess(pi.hProcess, &run.dwExitCode);
        char buffer[512];
        DWORD dwRead = 0;
        while (::ReadFile(hRead, buffer, sizeof(buffer), &dwRead, NULL) && dwRead > 0) run.output.append(buffer, dwRead);
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
    }
    ::CloseHandle(hRead);
    return run;
}

}  // namespace

TEST(PaintBench, AFileItCannotLoadEndsItWithOneLineNamingTheFile) {
    CTempFolder folder("zolvane-bench-test");
    struct Case {
        const char* pszWhat;
        std::string path;
        const char* pszMessage;
    } const cases[] = {
        {"missing", folder.Path() + "\\no such file.dll", "Can't open input file"},
        {"empty", folder.Write("empty.dll", {}), "Can't open input file"},
        {"text", folder.Write("notes.txt", std::vector<BYTE>(4096, 'a')), "Is NOT PE file"},
    };
    for (const Case& c : cases) {
        const BenchRun run = RunBench(c.path);
        ASSERT_TRUE(run.bEnded) << c.pszWhat << ": still running after " << kHangGuard << " ms";
        EXPECT_NE(run.dwExitCode, 0u) << c.pszWhat;
        EXPECT_EQ(run.output, std::string(c.pszMessage) + " [" + c.path + "].\r\n") << c.pszWhat;
    }
}
