#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ChartCanvas.h"
#include "HostFolder.h"
#include "PageImage.h"
#include "PlotterLayout.h"
#include "TestWindows.h"

// Printing through the test session's default printer, a CUPS-PDF queue: the
// page lands as a PDF file in the printing user's ~/PDF, which the host's
// poppler tools read back: its title, its page count, and its pixels at the
// printer's own resolution, one image pixel per device pixel.

namespace {

constexpr COLORREF kBack = RGB(240, 220, 170);
constexpr COLORREF kBars = RGB(30, 90, 200);
constexpr COLORREF kSteps = RGB(200, 30, 30);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kInk = RGB(0, 0, 0);

// The default printer's name; empty when there is none.
std::string DefaultPrinter() {
    char szName[256];
    DWORD cch = sizeof(szName);
    return ::GetDefaultPrinterA(szName, &cch) ? std::string(szName) : std::string();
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

// Waits for the PDF with the given title printed since the stamp and, given
// pdftoppm's options, renders its page into page.ppm. Prints the page count,
// or "none" when no such PDF lands within 50 seconds (jobs take a second or
// two).
std::string LandedPdfScript(const std::string& title, const std::string& render) {
    return PdfsTitled(title) +
           "found=\n"
           "end=$(($(date +%s) + 50))\n"
           "while [ -z \"$found\" ] && [ \"$(date +%s)\" -lt \"$end\" ]; do\n"
           "  found=$(titled | head -n 1)\n"
           "  [ -n \"$found\" ] || sleep 0.2\n"
           "done\n"
           "if [ -z \"$found\" ]; then echo none; exit; fi\n" +
           (render.empty() ? "" : "pdftoppm " + render + " -singlefile \"$found\" \"$dir/page\"\n") +
           "pdfinfo \"$found\" | sed -n 's/^Pages: *//p'";
}

std::string Box(const RECT& rc) {
    return "{" + std::to_string(rc.left) + ", " + std::to_string(rc.top) + ", " + std::to_string(rc.right) + ", " +
           std::to_string(rc.bottom) + "}";
}

int Area(const RECT& rc) { return (rc.right - rc.left) * (rc.bottom - rc.top); }

RECT Row(int left, int y, int right) { return RECT{left, y, right, y + 1}; }
RECT Column(int x, int top, int bottom) { return RECT{x, top, x + 1, bottom}; }

// Every pixel of a one-pixel-wide stretch has the colour, and neither
// neighbouring stretch alongside it has any: the line lies exactly there.
::testing::AssertionResult LineLiesOn(const CPageImage& page, const RECT& stretch, COLORREF colour) {
    const bool bAcross = stretch.bottom - stretch.top == 1;
    RECT before = stretch, after = stretch;
    ::OffsetRect(&before, bAcross ? 0 : -1, bAcross ? -1 : 0);
    ::OffsetRect(&after, bAcross ? 0 : 1, bAcross ? 1 : 0);
    const int nOn = page.Count(stretch, colour), nBefore = page.Count(before, colour), nAfter = page.Count(after, colour);
    if (nOn == Area(stretch) && nBefore == 0 && nAfter == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << nOn << " of " << Area(stretch) << " pixels on the line, " << nBefore
                                         << " and " << nAfter << " beside it";
}

// Text ink fills the cell from end to end, short of the glyphs' side
// bearings, and over at least half its height: the text stands there, at
// that size.
::testing::AssertionResult TextFills(const CPageImage& page, const RECT& cell, int nBearing) {
    const RECT ink = page.Bounds(cell, kInk);
    if (::IsRectEmpty(&ink)) return ::testing::AssertionFailure() << "no ink in the cell";
    if (ink.left - cell.left <= nBearing && cell.right - ink.right <= nBearing &&
        2 * (ink.bottom - ink.top) >= cell.bottom - cell.top) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "ink over " << Box(ink) << " in the cell " << Box(cell);
}

// How many ink pixels of the region lie outside all of the cells.
int InkOutside(const CPageImage& page, const RECT& region, const std::vector<RECT>& cells) {
    int n = 0;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            if (!page.Is(x, y, kInk)) continue;
            const POINT pt = {x, y};
            bool bInCell = false;
            for (const RECT& cell : cells) bInCell = bInCell || ::PtInRect(&cell, pt);
            n += !bInCell;
        }
    }
    return n;
}

// A chart as the analyser shows one: bars over the lower half of the Y range
// and a step curve above them, one decimal on both axes, titles, padlocks
// and a legend; with what makes the screen draw its decorations: every hover
// bit, a hot legend entry, a current series and a current point (which also
// gives the page a read-out).
class ChartPrint : public ::testing::Test {
protected:
    static constexpr float kBarHeight = 5.0f;
    static constexpr float kLowStep = 7.5f;
    static constexpr float kHighStep = 8.5f;
    static constexpr float kStepAt = 100.0f;
    static constexpr int kCurrentPoint = 10;

