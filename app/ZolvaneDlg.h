#pragma once
#include "Framework.h"
#include "Plotter.h"
#include "SectionSlots.h"

// The program's only window: a fixed-size modal dialog holding the chart, a
// row of sixteen section checkboxes with the "*" button, and a line of text.
// Its system menu opens a file and switches between the byte and the 16-bit
// word mode; a dropped file is analysed too. Each load turns every section of
// the file into one curve of the chart.
class CZolvaneDlg : public CDialog {
public:
    explicit CZolvaneDlg(CWnd* pParent = NULL);
    ~CZolvaneDlg() override;

    int m_nMode;           // MODE_BYTES or MODE_WORDS once initialised, 0 before
    CString m_strPath;     // the file to analyse: the last one chosen
    bool m_bAutoOpen;      // analyse m_strPath as soon as the dialog is initialised
    CPlotter m_plot;
    BOOL m_bCheck[kSectionSlots];  // exchange buffer of the section boxes' check states
    HICON m_hIcon;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnPaint();
    void OnSysCommand(UINT nID, LPARAM lParam);
    HCURSOR OnQueryDragIcon();
    void OnDropFiles(HDROP hDropInfo);

    // System-menu commands.
    void OnOpen();
    void OnModeBytes();
    void OnModeWords();

    // The load road.
    void Reload();
    void ResetAll();
    bool AnalyseFile();
    void FinishPlot();
    void OnPlotMiddleClick(int, int nPoint);
    void OnPlotRightClick(int, int);

    // Section curves: the histogram of one section as one series of the chart.
    void PlotByteSection(const BYTE* pBase, ULONGLONG cbFile, int nSection, DWORD dwOffset, DWORD dwSize);
    void PlotWordSection(const BYTE* pBase, ULONGLONG cbFile, int nSection, DWORD dwOffset, DWORD dwSize);

    // Section toggling: one handler per box, all over OnCheckSection.
    void OnCheck01() { OnCheckSection(0); }
    void OnCheck02() { OnCheckSection(1); }
    void OnCheck03() { OnCheckSection(2); }
    void OnCheck04() { OnCheckSection(3); }
    void OnCheck05() { OnCheckSection(4); }
    void OnCheck06() { OnCheckSection(5); }
    void OnCheck07() { OnCheckSection(6); }
    void OnCheck08() { OnCheckSection(7); }
    void OnCheck09() { OnCheckSection(8); }
    void OnCheck10() { OnCheckSection(9); }
    void OnCheck11() { OnCheckSection(10); }
    void OnCheck12() { OnCheckSection(11); }
    void OnCheck13() { OnCheckSection(12); }
    void OnCheck14() { OnCheckSection(13); }
    void OnCheck15() { OnCheckSection(14); }
    void OnCheck16() { OnCheckSection(15); }
    void OnCheckSection(int nSection);
    void ShowSection(int nSectionNo, BOOL bChecked);
    void OnClearAll();

    // The section boxes; slots of 16 and above are ignored.
    void CheckSectionBox(int nSection);
    void EnableSectionBox(int nSection);
    void DisableSectionBoxes();

    DECLARE_MESSAGE_MAP()

private:
    void SwitchMode(int nMode);
    // An error box with the path formatted into the message.
    void ShowPathError(LPCSTR pszFormat);
    void AnalyseSection(const BYTE* pBase, ULONGLONG cbFile, int nSection);
    void PlotSection(const CurveKind& kind, const BYTE* pBase, ULONGLONG cbFile, int nSection, DWORD dwOffset,
                     DWORD dwSize);
    void RemoveAllChartSeries();
};
