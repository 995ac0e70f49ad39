#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ChartCanvas.h"
#include "HostFolder.h"
#include "TestWindows.h"

// Printing through the test session's default printer, a CUPS-PDF queue: the
// page lands as a PDF file in the printing user's ~/PDF, which the host's
// poppler tools read back (its title, and its pixels at a low resolution).

namespace {

constexpr COLORREF kBack = RGB(240, 220, 170);
constexpr COLORREF kBars = RGB(30, 90, 200);

bool HasDefaultPrinter() {
    char szName[256];
    DWORD cch = sizeof(szName);
    return ::GetDefaultPrinterA(szName, &cch) != FALSE;
}

// Ends the print dialog with a command from a timer inside its modal loop.
WPARAM g_nEndPrintDialogWith = IDCANCEL;
bool g_bPrintDialogSeen = false;

void CALLBACK EndPrintDialog(HWND, UINT, UINT_PTR idEvent, DWORD) {
    const HWND hDlg = ::FindWindowA("#32770", "Print");
    if (hDlg == NULL || !::IsWindowVisible(hDlg)) return;
    ::KillTimer(NULL, idEvent);
    g_bPrintDialogSeen = true;
    ::PostMessageA(hDlg, WM_COMMAND, g_nEndPrintDialogWith, 0);
}

void PrintAnswering(CPlotter& chart, WPARAM nCommand) {
    g_nEndPrintDialogWith = nCommand;
    g_bPrintDialogSeen = false;
    ::SetTimer(NULL, 0, 50, &EndPrintDialog);
    chart.Print();
}

// A shell function: the PDFs printed since the stamp file was written whose
// title is the given one.
std::string PdfsTitled(const std::string& title) {
    return "titled() {\n"
           "  find \"$HOME/PDF\" -name '*.pdf' -newer \"$dir/stamp\" 2>/dev/null | while IFS= read -r f; do\n"
           "    [ \"$(pdfinfo \"$f\" 2>/dev/null | sed -n 's/^Title: *//p')\" = '" + title + "' ] && echo \"$f\"\n"
           "  done\n"
           "}\n";
}

// Waits for the PDF with the given title printed since the stamp, and renders
// its page into page.ppm. Prints the page count, or "none" when no such PDF
// lands within 50 seconds (jobs take a second or two).
std::string LandedPdfScript(const std::string& title) {
    return PdfsTitled(title) +
           "found=\n"
           "end=$(($(date +%s) + 50))\n"
           "while [ -z \"$found\" ] && [ \"$(date +%s)\" -lt \"$end\" ]; do\n"
           "  found=$(titled | head -n 1)\n"
           "  [ -n \"$found\" ] || sleep 0.2\n"
           "done\n"
           "if [ -z \"$found\" ]; then echo none; exit; fi\n"
           "pdftoppm -r 40 -aa no -aaVector no -singlefile \"$found\" \"$dir/page\"\n"
           "pdfinfo \"$found\" | sed -n 's/^Pages: *//p'";
}

// A binary PPM page: width, height and RGB triples.
struct Page {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<unsigned char> rgb;

    // How many pixels lie within two steps per channel of the colour.
    int Count(COLORREF colour) const {
        int n = 0;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
            n += std::abs(rgb[i] - GetRValue(colour)) <= 2 && std::abs(rgb[i + 1] - GetGValue(colour)) <= 2 &&
                 std::abs(rgb[i + 2] - GetBValue(colour)) <= 2;
        }
        return n;
    }
};

Page ReadPpm(const std::string& path) {
    Page page;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int nMax = 0;
    in >> magic >> page.nWidth >> page.nHeight >> nMax;
    in.get();
    if (magic != "P6" || nMax != 255) return Page();
    page.rgb.resize(static_cast<size_t>(page.nWidth) * page.nHeight * 3);
    in.read(reinterpret_cast<char*>(page.rgb.data()), static_cast<std::streamsize>(page.rgb.size()));
    return page;
}

// A chart in a window, with bars over the lower half of the Y range and a
// current point, so that the page carries a read-out.
class ChartPrint : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HasDefaultPrinter()) GTEST_SKIP() << "no default printer on this machine";
        ASSERT_TRUE(folder.Usable());
        ASSERT_TRUE(chart.Create(CRect(0, 0, 640, 400), WS_CHILD | WS_VISIBLE, host.Wnd(), 1000));
        chart.m_crBack = kBack;
        SetByteAxes(chart, 10.0f);
        std::vector<PlotPoint> points;
        for (int i = 0; i <= 256; ++i) points.push_back(PlotPoint{static_cast<float>(i), 5.0f});
        chart.Add("bars", kBars, 1, points);
        chart.m_nCurSeries = 0;
        chart.m_nCurPoint = 10;
        chart.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }

    // Prints with the dialog confirmed; returns what the host saw of the PDF
    // with that title.
    std::string PrintAndFind(const std::string& title) {
        std::ofstream(folder.Dos("stamp")) << "before the print\n";
        ::Sleep(20);
        PrintAnswering(chart, IDOK);
        EXPECT_TRUE(g_bPrintDialogSeen);
        return folder.Run("landed", LandedPdfScript(title), 60000);
    }

    CHostFolder folder{"zlv-print"};
    CHostWindow host{"chart host", 700, 450};
    CDrawingPlotter chart;
};

}  // namespace

TEST_F(ChartPrint, OnePageNamedAfterTheTitleCarriesTheChart) {
    chart.m_strTitle = "C:\\samples\\probe.exe";
    const CRect rcXMinOnScreen = chart.m_rcXMinLabel;
    ASSERT_EQ(PrintAndFind("C:\\samples\\probe.exe"), "1\n") << "one page with the title as its name";

    const Page page = ReadPpm(folder.Dos("page.ppm"));
    ASSERT_GT(page.nWidth, 0);
    const int nAll = page.nWidth * page.nHeight;
    EXPECT_GT(page.Count(kBack), nAll / 2) << "the chart's background fills the page";
    EXPECT_GT(page.Count(kBars), nAll / 8) << "the bars stand over the lower half of the plot";

    EXPECT_TRUE(chart.m_series[0].m_bDirty) << "the screen cache is recomputed at the next paint";
    EXPECT_NE(CRect(chart.m_rcXMinLabel), rcXMinOnScreen) << "the boxes are the page's until then";
    chart.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(CRect(chart.m_rcXMinLabel), rcXMinOnScreen);
    EXPECT_FALSE(chart.m_series[0].m_bDirty);
}

TEST_F(ChartPrint, AnEmptyTitleNamesTheJobWithAnUnderscore) {
    chart.m_strTitle = "";
    EXPECT_EQ(PrintAndFind("_"), "1\n");
}

TEST_F(ChartPrint, CancellingTheDialogPrintsNothing) {
    chart.m_strTitle = "zolvane-cancelled-print";
    std::ofstream(folder.Dos("stamp")) << "before the print\n";
    PrintAnswering(chart, IDCANCEL);
    EXPECT_TRUE(g_bPrintDialogSeen);
    EXPECT_FALSE(chart.m_series[0].m_bDirty) << "nothing was drawn";
    EXPECT_EQ(folder.Run("cancelled", PdfsTitled("zolvane-cancelled-print") + "sleep 3; titled | wc -l", 20000), "0\n");
}