    void SetUp() override {
        if (DefaultPrinter().empty()) GTEST_SKIP() << "no default printer on this machine";
        ASSERT_TRUE(folder.Usable());
        ASSERT_TRUE(chart.Create(CRect(0, 0, 640, 400), WS_CHILD | WS_VISIBLE, host.Wnd(), 1000));
        chart.m_crBack = kBack;
        SetByteAxes(chart, 10.0f);
        chart.m_nXDecimals = 1;
        chart.m_nYDecimals = 1;
        chart.m_strXTitle = "characters";
        chart.m_strYTitle = "frequency";
        chart.m_bLockToggles = true;
        chart.m_bLockX = true;
        std::vector<PlotPoint> points;
        for (int i = 0; i <= 256; ++i) points.push_back(PlotPoint{static_cast<float>(i), kBarHeight});
        chart.Add("01 bars", kBars, 1, points);
        chart.Add("02 steps", kSteps, 0,
                  {{0.0f, kLowStep}, {kStepAt, kLowStep}, {kStepAt, kHighStep}, {256.0f, kHighStep}});
        chart.m_nCurSeries = 0;
        chart.m_nCurPoint = kCurrentPoint;
        chart.m_nHotSeries = 1;
        chart.m_nHover = HOVER_LEGEND | HOVER_PLOT | HOVER_XMIN | HOVER_XMAX | HOVER_YMIN | HOVER_YMAX | HOVER_LOCKX |
                         HOVER_LOCKY;
        chart.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }

    // Prints with the dialog confirmed; returns what the host saw of the PDF
    // with that title, rendered with the given pdftoppm options.
    std::string PrintAndFind(const std::string& title, const std::string& render = std::string()) {
        std::ofstream(folder.Dos("stamp")) << "before the print\n";
        ::Sleep(20);
        PrintAnswering(chart, IDOK);
        EXPECT_TRUE(g_bPrintDialogSeen);
        return folder.Run("landed", LandedPdfScript(title, render), 60000);
    }

    // The page as the chart must lay it out, worked out from the default
    // printer's own context: its printable area, a font height of 1.25 % of
    // the area's height, and the label size measured in that font there.
    void LayOutPage() {
        ASSERT_TRUE(printer.Attach(::CreateDCA("WINSPOOL", DefaultPrinter().c_str(), NULL, NULL)));
        rcPage = RECT{0, 0, printer.GetDeviceCaps(HORZRES), printer.GetDeviceCaps(VERTRES)};
        nFontHeight = static_cast<int>(rcPage.bottom * 0.0125);
        MakeChartFont(labelFont, nFontHeight);
        // "%.G" of the Y max, 10, is "1E+01": room for five characters and three more.
        labelSize = Extent("99999999");
        // Two series, the longer name "02 steps".
        layout = LayoutFrame(FrameMetrics{rcPage, nFontHeight, labelSize, 16, 10, 2, 8});
        yTop = layout.yTicks.At(layout.yTicks.nDivisions);
    }

    // pdftoppm's options for one image pixel per device pixel. Text is drawn
    // without anti-aliasing, so that every pixel of a glyph is ink; shapes
    // keep it: without it the renderer takes the clip's right and bottom edges
    // a pixel too far, and the bars would cover the frame's right side.
    // Straight lines stay one exact pixel wide either way.
    std::string RenderOptions() const {
        return "-rx " + std::to_string(printer.GetDeviceCaps(LOGPIXELSX)) + " -ry " +
               std::to_string(printer.GetDeviceCaps(LOGPIXELSY)) + " -aa no -aaVector yes";
    }

    // Where the printable area's top-left corner lies on the rendered sheet.
    POINT PageOrigin() const {
        return POINT{printer.GetDeviceCaps(PHYSICALOFFSETX), printer.GetDeviceCaps(PHYSICALOFFSETY)};
    }

