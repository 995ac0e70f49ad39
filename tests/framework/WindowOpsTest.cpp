/*
 * Runs a real modal dialog through its icon, centring, file-drop and system-menu handling, and
 * checks what it recorded. Each test passes a script that runs inside OnInitDialog; the messages
 * it posts wait in the queue until DoModal's loop dispatches them, in order, to the handlers that
 * append to m_log. SC_CLOSE is posted last in each script, since it ends the dialog and lets
 * DoModal return to the checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "DialogProbe.h"
#include "Framework.h"
#include "TestWindows.h"


namespace {

// The low four bits of each identifier must stay zero, because OnSysCommand masks them off before
// comparing: an item numbered 0x31 would arrive as 0x30.
constexpr UINT kOpen = 0x10, kBytes = 0x20, kWords = 0x30;

// A dialog set up as the main window sets itself up: icon, centring, drops,
// system-menu items; a script of posted messages then drives it.
class CMenuProbeDialog : public CDialog {
public:
    using Script = std::function<void(CMenuProbeDialog&)>;
    explicit CMenuProbeDialog(Script script) : CDialog(IDD_MENU_PROBE), m_script(std::move(script)) {
        m_hIcon = AfxGetApp()->LoadIcon(IDR_PROBE_ICON);
    }

    HICON m_hIcon;
    std::vector<std::string> m_log;
    CRect m_rcCentred;
    LONG m_lExStyle = 0;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
        CenterWindow();
        // Recorded now because the window no longer exists once DoModal has returned.
        GetWindowRect(&m_rcCentred);
        DragAcceptFiles(TRUE);
        m_lExStyle = ::GetWindowLongA(m_hWnd, GWL_EXSTYLE);
        // FALSE asks for the window's own copy of the system menu, which may be changed; TRUE
        // would reset it.
        if (CMenu* pMenu = GetSystemMenu(FALSE)) {
            pMenu->AppendMenu(MF_SEPARATOR);
            pMenu->AppendMenu(MF_STRING, kOpen, "&Open...\tO");
            pMenu->AppendMenu(MF_SEPARATOR);
            pMenu->AppendMenu(MF_STRING, kBytes, "Zlv &1\t1");
            pMenu->AppendMenu(MF_STRING, kWords, "Zlv &2\t2");
            pMenu->CheckMenuItem(kBytes, MF_BYCOMMAND | MF_CHECKED);
            pMenu->CheckMenuItem(kWords, MF_BYCOMMAND | MF_UNCHECKED);
        }
        // Runs last, so the script finds the menu complete and can already send messages to the
        // dialog.
        m_script(*this);
        return TRUE;
    }
    void OnSysCommand(UINT nID, LPARAM) {
        // 0x33 & 0xFFF0 is 0x30, so such an item still matches; commands without a case, such as
        // SC_CLOSE, go on to Default.
        switch (nID & 0xFFF0) {
        case kOpen: m_log.push_back("open"); break;
        case kBytes: m_log.push_back("bytes"); break;
        case kWords: m_log.push_back("words"); break;
        default: Default();
        }
    }
    HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(m_hIcon); }
    void OnDropFiles(HDROP hDropInfo) {
        // Index 0xFFFFFFFF asks for the number of dropped files instead of a name.
        const UINT nFiles = ::DragQueryFileA(hDropInfo, 0xFFFFFFFF, NULL, 0);
        char szPath[MAX_PATH] = "";
        ::DragQueryFileA(hDropInfo, 0, szPath, MAX_PATH);
        m_log.push_back(std::to_string(nFiles) + " dropped, first " + szPath);
        ::DragFinish(hDropInfo);
    }

    DECLARE_MESSAGE_MAP()

private:
    Script m_script;
};

BEGIN_MESSAGE_MAP(CMenuProbeDialog, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_QUERYDRAGICON()
    ON_WM_DROPFILES()
END_MESSAGE_MAP()

class WindowOps : public ::testing::Test {
protected:
    // Built before each test body, so AfxGetApp finds an application when the dialog's constructor
    // loads its icon.
    CWinApp m_app{"window ops probe"};
};

}  // namespace

namespace {

void PostSysCommand(CWnd& wnd, UINT nID) { ::PostMessageA(wnd.m_hWnd, WM_SYSCOMMAND, nID, 0); }

}  // namespace

TEST_F(WindowOps, SystemMenuItemsArriveAsSysCommandsAndTheRestGetsDefaultHandling) {
    char szOpen[64] = "";
    UINT nBytesState = 0, nWordsState = 0;
    // The menu goes away with the dialog, so its text and states are copied out while the script
    // runs.
    CMenuProbeDialog dlg([&](CMenuProbeDialog& d) {
        const HMENU hMenu = d.GetSystemMenu(FALSE)->GetSafeHmenu();
        ::GetMenuStringA(hMenu, kOpen, szOpen, sizeof(szOpen), MF_BYCOMMAND);
        nBytesState = ::GetMenuState(hMenu, kBytes, MF_BYCOMMAND);
        nWordsState = ::GetMenuState(hMenu, kWords, MF_BYCOMMAND);
        PostSysCommand(d, kOpen);
        PostSysCommand(d, kWords | 0x3);  // the low four bits are the platform's
        PostSysCommand(d, SC_CLOSE);      // through Default the platform closes the dialog
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_log, (std::vector<std::string>{"open", "words"}));
    EXPECT_STREQ(szOpen, "&Open...\tO");
    EXPECT_NE(nBytesState & MF_CHECKED, 0u);
    EXPECT_EQ(nWordsState & MF_CHECKED, 0u);
}

TEST_F(WindowOps, DroppedFilesReachTheHandlerWithTheirCount) {
    CMenuProbeDialog dlg([](CMenuProbeDialog& d) {
        ::PostMessageA(d.m_hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"C:\\one.exe"})), 0);
        ::PostMessageA(d.m_hWnd, WM_DROPFILES,
                       reinterpret_cast<WPARAM>(MakeDrop({"C:\\a.dll", "C:\\b.dll", "C:\\c.dll"})), 0);
        PostSysCommand(d, SC_CLOSE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_NE(dlg.m_lExStyle & WS_EX_ACCEPTFILES, 0) << "DragAcceptFiles";
    EXPECT_EQ(dlg.m_log, (std::vector<std::string>{"1 dropped, first C:\\one.exe", "3 dropped, first C:\\a.dll"}));
}

TEST_F(WindowOps, IconFromTheResourcesServesAsTheDragIcon) {
    LRESULT dragIcon = 0;
    CMenuProbeDialog dlg([&](CMenuProbeDialog& d) {
        // Sent rather than posted, because the handler's return value is wanted here.
        dragIcon = d.SendMessage(WM_QUERYDRAGICON);
        PostSysCommand(d, SC_CLOSE);
    });
    ASSERT_NE(dlg.m_hIcon, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dragIcon, reinterpret_cast<LRESULT>(dlg.m_hIcon));
    EXPECT_EQ(m_app.LoadIcon(4242), nullptr) << "no such icon";
}

TEST_F(WindowOps, CenterWindowWithoutOwnerCentresOnTheWorkArea) {
    CMenuProbeDialog dlg([](CMenuProbeDialog& d) { PostSysCommand(d, SC_CLOSE); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    CRect rcWork;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    const CRect& rc = dlg.m_rcCentred;
    // Centred means equal margins on both sides; an odd remainder makes them differ by one, as 101
    // spare pixels split into 50 and 51.
    EXPECT_LE(std::abs((rc.left - rcWork.left) - (rcWork.right - rc.right)), 1);
    EXPECT_LE(std::abs((rc.top - rcWork.top) - (rcWork.bottom - rc.bottom)), 1);
}
