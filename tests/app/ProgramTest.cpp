#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "RunningProgram.h"
#include "SampleData.h"
#include "SeedImages.h"
#include "TestFiles.h"

// The built tool, started the way a user starts it. Several programs run at
// once where the cases allow it: each window takes about two seconds to go
// away on this display.

namespace {

const std::string kCaption = "   Zolvane";
constexpr UINT kModeWords = 0x30;
const std::string kNoBoxes = "................";

std::vector<BYTE> ThreeSectionImage() {
    return PeWithSections({{".text", CodeLikeBytes(0x600, 1)},
                           {".data", CodeLikeBytes(0x200, 2)},
                           {".rsrc", CodeLikeBytes(0x300, 3)}});
}

// What the user should see once a program has started on its command line.
struct Outcome {
    std::string title;
    std::vector<std::string> messages;  // the "Error !" boxes shown first
    std::string boxes;
};

struct ProgramRun {
    std::string label;
    std::unique_ptr<CRunningProgram> program;
    Outcome expected;
    CRunningProgram::CloseBy closeBy = CRunningProgram::CloseBy::Message;
};

// Starts every run at once, then checks each: its boxes, its window, that it
// still answers, and that it closes cleanly. An analysed file is analysed
// once more in the word mode, which must show the same sections.
void CheckRuns(std::vector<ProgramRun>& runs) {
    for (ProgramRun& run : runs) {
        SCOPED_TRACE(run.label);
        CRunningProgram& program = *run.program;
        ASSERT_TRUE(program.Started());
        ASSERT_NE(program.WaitForWindow(), nullptr) << "no window (exit code " << program.WaitForExit(0) << ")";
        EXPECT_EQ(program.BoxMessages(), run.expected.messages);
        EXPECT_EQ(program.Title(), run.expected.title);
        EXPECT_EQ(program.Boxes(), run.expected.boxes);
        EXPECT_TRUE(program.IsRunning());
        EXPECT_TRUE(program.Answers());
        if (!run.expected.messages.empty() || run.expected.title == kCaption) continue;
        EXPECT_TRUE(program.SysCommand(kModeWords)) << "the word mode";
        EXPECT_EQ(program.Boxes(), run.expected.boxes) << "the word mode";
        EXPECT_EQ(program.Title(), run.expected.title) << "the word mode";
    }
    for (ProgramRun& run : runs) {
        if (run.program->Window() != NULL) run.program->RequestClose(run.closeBy);
    }
    for (ProgramRun& run : runs) {
        SCOPED_TRACE(run.label);
        if (run.program->Window() != NULL) {
            EXPECT_EQ(run.program->WaitForExit(), 0u) << "a clean exit";
        }
    }
}

TEST(Program, CommandLineNamesTheFileAsGivenAndOnlyTheFirst) {
    CTempFolder folder("zolvane-cmdline");
    folder.Write("good.exe", ThreeSectionImage());
    const std::string blanks = folder.Write("with blanks\\good copy.exe", ThreeSectionImage());
    const std::string dir = folder.Path();
    struct Case {
        const char* pszLabel;
        std::string args;
        Outcome expected;
    } const cases[] = {
        {"no argument", "", {kCaption, {}, kNoBoxes}},
        {"relative path", "good.exe", {kCaption + " :: good.exe", {}, "xxx............."}},
        {"quoted path with blanks", "\"" + blanks + "\"", {kCaption + " :: " + blanks, {}, "xxx............."}},
        {"option first", "/x good.exe", {kCaption + " :: good.exe", {}, "xxx............."}},
        {"two files", "good.exe missing.exe", {kCaption + " :: good.exe", {}, "xxx............."}},
        {"missing file", "missing.exe", {kCaption, {"Can't open input file [missing.exe]."}, kNoBoxes}},
    };
    std::vector<ProgramRun> runs;
    for (const Case& c : cases)
        runs.push_back({c.pszLabel, std::make_unique<CRunningProgram>(c.args, dir), c.expected});
    runs.front().closeBy = CRunningProgram::CloseBy::Escape;
    CheckRuns(runs);
}

// Each hostile shape either is rejected with the tool's message or gives the
// curves of the sections inside the file (no more than sixteen), and never
// takes the program down.
TEST(Program, HostileFilesGiveTheirMessageOrTheirCurvesAndNeverACrash) {
    struct Expectation {
        const char* pszMessage;  // "open", "pe" or NULL for an analysed file
        const char* pszBoxes;
    };
    const std::map<std::string, Expectation> expected = {
        {"valid-pe32", {NULL, "xxx............."}},
        {"valid-pe32plus", {NULL, "xx.............."}},
        {"rom-magic-ia64", {NULL, "xxx............."}},
        {"empty-file", {"open", kNoBoxes.c_str()}},
        {"mz-only", {"pe", kNoBoxes.c_str()}},
        {"shorter-than-dos-header-59", {"pe", kNoBoxes.c_str()}},
        {"shorter-than-dos-header-63", {"pe", kNoBoxes.c_str()}},
        {"nt-headers-one-byte-short", {"pe", kNoBoxes.c_str()}},
        {"lfanew-past-the-end", {"pe", kNoBoxes.c_str()}},
        {"lfanew-near-4gib", {"pe", kNoBoxes.c_str()}},
        {"lfanew-max", {"pe", kNoBoxes.c_str()}},
        {"no-sections", {NULL, kNoBoxes.c_str()}},
        {"seventeen-sections", {NULL, "xxxxxxxxxxxxxxxx"}},
        {"forty-sections", {NULL, "xxxxxxxxxxxxxxxx"}},
        // The headers after the third are whatever the section data holds.
        {"sections-65535-short-table", {NULL, "xxxx........x..."}},
        {"section-table-cut-inside-a-header", {NULL, kNoBoxes.c_str()}},
        {"section-table-ends-at-the-end", {NULL, ".x.............."}},
        {"optional-header-pushes-table-past-the-end", {NULL, kNoBoxes.c_str()}},
        {"raw-data-wraps-4gib", {NULL, ".x.............."}},
        {"raw-data-reaches-past-the-end", {NULL, "xx.............."}},
        {"raw-data-starts-at-the-end", {NULL, ".x.............."}},
        {"raw-data-huge-size", {NULL, "xx.............."}},
        {"raw-data-one-byte", {NULL, "xx.............."}},
    };
    CTempFolder folder("zolvane-hostile");
    std::vector<ProgramRun> runs;
    for (const SeedImage& seed : SeedImages()) {
        const auto it = expected.find(seed.name);
        ASSERT_NE(it, expected.end()) << "no expectation for " << seed.name;
        const std::string path = folder.Write(seed.name + ".exe", seed.bytes);
        Outcome outcome{kCaption, {}, it->second.pszBoxes};
        if (it->second.pszMessage == NULL)
            outcome.title = kCaption + " :: " + path;
        else if (std::string(it->second.pszMessage) == "open")
            outcome.messages = {"Can't open input file [" + path + "]."};
        else
            outcome.messages = {"Is NOT PE file [" + path + "]."};
        runs.push_back({seed.name, std::make_unique<CRunningProgram>("\"" + path + "\""), outcome});
    }
    EXPECT_EQ(runs.size(), expected.size()) << "every expectation has its file";
    CheckRuns(runs);
}

// The chart as the user sees it: the sections' curves in their colours on
// the chart's background, and none of them once "*" has cleared it.
TEST(Program, ChartShowsTheSectionColoursUntilStarClearsIt) {
    CTempFolder folder("zolvane-pixels");
    const std::string path = folder.Write("good.exe", ThreeSectionImage());
    CRunningProgram program("\"" + path + "\"");
    ASSERT_NE(program.WaitForWindow(), nullptr);
    const HWND hChart = ::FindWindowExA(program.Window(), NULL, NULL, "Plotter");
    ASSERT_NE(hChart, nullptr);
    // Code-like bytes put most values well above 0: their curves cross the
    // upper half of the plot, left of the legend on the chart's right side,
    // where no flat line and no label lies.
    RECT rc;
    ::GetWindowRect(hChart, &rc);
    const LONG cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    rc = RECT{rc.left + cx / 5, rc.top + cy / 10, rc.left + cx * 3 / 4, rc.top + cy / 2};

    const COLORREF kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0), kBack = RGB(240, 220, 170);
    const RECT rcCanvas = {0, 0, rc.right - rc.left, rc.bottom - rc.top};
    CCanvas canvas(rcCanvas.right, rcCanvas.bottom);
    auto seen = [&](COLORREF colour) { return canvas.Count(rcCanvas, colour); };
    for (int i = 0; i < 100; ++i, ::Sleep(50)) {  // painted shortly after it is shown
        CopyScreen(rc, canvas);
        if (seen(kBlue) > 0 && seen(kGreen) > 0) break;
    }
    EXPECT_GT(seen(kBack), rcCanvas.right * rcCanvas.bottom / 10) << "the chart's background";
    EXPECT_GT(seen(kBlue), 20) << "section 02's curve";
    EXPECT_GT(seen(kGreen), 20) << "section 03's curve";