    SIZE Extent(const CString& text) {
        CFont* pOld = printer.SelectObject(&labelFont);
        const SIZE size = printer.GetTextExtent(text);
        printer.SelectObject(pOld);
        return size;
    }

    // The cell of a text in the label font with its bottom at y, its left
    // end (or its right end) at x.
    RECT Cell(const CString& text, int x, int y, bool bRightAligned) {
        const SIZE size = Extent(text);
        const int left = bRightAligned ? x - size.cx : x;
        return RECT{left, y - size.cy, left + size.cx, y};
    }

    // Where the chart's mapping puts a value on the page's plot.
    int PageX(float fX) const {
        const RECT& p = layout.rcPlot;
        return p.left + static_cast<int>((static_cast<double>(fX) - chart.m_fXMin) *
                                         ((p.right - p.left) / (static_cast<double>(chart.m_fXMax) - chart.m_fXMin)));
    }
    int PageY(float fY) const {
        const RECT& p = layout.rcPlot;
        return p.bottom - static_cast<int>((static_cast<double>(fY) - chart.m_fYMin) *
                                           ((p.bottom - p.top) / (static_cast<double>(chart.m_fYMax) - chart.m_fYMin)));
    }

    // Room for a glyph's side bearing at either end of a text's cell.
    int Bearing() const { return nFontHeight / 3; }

    RECT LegendEntry(int i) const {
        const RECT& l = layout.rcLegend;
        const int t = l.top + i * (labelSize.cy + 4);
        return RECT{l.left, t, l.right, t + labelSize.cy + 3};
    }
    RECT Swatch(int i) const {
        const RECT e = LegendEntry(i);
        return RECT{e.left + 4, e.top + 4, e.left + labelSize.cy, e.top + labelSize.cy - 1};
    }

    void ExpectFrameGridAndPadlocks(const CPageImage& page);
    void ExpectCurves(const CPageImage& page);
    void ExpectTickLabels(const CPageImage& page);
    void ExpectLegendAndReadout(const CPageImage& page);
    void ExpectNoScreenDecorations(const CPageImage& page);

    CHostFolder folder{"zlv-print"};
    CHostWindow host{"chart host", 700, 450};
    CDrawingPlotter chart;

