// The load road of the main dialog: from a path to one chart curve per section.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "MappedFile.h"
#include "PeImage.h"
#include "ZolvaneDlg.h"

void CZolvaneDlg::Reload() {
    m_bAutoOpen = false;
    CWaitCursor wait;
    ResetAll();
    AnalyseFile();
    FinishPlot();
}

void CZolvaneDlg::ResetAll() {
    if (g_MappedFile.IsOpen()) g_MappedFile.Close();
    RemoveAllChartSeries();
    ResetAnalysisData();
    DisableSectionBoxes();
}

bool CZolvaneDlg::AnalyseFile() {
    if (!g_MappedFile.Open(m_strPath)) {
        ShowPathError("Can't open input file [%s].");
        return false;
    }
    const BYTE* pBase = static_cast<const BYTE*>(g_MappedFile.GetView());
    const ULONGLONG cbFile = g_MappedFile.GetSize();
    // A rejected file stays mapped until the next reset.
    if (!g_PeImage.Parse(pBase, cbFile)) {
        ShowPathError("Is NOT PE file [%s].");
        return false;
    }
    // Sections past the last slot are not analysed.
    g_nSections = std::min(g_PeImage.GetLastSectionIndex() + 1, kSectionSlots);
    for (int i = 0; i < g_nSections; ++i) AnalyseSection(pBase, cbFile, i);
    g_MappedFile.Close();
    SetWindowText(CString("   Zolvane :: ") + m_strPath);
    return true;
}

// Labels, plots and names section i's curve; a header the image cannot hand
// out leaves its slot empty.
void CZolvaneDlg::AnalyseSection(const BYTE* pBase, ULONGLONG cbFile, int nSection) {
    const IMAGE_SECTION_HEADER* pHeader = g_PeImage.GetSectionHeader(nSection);
    if (pHeader == NULL) return;
    IMAGE_SECTION_HEADER header;  // the record in the file may be unaligned
    std::memcpy(&header, pHeader, sizeof(header));

    // A name that fills all eight bytes has no NUL of its own.
    char szName[IMAGE_SIZEOF_SHORT_NAME + 1] = "";
    std::strncpy(szName, reinterpret_cast<const char*>(header.Name), IMAGE_SIZEOF_SHORT_NAME);
    szName[IMAGE_SIZEOF_SHORT_NAME] = '\0';
    std::snprintf(g_szSectionLabel[nSection], kSectionLabelSize, "%02d %-8s", nSection + 1, szName);

    // Only the part of the raw data that lies inside the file is counted.
    const DWORD dwSize = g_PeImage.GetRawDataSizeInFile(nSection);
    if (m_nMode == MODE_WORDS)
        PlotWordSection(pBase, cbFile, nSection, header.PointerToRawData, dwSize);
    else
        PlotByteSection(pBase, cbFile, nSection, header.PointerToRawData, dwSize);
    m_plot.SetSeriesName(nSection, g_szSectionLabel[nSection]);
    g_bSectionShown[nSection] = 1;
}

void CZolvaneDlg::FinishPlot() {
    m_plot.SetTitle(m_strPath);
    m_plot.SelectFirstSeries();
    m_plot.ResetZoom();
    m_plot.SetMButtonCallback(static_cast<PlotCallback>(&CZolvaneDlg::OnPlotMiddleClick));
    m_plot.SetRButtonCallback(static_cast<PlotCallback>(&CZolvaneDlg::OnPlotRightClick));
    m_plot.Refresh();
}

void CZolvaneDlg::ShowPathError(LPCSTR pszFormat) {
    CString text;
    text.Format(pszFormat, static_cast<LPCSTR>(m_strPath));
    MessageBox(text, "Error !", MB_ICONERROR);
}

// A middle click over a point prints the chart.
void CZolvaneDlg::OnPlotMiddleClick(int, int nPoint) {
    if (nPoint >= 0) m_plot.Print();
}

// Installed so that a right click does not take the chart back to its first view.
void CZolvaneDlg::OnPlotRightClick(int, int) {}

void CZolvaneDlg::RemoveAllChartSeries() {
    for (int k = m_plot.GetSeriesCount() - 1; k >= 0; --k) m_plot.RemoveSeries(k);
}

void CZolvaneDlg::PlotByteSection(const BYTE* pBase, ULONGLONG cbFile, int nSection, DWORD dwOffset,
                                  DWORD dwSize) {
    PlotSection(CurveKindOf(MODE_BYTES), pBase, cbFile, nSection, dwOffset, dwSize);
}

void CZolvaneDlg::PlotWordSection(const BYTE* pBase, ULONGLONG cbFile, int nSection, DWORD dwOffset,
                                  DWORD dwSize) {
    PlotSection(CurveKindOf(MODE_WORDS), pBase, cbFile, nSection, dwOffset, dwSize);
}

// Writes slot nSection's curve and appends it to the chart without a name: the
// -ln p heights of the section's values, or a flat line for a section with no
// raw data, whose box then stays disabled.
void CZolvaneDlg::PlotSection(const CurveKind& kind, const BYTE* pBase, ULONGLONG cbFile, int nSection,
                              DWORD dwOffset, DWORD dwSize) {
    PlotPoint* pCurve = kind.Curve(nSection);
    if (dwSize != 0) {
        kind.pfnHistogram(pBase, dwOffset, dwSize, cbFile);
        for (UINT v = 0; v < kind.nPoints; ++v)
            pCurve[v] = PlotPoint{static_cast<float>(v), CurveHeight(kind.pdProb[v])};
        CheckSectionBox(nSection);
        EnableSectionBox(nSection);
    } else {
        for (UINT v = 0; v < kind.nPoints; ++v) pCurve[v] = PlotPoint{static_cast<float>(v), 0.0f};
        g_bSectionEmpty[nSection] = 1;
    }
    m_plot.AddSeries(NULL, g_crSection[nSection], 0, pCurve, kind.nPoints);
}
