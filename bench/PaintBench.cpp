// How fast the chart repaints the analyser's curves, against drawing every
// cached point as the printed page does, all measured in one run on the same
// display: a full paint (every curve mapped again) and a paint after a mouse
// move over the plot, in the word and in the byte mode; and the analyser's
// switch to the word mode on the same file, from the command to the painted
// window. Every timed kind of paint is also compared pixel for pixel with the
// every-point picture of the same state.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Canvas.h"
#include "ChartCanvas.h"
#include "DrivenDialog.h"
#include "MappedFile.h"
#include "MemDC.h"
#include "PeImage.h"
#include "SampleData.h"
#include "TestFiles.h"
#include "TestWindows.h"
#include "resource.h"

namespace {

// Wine's own shell32.dll as the programs under Wine see it.
const char kShell32[] = "Z:\\usr\\lib\\x86_64-linux-gnu\\wine\\x86_64-windows\\shell32.dll";
const int kSwitches = 5;
const int kEveryPointPaints = 7;
const int kPaints = 25;

double NowMs() {
    LARGE_INTEGER count, frequency;
    ::QueryPerformanceCounter(&count);
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The median time of n runs, each until its drawing has reached the screen.
template <typename F>
double MedianMs(int n, F run) {
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        const double start = NowMs();
        run(i);
        ::GdiFlush();
        times.push_back(NowMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool FileExists(const char* pszPath) {
    return ::GetFileAttributesA(pszPath) != INVALID_FILE_ATTRIBUTES;
}

// Twenty sections of code-like bytes of a DLL's sizes, for a machine without
// Wine's shell32.dll: word curves of the same shape, mostly zero between peaks.
std::vector<BYTE> DllLikeImage() {
    std::vector<NamedData> sections;
    for (int i = 0; i < 20; ++i) {
        const size_t size = i == 0 ? (2u << 20) : (i % 4 == 1 ? (256u << 10) : (16u << 10) * (i + 1));
        sections.push_back({"s" + std::to_string(i), CodeLikeBytes(size, 1000 + i)});
    }
    return PeWithSections(sections);
}

// The analyser's own message for a file that it cannot load, or an empty
// text. Checked before the analyser runs: its message box would stand unseen
// on the bench's display and wait for ever.
std::string LoadFailure(const std::string& path) {
    CMappedFile file;
    if (!file.Open(path.c_str())) return "Can't open input file [" + path + "].";
    CPeImage image;
    if (!image.Parse(file.GetView(), file.GetSize())) return "Is NOT PE file [" + path + "].";
    return "";
}

// The analyser on the file: its chart's size, a copy of its chart in each mode,
// and the median time of a switch from the byte to the word mode.
struct Analyser {
    SIZE chartSize = {0, 0};
    CDrawingPlotter bytes;
    CDrawingPlotter words;
    double switchMs = 0.0;
    bool bLoaded = false;
};

void RunAnalyser(const std::string& path, Analyser& a) {
    CWinApp app("zolvane paint bench");
    std::vector<double> switches;
    std::vector<CDrivenDlg::Step> steps = {[&](CDrivenDlg& d) {
        CRect rc;
        d.m_plot.GetClientRect(&rc);
        a.chartSize = SIZE{rc.Width(), rc.Height()};
        a.bLoaded = d.m_plot.GetSeriesCount() > 0;
        CopyChartState(d.m_plot, a.bytes);
    }};
    for (int i = 0; i < kSwitches; ++i) {
        steps.push_back([&](CDrivenDlg& d) {
            const double start = NowMs();
            d.SysCommand(IDM_MODE_WORDS);
            ::GdiFlush();
            switches.push_back(NowMs() - start);
        });
        steps.push_back([&](CDrivenDlg& d) {
            if (a.words.GetSeriesCount() == 0) CopyChartState(d.m_plot, a.words);
            d.SysCommand(IDM_MODE_BYTES);
        });
    }
    CDrivenDlg dlg(steps);
    dlg.m_strPath = path.c_str();
    dlg.m_bAutoOpen = true;
    dlg.DoModal();
    std::sort(switches.begin(), switches.end());
    if (!switches.empty()) a.switchMs = switches[switches.size() / 2];
}

// The chart's client area drawn from every cached point onto its window, as a
// paint of its own would: through a memory context and one block copy.
void PaintEveryPoint(CDrawingPlotter& chart) {
    CRect rc;
    chart.GetClientRect(&rc);
    CDC target;
    target.Attach(::GetDC(chart.m_hWnd));
    {
        CMemDC memDC(&target, rc);
        DrawEveryPoint(chart, memDC, rc, ::GetSystemMetrics(SM_CYCAPTION));
    }
    ::ReleaseDC(chart.m_hWnd, target.Detach());
}

void MarkAllDirty(CPlotter& chart) {
    for (CSeries& s : chart.m_series) s.m_bDirty = true;
}

// A cursor position over the plot for move i: across it, left to right.
POINT MovePoint(const CPlotter& chart, int i) {
    const RECT& p = chart.m_rcPlot;
    return POINT{p.left + 1 + (i * 37) % std::max<LONG>(1, p.right - p.left - 2), (p.top + p.bottom) / 2};
}

void MoveTo(CPlotter& chart, POINT pt) {
    chart.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
}

struct PaintFigures {
    double everyFullMs, fullMs, everyMoveMs, moveMs;
    int nFullDiffering, nMoveDiffering;
};

PaintFigures MeasurePaints(CDrawingPlotter& chart, SIZE size) {
    CHostWindow host("paint bench", size.cx, size.cy);
    chart.Create(CRect(0, 0, size.cx, size.cy), WS_CHILD | WS_VISIBLE, host.Wnd(), 1000);
    chart.Refresh();
    PaintFigures f = {};
    f.everyFullMs = MedianMs(kEveryPointPaints, [&](int) {
        MarkAllDirty(chart);
        PaintEveryPoint(chart);
    });
    f.fullMs = MedianMs(kPaints, [&](int) { chart.Refresh(); });
    f.nFullDiffering = WindowDifferingFromEveryPoint(chart);
    // A move repaints only through the paint that it asks for.
    f.everyMoveMs = MedianMs(kEveryPointPaints, [&](int i) {
        MoveTo(chart, MovePoint(chart, i));
        ::ValidateRect(chart.m_hWnd, NULL);
        PaintEveryPoint(chart);
    });
    f.moveMs = MedianMs(kPaints, [&](int i) {
        MoveTo(chart, MovePoint(chart, i));
        ::UpdateWindow(chart.m_hWnd);
    });
    f.nMoveDiffering = WindowDifferingFromEveryPoint(chart);
    chart.DestroyWindow();
    return f;
}

void PrintPaints(const char* pszMode, const CPlotter& chart, const PaintFigures& f) {
    UINT nPoints = 0;
    for (const CSeries& s : chart.m_series) nPoints += s.m_nCount;
    std::printf("%s: %d curves, %u points\n", pszMode, chart.GetSeriesCount(), nPoints);
    std::printf("  every point, full    %8.2f ms\n", f.everyFullMs);
    std::printf("  full paint           %8.2f ms  %.3f of every point   %s\n", f.fullMs, f.fullMs / f.everyFullMs,
                f.nFullDiffering == 0 ? "same pixels" : "PIXELS DIFFER");
    std::printf("  every point, move    %8.2f ms\n", f.everyMoveMs);
    std::printf("  mouse-move paint     %8.2f ms  %.3f of every point   %s\n", f.moveMs, f.moveMs / f.everyMoveMs,
                f.nMoveDiffering == 0 ? "same pixels" : "PIXELS DIFFER");
}

}  // namespace

// Exits 2 when the file named cannot be loaded; with no file named, a machine
// without Wine's shell32.dll benchmarks a DLL-like image instead.
int main(int argc, char** argv) {
    std::string path = argc > 1 ? argv[1] : kShell32;
    CTempFolder folder("zolvane-paint-bench");
    if (argc <= 1 && !FileExists(kShell32)) {
        std::printf("%s is missing: curves of the same shape from a DLL-like image instead\n", kShell32);
        path = folder.Write("dll-like.dll", DllLikeImage());
    }
    const std::string failure = LoadFailure(path);
    if (!failure.empty()) {
        std::printf("%s\n", failure.c_str());
        return 2;
    }
    Analyser a;
    RunAnalyser(path, a);
    if (!a.bLoaded || a.words.GetSeriesCount() == 0) {
        std::printf("%s gave no curves\n", path.c_str());
        return 1;
    }
    std::printf("%s in a chart of %ld x %ld, medians of %d paints (%d drawing every point)\n", path.c_str(),
                a.chartSize.cx, a.chartSize.cy, kPaints, kEveryPointPaints);
    const PaintFigures words = MeasurePaints(a.words, a.chartSize);
    const PaintFigures bytes = MeasurePaints(a.bytes, a.chartSize);
    PrintPaints("words", a.words, words);
    PrintPaints("bytes", a.bytes, bytes);
    std::printf("analyser: switch from bytes to words, to the painted window: %.1f ms (median of %d)\n", a.switchMs,
                kSwitches);
    const bool bSame = words.nFullDiffering == 0 && words.nMoveDiffering == 0 && bytes.nFullDiffering == 0 &&
                       bytes.nMoveDiffering == 0;
    return bSame ? 0 : 1;
}