    CDC printer;
    RECT rcPage = {};
    int nFontHeight = 0;
    CFont labelFont;
    SIZE labelSize = {};
    FrameLayout layout = {};
    int yTop = 0;  // the frame's top edge: the top grid line
};

// The frame on the plot's edges, every grid line the bars leave uncovered at
// its place, and the padlock bodies in their boxes.
void ChartPrint::ExpectFrameGridAndPadlocks(const CPageImage& page) {
    const RECT& p = layout.rcPlot;
    const TickScale& xt = layout.xTicks;
    const TickScale& yt = layout.yTicks;
    // Stretches of the lines between their crossings, where no curve runs:
    // down between the top two horizontal lines and between the two above
    // the bars, across between the first two vertical lines.
    const int yTopRow = yt.At(10) + 2, yTopEnd = yt.At(9) - 1, yLowRow = yt.At(6) + 2, yLowEnd = yt.At(5) - 1;
    const int xLeft = xt.At(1) + 2, xEnd = xt.At(2) - 1;
    for (int i = 1; i < xt.nDivisions; ++i) {
        EXPECT_TRUE(LineLiesOn(page, Column(xt.At(i), yTopRow, yTopEnd), kGrey)) << "vertical grid line " << i;
        EXPECT_TRUE(LineLiesOn(page, Column(xt.At(i), yLowRow, yLowEnd), kGrey)) << "vertical grid line " << i;
    }
    for (int j = 6; j < yt.nDivisions; ++j) {
        EXPECT_TRUE(LineLiesOn(page, Row(xLeft, yt.At(j), xEnd), kGrey)) << "horizontal grid line " << j;
    }
    EXPECT_TRUE(LineLiesOn(page, Column(p.left, yTopRow, yTopEnd), kInk)) << "frame, left";
    EXPECT_TRUE(LineLiesOn(page, Column(p.left, PageY(kBarHeight) + 2, p.bottom - 1), kInk)) << "frame, left, by the bars";
    EXPECT_TRUE(LineLiesOn(page, Column(p.right, yTopRow, yTopEnd), kInk)) << "frame, right";
    EXPECT_TRUE(LineLiesOn(page, Column(p.right, PageY(kBarHeight) + 2, p.bottom - 1), kInk)) << "frame, right, by the bars";
    EXPECT_TRUE(LineLiesOn(page, Row(xLeft, yTop, xEnd), kInk)) << "frame, top, on the top grid line";
    EXPECT_TRUE(LineLiesOn(page, Row(xLeft, p.bottom, xEnd), kInk)) << "frame, bottom";
    for (const RECT& box : {layout.rcLockX, layout.rcLockY}) {
        const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
        EXPECT_EQ(page.Count(RECT{cx - 5, cy - 2, cx + 6, cy + 7}, kInk), 11 * 9) << "padlock body in " << Box(box);
    }
}

// The bars fill exactly the plot's lower half right of the frame line, and
// nothing else but their legend swatch has their colour; the step curve runs
// where the mapping puts its points (checked short of the ends of each
// stretch, where the renderer's line caps reach a pixel further).
void ChartPrint::ExpectCurves(const CPageImage& page) {
    const RECT& p = layout.rcPlot;
    const RECT bars = {p.left + 1, PageY(kBarHeight), p.right, p.bottom};
    EXPECT_EQ(page.Count(bars, kBars), Area(bars)) << "the bars over " << Box(bars);
    EXPECT_EQ(page.CountAll(kBars), Area(bars) + Area(Swatch(0))) << "no bar beyond them";
    const int x = PageX(kStepAt), yLow = PageY(kLowStep), yHigh = PageY(kHighStep);
    EXPECT_TRUE(LineLiesOn(page, Row(p.left + 2, yLow, x - 1), kSteps)) << "the low step";
    EXPECT_TRUE(LineLiesOn(page, Column(x, yHigh + 2, yLow - 1), kSteps)) << "the rise";
    EXPECT_TRUE(LineLiesOn(page, Row(x + 2, yHigh, p.right - 1), kSteps)) << "the high step";
}

// Every tick label fills its cell at its grid line, in the page's font
// height and with one decimal, and no other ink lies in the label row or
// column (kept two pixels clear of the frame, whose line caps reach past it).
void ChartPrint::ExpectTickLabels(const CPageImage& page) {
    const RECT& p = layout.rcPlot;
    const RECT& d = layout.rcInner;
    std::vector<RECT> cells;
    for (int i = 0; i <= layout.xTicks.nDivisions; ++i) {
        CString text;
        text.Format("%.1f", 16.0 * i);
        cells.push_back(Cell(text, layout.xTicks.At(i), layout.rcLabel.bottom, true));
        EXPECT_TRUE(TextFills(page, cells.back(), Bearing())) << "X label " << text;
    }
    const RECT xRow = {d.left + layout.nTitleStrip, p.bottom + 2, rcPage.right, d.bottom - layout.nTitleStrip};
    EXPECT_EQ(InkOutside(page, xRow, cells), 0) << "the X label row " << Box(xRow);
    cells.clear();
    for (int j = 0; j <= layout.yTicks.nDivisions; ++j) {
        CString text;
        text.Format("%.1f", 1.0 * j);
        cells.push_back(Cell(text, layout.rcLabel.right, layout.yTicks.At(j), true));
        EXPECT_TRUE(TextFills(page, cells.back(), Bearing())) << "Y label " << text;
    }
    const RECT yColumn = {d.left + layout.nTitleStrip, d.top, p.left - 2, layout.rcLabel.top};
    EXPECT_EQ(InkOutside(page, yColumn, cells), 0) << "the Y label column " << Box(yColumn);
}

// Each legend row: the series' swatch, exactly, and its name on a cell of the
// window colour; the read-out of the current point likewise above the plot.
// No other ink lies right of the plot or in the row above it.
void ChartPrint::ExpectLegendAndReadout(const CPageImage& page) {
    const RECT& p = layout.rcPlot;
    const COLORREF crWindow = ::GetSysColor(COLOR_WINDOW);
    ASSERT_NE(crWindow, kBack);
    const auto expectTextOnWindowColour = [&](const RECT& cell, const char* what) {
        EXPECT_TRUE(TextFills(page, cell, Bearing())) << what;
        EXPECT_EQ(page.Count(cell, crWindow) + page.Count(cell, kInk), Area(cell)) << what << ": its cell";
        RECT around = cell;
        ::InflateRect(&around, 1, 1);
        EXPECT_EQ(page.Count(around, crWindow), page.Count(cell, crWindow)) << what << ": nothing of the cell beyond it";
    };
    const char* names[] = {"01 bars", "02 steps"};
    const COLORREF colours[] = {kBars, kSteps};
    std::vector<RECT> cells;
    for (int i = 0; i < 2; ++i) {
        const RECT swatch = Swatch(i);
        RECT around = swatch;
        ::InflateRect(&around, 1, 1);
        EXPECT_EQ(page.Count(swatch, colours[i]), Area(swatch)) << names[i] << ": its swatch";
        EXPECT_EQ(page.Count(around, colours[i]), Area(swatch)) << names[i] << ": nothing of the swatch beyond it";
        const RECT entry = LegendEntry(i);
        cells.push_back(Cell(names[i], entry.left + labelSize.cy + 4, entry.top + labelSize.cy + 2, false));
        expectTextOnWindowColour(cells.back(), names[i]);
    }
    const RECT legendColumn = {p.right + 2, yTop, rcPage.right, p.bottom};
    EXPECT_EQ(InkOutside(page, legendColumn, cells), 0) << "right of the plot " << Box(legendColumn);

    // Point 10 of the bars, with no anchor point.
    const RECT readout = Cell("X: 10.000   Y: 5.000   [10]", p.left + 50, p.top - 1, false);
    expectTextOnWindowColour(readout, "the read-out");
    const RECT rowAbove = {p.left + 2, layout.rcInner.top, rcPage.right, yTop - 1};
    EXPECT_EQ(InkOutside(page, rowAbove, {readout}), 0) << "above the plot " << Box(rowAbove);
}

// No sunken border along the page's edge, no raised or sunken edge on the
// hovered label boxes, the hovered padlocks or the legend entries (an edge
// paints the top and bottom rows of its box), and no crosshair through the
// current point.
void ChartPrint::ExpectNoScreenDecorations(const CPageImage& page) {
    const int w = rcPage.right, h = rcPage.bottom;
    for (const RECT& edge : {RECT{0, 0, w, 2}, RECT{0, h - 2, w, h}, RECT{0, 0, 2, h}, RECT{w - 2, 0, w, h}}) {
        EXPECT_EQ(page.Count(edge, kBack), Area(edge)) << "the page's edge " << Box(edge);
    }
    const RECT boxes[] = {layout.rcXMinLabel, layout.rcXMaxLabel, layout.rcYMinLabel, layout.rcYMaxLabel,
                          layout.rcLockX,     layout.rcLockY,     LegendEntry(0),     LegendEntry(1)};
    for (const RECT& box : boxes) {
        for (const RECT& row : {Row(box.left, box.top, box.right), Row(box.left, box.bottom - 1, box.right)}) {
            EXPECT_EQ(page.Count(row, kBack), Area(row)) << "an edge of " << Box(box);
        }
    }
    const RECT& p = layout.rcPlot;
    const int x = PageX(static_cast<float>(kCurrentPoint)), y = PageY(kBarHeight);
    EXPECT_EQ(page.Count(Column(x, yTop + 2, p.bottom - 1), kInk), 0) << "a crosshair down the current point";
    EXPECT_EQ(page.Count(Row(p.left + 2, y, p.right - 1), kInk), 0) << "a crosshair across the current point";
}

}  // namespace

