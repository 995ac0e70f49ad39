#include <gtest/gtest.h>

#include "TestWindows.h"

namespace {

// The print dialog seen while it was shown, ended with the given command by a
// timer inside its modal loop.
struct SeenPrintDialog {
    WPARAM nEndWith = IDCANCEL;
    bool bFound = false;
    HWND hWndRootOwner = NULL;
};
SeenPrintDialog g_seen;

void CALLBACK LookForPrintDialog(HWND, UINT, UINT_PTR idEvent, DWORD) {
    const HWND hDlg = ::FindWindowA("#32770", "Print");
    if (hDlg == NULL || !::IsWindowVisible(hDlg)) return;
    ::KillTimer(NULL, idEvent);
    g_seen.bFound = true;
    g_seen.hWndRootOwner = ::GetAncestor(hDlg, GA_ROOTOWNER);
    ::PostMessageA(hDlg, WM_COMMAND, g_seen.nEndWith, 0);
}

INT_PTR RunPrintDialog(CPrintDialog& dlg, WPARAM nEndWith) {
    g_seen = SeenPrintDialog();
    g_seen.nEndWith = nEndWith;
    ::SetTimer(NULL, 0, 50, &LookForPrintDialog);
    return dlg.DoModal();
}

// The chart's choice: no selection, no page numbers, copies by the driver, no file.
constexpr DWORD kChartFlags = PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_DISABLEPRINTTOFILE;

bool HasDefaultPrinter() {
    char szName[256];
    DWORD cch = sizeof(szName);
    return ::GetDefaultPrinterA(szName, &cch) != FALSE;
}

}  // namespace

TEST(PrintDialog, CancelGivesIdCancelAndNoContext) {
    CWinApp app("print dialog probe");
    CHostWindow parent("print dialog parent");
    CPrintDialog dlg(FALSE, kChartFlags, parent.Wnd());
    EXPECT_EQ(dlg.m_pd.Flags, kChartFlags | PD_RETURNDC) << "a context is asked for";
    EXPECT_EQ(RunPrintDialog(dlg, IDCANCEL), IDCANCEL);
    ASSERT_TRUE(g_seen.bFound);
    EXPECT_EQ(g_seen.hWndRootOwner, parent.Handle()) << "the dialog belongs to the parent given";
    EXPECT_EQ(dlg.m_pd.hDC, nullptr);
}

TEST(PrintDialog, AChildWindowAsParentLeavesItsTopLevelWindowTheOwner) {
    // The chart asks for the dialog with itself, a child window, as the parent.
    CWinApp app("print dialog probe");
    CHostWindow host("print dialog host");
    CWnd chart;
    ASSERT_TRUE(chart.Create(NULL, "Plotter", WS_VISIBLE, CRect(0, 0, 200, 100), host.Wnd(), 1000));
    CPrintDialog dlg(FALSE, kChartFlags, &chart);
    EXPECT_EQ(RunPrintDialog(dlg, IDCANCEL), IDCANCEL);
    ASSERT_TRUE(g_seen.bFound);
    EXPECT_EQ(g_seen.hWndRootOwner, host.Handle());
}

TEST(PrintDialog, OkHandsThePrinterContextToTheCaller) {
    if (!HasDefaultPrinter()) GTEST_SKIP() << "no default printer on this machine";
    CWinApp app("print dialog probe");
    CHostWindow parent("print dialog parent");
    HDC hDC = NULL;
    {
        CPrintDialog dlg(FALSE, kChartFlags, parent.Wnd());
        ASSERT_EQ(RunPrintDialog(dlg, IDOK), IDOK);
        hDC = dlg.m_pd.hDC;
    }
    ASSERT_NE(hDC, nullptr);
    EXPECT_EQ(::GetObjectType(hDC), static_cast<DWORD>(OBJ_DC)) << "the dialog object leaves the context alone";
    CDC dc;
    dc.Attach(hDC);
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), 0);
    EXPECT_GT(dc.GetDeviceCaps(VERTRES), 0);

    // A job of one page, as the chart prints: the page's end leaves the
    // document to its own end.
    DOCINFOA info = {};
    info.cbSize = sizeof(info);
    info.lpszDocName = "framework print probe";
    ASSERT_GT(dc.StartDoc(&info), 0);
    EXPECT_GT(dc.StartPage(), 0);
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.EndDoc(), 0) << "the document was still open";
}
