/*
 * Builds the dialog with its chart and turns system-menu commands and dropped files into loads.
 * Opening, dropping and switching modes all end in Reload, which works from m_strPath and m_nMode,
 * so both have to be set before it runs. ResetAll touches the chart and the section boxes, so its
 * first call waits until OnInitDialog has created them.
 */
#include "ZolvaneDlg.h"

#include "MappedFile.h"
#include "PeImage.h"
#include "resource.h"

// The dialog is the only user of the image services; the file is defined
// before the image so that it is constructed first and destroyed last.
CMappedFile g_MappedFile;
CPeImage g_PeImage;

namespace {

// The chart ends this far above the row of section boxes.
constexpr int kChartGap = 15;
constexpr COLORREF kChartBackground = RGB(240, 220, 170);
// A height of 10 stands for a probability of e^-10, about 1 in 22026; CurveHeight returns more for
// rarer values, up to just under 15.95.
constexpr float kYMax = 10.0f;
constexpr int kYTicks = 10;

}  // namespace

BEGIN_MESSAGE_MAP(CZolvaneDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_SYSCOMMAND()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_CHECK01, OnCheck01)
    ON_BN_CLICKED(IDC_CHECK02, OnCheck02)
    ON_BN_CLICKED(IDC_CHECK03, OnCheck03)
    ON_BN_CLICKED(IDC_CHECK04, OnCheck04)
    ON_BN_CLICKED(IDC_CHECK05, OnCheck05)
    ON_BN_CLICKED(IDC_CHECK06, OnCheck06)
    ON_BN_CLICKED(IDC_CHECK07, OnCheck07)
    ON_BN_CLICKED(IDC_CHECK08, OnCheck08)
    ON_BN_CLICKED(IDC_CHECK09, OnCheck09)
    ON_BN_CLICKED(IDC_CHECK10, OnCheck10)
    ON_BN_CLICKED(IDC_CHECK11, OnCheck11)
    ON_BN_CLICKED(IDC_CHECK12, OnCheck12)
    ON_BN_CLICKED(IDC_CHECK13, OnCheck13)
    ON_BN_CLICKED(IDC_CHECK14, OnCheck14)
    ON_BN_CLICKED(IDC_CHECK15, OnCheck15)
    ON_BN_CLICKED(IDC_CHECK16, OnCheck16)
    ON_BN_CLICKED(IDC_CLEAR, OnClearAll)
    ON_WM_DROPFILES()
END_MESSAGE_MAP()

CZolvaneDlg::CZolvaneDlg(CWnd* pParent)
    : CDialog(IDD_ZOLVANE_DIALOG, pParent),
      m_nMode(0),
      m_bAutoOpen(false),
      m_bCheck{},
      m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

CZolvaneDlg::~CZolvaneDlg() = default;

// Relies on consecutive box identifiers: slot 15 is 1001 + 15 = 1016, IDC_CHECK16. A load ticks
// boxes by message without touching m_bCheck, so the buffer is current only after
// UpdateData(TRUE).
void CZolvaneDlg::DoDataExchange(CDataExchange* pDX) {
    for (int i = 0; i < kSectionSlots; ++i) DDX_Check(pDX, IDC_CHECK01 + i, m_bCheck[i]);
}

BOOL CZolvaneDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    CenterWindow();
    DragAcceptFiles(TRUE);

    CRect rcChart;
    GetClientRect(&rcChart);
    CRect rcBoxes;
    CWnd* pFirstBox = GetDlgItem(IDC_CHECK01);
    pFirstBox->GetClientRect(&rcBoxes);
    pFirstBox->ClientToScreen(&rcBoxes);

    // If there is no system menu, m_nMode stays 0, which CurveKindOf and AnalyseSection both treat
    // as byte mode.
    if (CMenu* pMenu = GetSystemMenu(FALSE)) {
        pMenu->AppendMenu(MF_SEPARATOR);
        pMenu->AppendMenu(MF_STRING, IDM_OPEN, "&Open...\tO");
        pMenu->AppendMenu(MF_SEPARATOR);
        pMenu->AppendMenu(MF_STRING, IDM_MODE_BYTES, "Zlv &1\t1");
        pMenu->AppendMenu(MF_STRING, IDM_MODE_WORDS, "Zlv &2\t2");
        m_nMode = MODE_BYTES;
        pMenu->CheckMenuItem(IDM_MODE_BYTES, MF_BYCOMMAND | MF_CHECKED);
        pMenu->CheckMenuItem(IDM_MODE_WORDS, MF_BYCOMMAND | MF_UNCHECKED);
    }

    // The chart spans the client width, from the top down to just above the boxes.
    ClientToScreen(&rcChart);
    // Both rectangles are in screen coordinates here. With the client area starting at y = 100 and
    // the boxes at y = 600, the bottom becomes 585, and 485 once converted back to client
    // coordinates.
    rcChart.bottom = rcBoxes.top - kChartGap;
    ScreenToClient(&rcChart);
    m_plot.Create(rcChart, WS_CHILD | WS_VISIBLE, this, IDC_PLOT);

    const CurveKind& bytes = CurveKindOf(MODE_BYTES);
    m_plot.SetXTitle("characters");
    m_plot.SetYTitle("frequency");
    m_plot.SetLockX(false);
    m_plot.SetLockY(false);
    m_plot.SetXDecimals(1);
    m_plot.SetYDecimals(1);
    m_plot.SetYMin(0.0f, false);
    m_plot.SetYMax(kYMax, false);
    m_plot.SetYTicks(kYTicks);
    m_plot.SetXMin(0.0f, false);
    m_plot.SetXMax(bytes.fXMax, false);
    m_plot.SetXTicks(bytes.nXTicks);
    m_plot.EnableLockToggles(false);
    m_plot.SetBackColor(kChartBackground);
    m_plot.EnableZoom(false);

    // Fills the flat lines and disables the boxes even when no file is loaded at start.
    ResetAll();
    if (m_bAutoOpen) Reload();
    return TRUE;
}