TEST_F(ChartPrint, OnePageNamedAfterTheTitleShowsTheChartAsLaidOutForThePrinter) {
    LayOutPage();
    chart.m_strTitle = "C:\\samples\\probe.exe";
    const CRect rcXMinOnScreen = chart.m_rcXMinLabel;
    ASSERT_EQ(PrintAndFind("C:\\samples\\probe.exe", RenderOptions()), "1\n") << "one page with the title as its name";

    CPageImage page;
    ASSERT_TRUE(page.Read(folder.Dos("page.ppm"), PageOrigin()));
    ASSERT_GE(page.Width(), PageOrigin().x + rcPage.right) << "the image holds the printable area";
    ASSERT_GE(page.Height(), PageOrigin().y + rcPage.bottom);
    EXPECT_GT(page.CountAll(kBack), page.Pixels() / 2) << "the chart's background fills the page";
    ExpectFrameGridAndPadlocks(page);
    ExpectCurves(page);
    ExpectTickLabels(page);
    ExpectLegendAndReadout(page);
    ExpectNoScreenDecorations(page);

    EXPECT_TRUE(chart.m_series[0].m_bDirty) << "the screen cache is recomputed at the next paint";
    EXPECT_EQ(CRect(chart.m_rcXMinLabel), CRect(layout.rcXMinLabel)) << "the boxes are the page's until then";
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
