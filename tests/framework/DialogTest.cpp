/*
 * Runs real modal dialogs and checks how they end, what reaches their handlers and when check
 * boxes and variables are exchanged. Each test hands CProbeDialog a script, which OnInitDialog
 * runs once the boxes are filled; the messages it posts wait in the queue until the modal loop
 * takes them in order. Handlers record their calls in g_log, and the tests compare that log, the
 * result of DoModal and the variables afterwards. A script must therefore lead to the dialog's
 * end, or DoModal does not return.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogProbe.h"
#include "Framework.h"

// The dialogs are driven by messages posted to them from OnInitDialog, which
// their modal loop then handles like keys and clicks of a user.

namespace {

using Log = std::vector<std::string>;
// Shared by the application's and the dialog's handlers, so one list shows which of them ran and
// in what order.
Log g_log;

// Stands at the end of the command route: its help handler logs a command that the dialog itself
// has no entry for.
class CProbeApp : public CWinApp {
public:
    CProbeApp() : CWinApp("dialog probe") {}

protected:
    void OnHelpCommand() { g_log.push_back("app help"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeApp, CWinApp)
    ON_COMMAND(ID_HELP, OnHelpCommand)
END_MESSAGE_MAP()

class CProbeDialog : public CDialog {
public:
    // Posts the messages that drive the dialog; a FALSE result keeps the focus
    // where the script put it.
    using Script = std::function<BOOL(CProbeDialog&)>;

    // The template can be replaced, which lets the same class run with a box missing or with no
    // template at all.
    explicit CProbeDialog(Script script, UINT nIDTemplate = IDD_PROBE)
        : CDialog(nIDTemplate), m_script(std::move(script)) {}

    // An nID of 0 addresses the dialog itself. Any other id must belong to an existing control,
    // because the result of GetDlgItem is used unchecked.
    void Post(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        ::PostMessageA(nID == 0 ? m_hWnd : GetDlgItem(nID)->m_hWnd, message, wParam, lParam);
    }
    // The lParam of 1 is a key repeat count of one.
    void PostKey(int nID, WPARAM vk) { Post(nID, WM_KEYDOWN, vk, 1); }

    BOOL m_bCheck[2] = {TRUE, FALSE};
    // -1 is no check state, so a value that was never recorded cannot pass for a ticked or
    // unticked box.
    LRESULT m_shownAtInit[2] = {-1, -1};
    // Whether a click on box "02" reads the boxes back into the variables.
    bool m_bReadOnClick = false;
    CWnd m_child;
    CEdit m_edit;

protected:
    // Serves both directions: UpdateData(FALSE) sets the boxes from the variables, and
    // UpdateData(TRUE) reads them back.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Check(pDX, IDC_FIRST, m_bCheck[0]);
        DDX_Check(pDX, IDC_SECOND, m_bCheck[1]);
    }
    BOOL OnInitDialog() override {
        // Must come first: it moves the variables onto the boxes, and the states recorded below
        // and the script both rely on that.
        CDialog::OnInitDialog();
        // Through the dialog, so that a template without a box reads 0 for it.
        m_shownAtInit[0] = ::SendDlgItemMessageA(m_hWnd, IDC_FIRST, BM_GETCHECK, 0, 0);
        m_shownAtInit[1] = ::SendDlgItemMessageA(m_hWnd, IDC_SECOND, BM_GETCHECK, 0, 0);
        return m_script(*this);
    }
    void OnSecond() {
        g_log.push_back("second clicked");
        // Without this early return each click would update the variables, and the Cancel tests
        // could not tell whether ending the dialog had read the boxes.
        if (!m_bReadOnClick) return;
        UpdateData(TRUE);
        g_log.push_back(m_bCheck[1] ? "read: ticked" : "read: unticked");
    }
    void OnClear() { g_log.push_back("clear clicked"); }

    DECLARE_MESSAGE_MAP()

private:
    Script m_script;
};

BEGIN_MESSAGE_MAP(CProbeDialog, CDialog)
    ON_BN_CLICKED(IDC_SECOND, OnSecond)
    ON_BN_CLICKED(IDC_CLEAR, OnClear)
END_MESSAGE_MAP()

class Dialog : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    CProbeApp m_app;
};

}  // namespace

TEST_F(Dialog, InitialisationMovesTheVariablesOntoTheBoxes) {
    CProbeDialog dlg([](CProbeDialog& d) {
        d.PostKey(IDC_FIRST, VK_ESCAPE);
        return TRUE;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_shownAtInit[0], BST_CHECKED);
    EXPECT_EQ(dlg.m_shownAtInit[1], BST_UNCHECKED);
    EXPECT_EQ(dlg.m_hWnd, nullptr) << "unbound once the dialog has ended";
}

TEST_F(Dialog, EnterEndsItAsOkWithTheBoxesReadBack) {
    CProbeDialog dlg([](CProbeDialog& d) {
        // Posted before Enter, so the box is already ticked when OK reads it: m_bCheck[1] goes
        // from FALSE to TRUE.
        d.Post(IDC_SECOND, BM_CLICK);  // a click on box "02"
        d.PostKey(IDC_FIRST, VK_RETURN);
        return TRUE;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(g_log, Log{"second clicked"}) << "the click reached its handler by id";
    EXPECT_EQ(dlg.m_bCheck[0], TRUE);
    EXPECT_EQ(dlg.m_bCheck[1], TRUE) << "OK read the box that the click ticked";
}

TEST_F(Dialog, AVariableWhoseBoxIsMissingIsLeftAloneBothWays) {
    // The menu probe's template has box "01" only.
    CProbeDialog dlg(
        [](CProbeDialog& d) {
            d.Post(IDC_FIRST, BM_CLICK);
            d.PostKey(IDC_FIRST, VK_RETURN);
            return TRUE;
        },
        IDD_MENU_PROBE);
    // The reverse of the defaults. The click turns the first from FALSE to TRUE, while the second
    // would drop to FALSE if a missing box were read as unticked.
    dlg.m_bCheck[0] = FALSE;
    dlg.m_bCheck[1] = TRUE;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_shownAtInit[0], BST_UNCHECKED);
    EXPECT_EQ(dlg.m_bCheck[0], TRUE) << "the box that is there was read back";
    EXPECT_EQ(dlg.m_bCheck[1], TRUE) << "the missing one's variable kept its value";
}

TEST_F(Dialog, EscapeAndCloseEndItAsCancelWithoutReadingTheBoxes) {
    struct Case {
        const char* pszName;
        std::function<void(CProbeDialog&)> end;
    } const cases[] = {
        {"Escape", [](CProbeDialog& d) { d.PostKey(IDC_FIRST, VK_ESCAPE); }},
        {"Close", [](CProbeDialog& d) { d.Post(0, WM_SYSCOMMAND, SC_CLOSE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // SetUp runs once for the whole test, so the entries of the previous case have to be
        // removed here.
        g_log.clear();
        CProbeDialog dlg([&c](CProbeDialog& d) {
            d.Post(IDC_SECOND, BM_CLICK);
            c.end(d);
            return TRUE;
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(g_log, Log{"second clicked"});
        // The click did tick the box, so a read on the way out would show here as TRUE.
        EXPECT_EQ(dlg.m_bCheck[1], FALSE) << "Cancel leaves the variables as they were";
    }
}

TEST_F(Dialog, UpdateDataMovesCheckStatesBothWaysWhileShown) {
    LRESULT firstAfterUntick = -1;
    CProbeDialog dlg([&](CProbeDialog& d) {
        d.m_bCheck[0] = FALSE;
        // Box "01" was ticked during initialisation. This clears it at once, and the next line
        // captures the state before any posted message is handled.
        d.UpdateData(FALSE);
        firstAfterUntick = d.GetDlgItem(IDC_FIRST)->SendMessage(BM_GETCHECK);
        d.m_bReadOnClick = true;
        d.Post(IDC_SECOND, BM_CLICK);
        d.PostKey(IDC_FIRST, VK_ESCAPE);
        return TRUE;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_shownAtInit[0], BST_CHECKED);
    EXPECT_EQ(firstAfterUntick, BST_UNCHECKED) << "a FALSE variable clears a ticked box";
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(g_log, (Log{"second clicked", "read: ticked"})) << "the handler reads the box its click ticked";
    // The read in the click handler covers both boxes, and "01" was unticked by then.
    EXPECT_EQ(dlg.m_bCheck[0], FALSE);
}

TEST_F(Dialog, InitialisationHandedOnToDefaultKeepsTheDialogRunning) {
    CProbeDialog dlg([](CProbeDialog& d) {
        // Passes the initialisation message on from inside its own handler. The Escape posted next
        // is handled only if the dialog is still running afterwards.
        d.Default();
        d.PostKey(IDC_FIRST, VK_ESCAPE);
        return TRUE;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(Dialog, EnterTypedIntoAnEditInsideAChildEndsItAsOk) {
    // The chart's range editor: an edit control inside a child window.
    CProbeDialog dlg([](CProbeDialog& d) {
        d.m_child.Create(NULL, "child", WS_VISIBLE, CRect(0, 30, 200, 100), &d, 1000);
        d.m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT, CRect(5, 5, 80, 25),
                        &d.m_child, 1034);
        // The focus is now two levels below the dialog, so Enter arrives at a window that is not
        // the dialog's direct child. Returning FALSE keeps the focus there.
        d.m_edit.SetFocus();
        ::PostMessageA(d.m_edit.m_hWnd, WM_KEYDOWN, VK_RETURN, 1);
        return FALSE;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_child.m_hWnd, nullptr) << "the child went with the dialog";
    EXPECT_EQ(dlg.m_edit.m_hWnd, nullptr);
}

TEST_F(Dialog, EnterOnAPushButtonClicksItInsteadOfEndingTheDialog) {
    CProbeDialog dlg([](CProbeDialog& d) {
        // Focus moved the way Tab moves it, which also makes the button the default one.
        d.Post(0, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(d.GetDlgItem(IDC_CLEAR)->m_hWnd), TRUE);
        d.PostKey(IDC_CLEAR, VK_RETURN);
        // The button's click leaves the dialog open, so Escape has to end it. IDCANCEL then also
        // proves that Enter did not act as OK.
        d.PostKey(IDC_CLEAR, VK_ESCAPE);
        return FALSE;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(g_log, Log{"clear clicked"});
}

TEST_F(Dialog, CommandsTheDialogDoesNotMapGoOnToTheApplication) {
    CProbeDialog dlg([](CProbeDialog& d) {
        // The dialog's message map holds only the two button clicks, so the logged entry can come
        // only from CProbeApp's handler.
        d.Post(0, WM_COMMAND, ID_HELP);
        d.PostKey(IDC_FIRST, VK_ESCAPE);
        return TRUE;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(g_log, Log{"app help"});
}

TEST_F(Dialog, ControlOperationsReachTheBoxes) {
    LRESULT checkedBySend = -1;
    BOOL enabledAfterDisable = TRUE;
    CProbeDialog dlg([&](CProbeDialog& d) {
        CWnd* pSecond = d.GetDlgItem(IDC_SECOND);
        // Sent rather than posted, so the new state can be queried on the next line.
        pSecond->SendMessage(BM_SETCHECK, BST_CHECKED);
        checkedBySend = ::IsDlgButtonChecked(d.m_hWnd, IDC_SECOND);
        pSecond->EnableWindow(FALSE);
        enabledAfterDisable = ::IsWindowEnabled(pSecond->m_hWnd);
        d.SetWindowText("   Zolvane :: C:\\a.exe");
        d.PostKey(IDC_FIRST, VK_RETURN);
        return TRUE;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(checkedBySend, BST_CHECKED);
    EXPECT_FALSE(enabledAfterDisable);
    // The variable started as FALSE, so TRUE can only have come from the disabled box.
    EXPECT_EQ(dlg.m_bCheck[1], TRUE) << "a disabled box keeps its tick and is still read";
}

TEST_F(Dialog, MissingTemplateGivesMinusOne) {
    // No dialog is created for this id, so the script that would have to end it does not run.
    CProbeDialog dlg([](CProbeDialog&) { return TRUE; }, 4242);
    EXPECT_EQ(dlg.DoModal(), -1);
}