void CZolvaneDlg::OnSysCommand(UINT nID, LPARAM) {
    // Windows uses the low four bits of a system command itself, so they are masked off before
    // comparing: 0x23 becomes 0x20, IDM_MODE_BYTES. Default passes on the commands not handled
    // here, so moving, minimising and closing still work.
    switch (nID & 0xFFF0) {
    case IDM_OPEN: OnOpen(); break;
    case IDM_MODE_BYTES: OnModeBytes(); break;
    case IDM_MODE_WORDS: OnModeWords(); break;
    default: Default();
    }
}

void CZolvaneDlg::OnOpen() {
    static const char kFilter[] = "EXE  (*.exe)|*.exe|DLL  (*.dll)|*.dll|ALL  (*.*)|*.*||";
    CFileDialog dlg(TRUE, NULL, NULL, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ENABLESIZING, kFilter, NULL);
    // Cancelling keeps the previous path and leaves the chart as it is.
    if (dlg.DoModal() != IDOK) return;
    m_strPath = dlg.GetPathName();
    Reload();
}

void CZolvaneDlg::OnModeBytes() { SwitchMode(MODE_BYTES); }

void CZolvaneDlg::OnModeWords() { SwitchMode(MODE_WORDS); }

// Re-analyses the current path in the other mode; the mode in force is left alone.
void CZolvaneDlg::SwitchMode(int nMode) {
    if (m_nMode == nMode) return;
    const bool bWords = nMode == MODE_WORDS;
    if (CMenu* pMenu = GetSystemMenu(FALSE)) {
        pMenu->CheckMenuItem(IDM_MODE_BYTES, MF_BYCOMMAND | (bWords ? MF_UNCHECKED : MF_CHECKED));
        pMenu->CheckMenuItem(IDM_MODE_WORDS, MF_BYCOMMAND | (bWords ? MF_CHECKED : MF_UNCHECKED));
    }
    // The mode is stored before Reload because AnalyseSection chooses the histogram by it. The old
    // curves are removed before the axis takes the new range, 256 or 65536 values wide.
    m_nMode = nMode;
    ResetAll();
    const CurveKind& kind = CurveKindOf(nMode);
    m_plot.SetXMax(kind.fXMax, false);
    m_plot.SetXTicks(kind.nXTicks);
    Reload();
}

// The handle is released at the end whether or not the drop was used, after the path has been
// copied out of it.
void CZolvaneDlg::OnDropFiles(HDROP hDropInfo) {
    CWaitCursor wait;
    // Several files at once are ignored: there is one chart for one file.
    if (::DragQueryFileA(hDropInfo, 0xFFFFFFFF, NULL, 0) == 1) {
        char szPath[MAX_PATH] = "";
        ::DragQueryFileA(hDropInfo, 0, szPath, MAX_PATH);
        m_strPath = szPath;
        Reload();
    }
    ::DragFinish(hDropInfo);
}

void CZolvaneDlg::OnPaint() {
    if (!IsIconic()) {
        Default();
        return;
    }
    // Created only for the minimised window: constructing it validates the update region, which
    // would leave the default handling above nothing to paint.
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    CRect rc;
    GetClientRect(&rc);
    // Centres the icon, rounding an odd gap up: a width of 37 with a 32-pixel icon gives (37 - 32
    // + 1) / 2 = 3.
    const int x = (rc.Width() - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (rc.Height() - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CZolvaneDlg::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(m_hIcon); }