    ::PostMessageA(::GetDlgItem(program.Window(), 1017), BM_CLICK, 0, 0);
    for (int i = 0; i < 100; ++i, ::Sleep(50)) {
        CopyScreen(rc, canvas);
        if (seen(kBlue) == 0 && seen(kGreen) == 0) break;
    }
    EXPECT_EQ(seen(kBlue), 0) << "no curve and no legend after \"*\"";
    EXPECT_EQ(seen(kGreen), 0);
    EXPECT_EQ(program.Close(), 0u);
}

// The system's own ways to close the window end the program cleanly: the
// system menu's "Close", Alt+F4 and the close command of the title bar.
TEST(Program, SystemMenuCloseAltF4AndScCloseEndTheProgram) {
    using CloseBy = CRunningProgram::CloseBy;
    CTempFolder folder("zolvane-close");
    const std::string path = folder.Write("good.exe", ThreeSectionImage());
    const std::pair<const char*, CloseBy> ways[] = {
        {"the system menu's Close", CloseBy::SystemMenu},
        {"Alt+F4", CloseBy::AltF4},
        {"SC_CLOSE", CloseBy::ScClose},
    };
    std::vector<std::unique_ptr<CRunningProgram>> programs;
    for (size_t k = 0; k < std::size(ways); ++k)
        programs.push_back(std::make_unique<CRunningProgram>("\"" + path + "\""));
    for (size_t k = 0; k < std::size(ways); ++k) {
        SCOPED_TRACE(ways[k].first);
        ASSERT_NE(programs[k]->WaitForWindow(), nullptr);
        EXPECT_EQ(programs[k]->Boxes(), "xxx.............");
        programs[k]->RequestClose(ways[k].second);
    }
    for (size_t k = 0; k < std::size(ways); ++k) EXPECT_EQ(programs[k]->WaitForExit(), 0u) << ways[k].first;
}

