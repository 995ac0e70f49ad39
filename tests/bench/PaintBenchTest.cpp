// The paint benchmark named a file that it cannot load: it must say so and
// end, not wait on the analyser's message box, which nobody sees on the
// bench's own display.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CapturedRun.h"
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
        const CapturedRun run = RunCaptured(BenchPath(), "\"" + c.path + "\"", kHangGuard);
        ASSERT_TRUE(run.bEnded) << c.pszWhat << ": still running after " << kHangGuard << " ms";
        EXPECT_NE(run.dwExitCode, 0u) << c.pszWhat;
        EXPECT_EQ(run.output, std::string(c.pszMessage) + " [" + c.path + "].\r\n") << c.pszWhat;
    }
}