// ---------------------------------------------------------------------------
// The resources built into the program, read from its file without running it

std::string VersionString(const std::vector<BYTE>& info, const char* pszKey) {
    const std::string query = std::string("\\StringFileInfo\\040904B0\\") + pszKey;
    LPVOID pValue = NULL;
    UINT cbValue = 0;
    if (!::VerQueryValueA(info.data(), query.c_str(), &pValue, &cbValue)) return "<missing>";
    return cbValue == 0 ? std::string() : std::string(static_cast<const char*>(pValue));
}

TEST(ProgramResources, VersionRecordNamesTheApplication) {
    const std::string tool = ToolPath();
    DWORD dwHandle = 0;
    std::vector<BYTE> info(::GetFileVersionInfoSizeA(tool.c_str(), &dwHandle));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(::GetFileVersionInfoA(tool.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));

    VS_FIXEDFILEINFO* pFixed = NULL;
    UINT cb = 0;
    ASSERT_TRUE(::VerQueryValueA(info.data(), "\\", reinterpret_cast<LPVOID*>(&pFixed), &cb));
    EXPECT_EQ(pFixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(pFixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(pFixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(pFixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(pFixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(pFixed->dwFileFlags, 0u);
    EXPECT_EQ(pFixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(pFixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(pFixed->dwFileSubtype, 0u);

    WORD* pTranslation = NULL;
    ASSERT_TRUE(::VerQueryValueA(info.data(), "\\VarFileInfo\\Translation",
                                 reinterpret_cast<LPVOID*>(&pTranslation), &cb));
    ASSERT_EQ(cb, 4u);
    EXPECT_EQ(pTranslation[0], 0x0409);
    EXPECT_EQ(pTranslation[1], 0x04B0);

    const std::pair<const char*, const char*> strings[] = {
        {"CompanyName", ""},
        {"FileDescription", "Zolvane MFC Application"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "Zolvane"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "Zolvane.EXE"},
        {"ProductName", "Zolvane Application"},
        {"ProductVersion", "1, 0, 0, 1"},
    };
    for (const auto& [pszKey, pszValue] : strings) EXPECT_EQ(VersionString(info, pszKey), pszValue) << pszKey;
    EXPECT_NE(VersionString(info, "LegalCopyright"), "<missing>");
}

// A resource of the program's file, or an empty block.
std::vector<BYTE> ResourceBytes(HMODULE hModule, WORD wId, LPCSTR pszType) {
    const HRSRC hInfo = ::FindResourceA(hModule, MAKEINTRESOURCEA(wId), pszType);
    if (hInfo == NULL) return {};
    const BYTE* p = static_cast<const BYTE*>(::LockResource(::LoadResource(hModule, hInfo)));
    return std::vector<BYTE>(p, p + ::SizeofResource(hModule, hInfo));
}

// Reads the fields of a dialog template one after the other; past its end
// every field reads as 0 and the reader says so.
class CTemplateReader {
public:
    CTemplateReader(const std::vector<BYTE>& bytes, size_t at) : m_bytes(bytes), m_at(at) {}

    BYTE Byte() {
        if (m_at >= m_bytes.size()) {
            m_bOverrun = true;
            return 0;
        }
        return m_bytes[m_at++];
    }
    WORD Word() {
        const BYTE low = Byte();
        return static_cast<WORD>(low | Byte() << 8);
    }
    DWORD Dword() {
        const WORD low = Word();
        return low | static_cast<DWORD>(Word()) << 16;
    }
    void Skip(size_t cb) {
        for (size_t k = 0; k < cb; ++k) Byte();
    }
    void AlignToDword() { Skip((4 - m_at % 4) % 4); }
    // A NUL-terminated UTF-16 text of ASCII characters.
    std::string Text() {
        std::string text;
        for (WORD w = Word(); w != 0 && !m_bOverrun; w = Word()) text += static_cast<char>(w);
        return text;
    }
    // A control's class in capitals (class names ignore case): a name, or
    // 0xFFFF and one of the predefined classes' numbers.
    std::string ClassName() {
        if (m_at + 1 < m_bytes.size() && m_bytes[m_at] == 0xFF && m_bytes[m_at + 1] == 0xFF) {
            Word();
            const WORD wAtom = Word();
            return wAtom == 0x80 ? "BUTTON" : wAtom == 0x82 ? "STATIC" : "#" + std::to_string(wAtom);
        }
        std::string name = Text();
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    }
    bool Overrun() const { return m_bOverrun; }

private:
    const std::vector<BYTE>& m_bytes;
    size_t m_at;
    bool m_bOverrun = false;
};

TEST(ProgramResources, DialogTemplateAndIcon) {
    const HMODULE hTool = ::LoadLibraryExA(ToolPath().c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(hTool, nullptr);

    // An extended template: version 1, signature 0xFFFF, help id, extended
    // style, style, item count, x, y, cx, cy; then no menu, no class and the caption.
    const std::vector<BYTE> dialog = ResourceBytes(hTool, 102, MAKEINTRESOURCEA(5));  // RT_DIALOG
    ASSERT_GE(dialog.size(), 26u + 3 * 2 + 11 * 2);
    auto word = [&](size_t at) { return static_cast<WORD>(dialog[at] | dialog[at + 1] << 8); };
    auto dword = [&](size_t at) { return static_cast<DWORD>(word(at) | word(at + 2) << 16); };
    EXPECT_EQ(word(0), 1);
    EXPECT_EQ(word(2), 0xFFFF);
    EXPECT_EQ(dword(8), 0x00040000u) << "WS_EX_APPWINDOW";
    EXPECT_EQ(dword(12), 0x90C818C4u);
    EXPECT_EQ(word(16), 18) << "the button, sixteen boxes and the text line";
    EXPECT_EQ(word(18), 0);
    EXPECT_EQ(word(20), 0);
    EXPECT_EQ(word(22), 600);
    EXPECT_EQ(word(24), 400);
    EXPECT_EQ(word(26), 0) << "no menu";
    EXPECT_EQ(word(28), 0) << "no class of its own";
    CTemplateReader reader(dialog, 30);
    EXPECT_EQ(reader.Text(), "   Zolvane");
    EXPECT_EQ(reader.Word(), 8) << "points";
    const WORD wWeight = reader.Word();
    EXPECT_TRUE(wWeight == 0 || wWeight == FW_NORMAL) << wWeight << ": normal weight (0 takes the normal one)";
    EXPECT_EQ(static_cast<int>(reader.Byte()), 0) << "not italic";
    EXPECT_EQ(static_cast<int>(reader.Byte()), DEFAULT_CHARSET);
    EXPECT_EQ(reader.Text(), "MS Sans Serif");

    // The controls in template order: the "*" button, the boxes "01" to "16"
    // in one row (the fourteenth a little wider), the text line below them.
    struct Control {
        std::string text;
        DWORD dwId;
        int x, y, cx, cy;
        DWORD dwStyle;
        std::string className;
    };
    std::vector<Control> expected = {{"*", 1017, 7, 383, 10, 10, 0x50010000, "BUTTON"}};
    const int boxX[16] = {31, 66, 101, 136, 171, 206, 241, 276, 311, 346, 381, 416, 451, 486, 527, 562};
    for (int n = 1; n <= 16; ++n) {
        char szText[3];
        std::snprintf(szText, sizeof(szText), "%02d", n);
        expected.push_back({szText, 1000u + n, boxX[n - 1], 384, n == 14 ? 36 : 30, 8, 0x50010003, "BUTTON"});
    }
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        reader.AlignToDword();
        reader.Skip(8);  // help id and extended style
        const DWORD dwStyle = reader.Dword();
        const int x = reader.Word(), y = reader.Word(), cx = reader.Word(), cy = reader.Word();
        const DWORD dwId = reader.Dword();
        const std::string className = reader.ClassName();
        const std::string text = reader.Text();
        reader.Skip(reader.Word());  // creation data
        const Control& c = expected[k];
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(dwId, c.dwId);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(cx, c.cx);
        EXPECT_EQ(cy, c.cy);
        EXPECT_EQ(dwStyle, c.dwStyle);
        EXPECT_EQ(className, c.className);
    }
    // The text line: its words are free, its place and style are not.
    reader.AlignToDword();
    reader.Skip(8);
    EXPECT_EQ(reader.Dword(), 0x58020201u);
    const int x = reader.Word(), y = reader.Word(), cx = reader.Word(), cy = reader.Word();
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 392);
    EXPECT_EQ(cx, 586);
    EXPECT_EQ(cy, 8);
    EXPECT_EQ(reader.Dword(), 0xFFFFFFFFu) << "IDC_STATIC";
    EXPECT_EQ(reader.ClassName(), "STATIC");
    EXPECT_FALSE(reader.Overrun()) << "the template holds every field read";

    // The icon group: one 32 x 32 picture in 24-bit colour.
    const std::vector<BYTE> group = ResourceBytes(hTool, 128, MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    ASSERT_EQ(group.size(), 6u + 14u);
    EXPECT_EQ(group[4] | group[5] << 8, 1) << "one picture";
    EXPECT_EQ(group[6], 32);
    EXPECT_EQ(group[7], 32);
    EXPECT_EQ(group[12] | group[13] << 8, 24) << "bits per pixel";
    ::FreeLibrary(hTool);
}

}  // namespace
