/*
 * These tests show real message boxes and look at them from inside. ExpectBox must be called
 * before the box is opened: it clears g_seen and starts a timer, whose ticks the box's own modal
 * loop delivers to LookForBox. That callback records caption match, text, owner, buttons and icon
 * in g_seen, then posts the command that closes the box, and the test compares the record once the
 * call returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestWindows.h"

namespace {

// What the test saw of a box while it was shown; filled by a timer that runs
// inside the box's own modal loop and then dismisses the box with a command.
struct SeenBox {
    LPCSTR pszCaption = NULL;
    WPARAM nDismissWith = IDOK;
    bool bFound = false;
    CString text;
    HWND hWndOwner = NULL;
    BOOL bOwnerEnabled = TRUE;
    std::string buttons;
    HICON hIcon = NULL;
};
// A thread timer's callback takes no user pointer, so the test and LookForBox share this object.
SeenBox g_seen;

void CALLBACK LookForBox(HWND, UINT, UINT_PTR idEvent, DWORD) {
    const HWND hBox = ::FindWindowA("#32770", g_seen.pszCaption);
    if (hBox == NULL || !::IsWindowVisible(hBox)) return;  // not shown yet: look again at the next tick
    ::KillTimer(NULL, idEvent);
    // Everything is read before the command is posted, because the windows asked about are gone
    // once the box closes.
    g_seen.bFound = true;
    g_seen.text = FirstStaticText(hBox);
    g_seen.hWndOwner = ::GetWindow(hBox, GW_OWNER);
    // Without an owner this is false, so a test has to check hWndOwner as well.
    g_seen.bOwnerEnabled = g_seen.hWndOwner != NULL && ::IsWindowEnabled(g_seen.hWndOwner);
    g_seen.buttons = ShownButtonTexts(hBox);
    g_seen.hIcon = ShownIcon(hBox);
    ::PostMessageA(hBox, WM_COMMAND, g_seen.nDismissWith, 0);
}

void ExpectBox(LPCSTR pszCaption, WPARAM nDismissWith) {
    g_seen = SeenBox();
    g_seen.pszCaption = pszCaption;
    g_seen.nDismissWith = nDismissWith;
    // With no window given, SetTimer picks the timer's id itself; the callback gets it as idEvent
    // and stops the timer with it.
    ASSERT_NE(::SetTimer(NULL, 0, 20, &LookForBox), 0u);
}

}  // namespace

TEST(ModalBox, AfxMessageBoxIsOwnedByTheMainWindowAndCaptionedWithTheAppName) {
    CWinApp app;  // no name: the executable's
    EXPECT_STREQ(app.m_pszAppName, "framework_tests");
    CHostWindow main("box probe main window");
    // The box below is given no owner, so it has to find this window through the application
    // object.
    app.m_pMainWnd = main.Wnd();

    ExpectBox("framework_tests", IDOK);
    EXPECT_EQ(AfxMessageBox("Cannot Start Print Job."), IDOK);
    ASSERT_TRUE(g_seen.bFound);
    EXPECT_STREQ(g_seen.text, "Cannot Start Print Job.");
    EXPECT_EQ(g_seen.buttons, "OK");
    EXPECT_EQ(g_seen.hIcon, nullptr);
    EXPECT_EQ(g_seen.hWndOwner, main.Handle());
    EXPECT_FALSE(g_seen.bOwnerEnabled) << "the owner is disabled while the box is shown";
    EXPECT_TRUE(::IsWindowEnabled(main.Handle())) << "and enabled again afterwards";
}

TEST(ModalBox, WindowMessageBoxTakesItsCaptionAndReturnsTheChoice) {
    CWinApp app("window box probe");
    CHostWindow owner("window box owner");
    CString text;
    text.Format("Is NOT PE file [%s].", "C:\\notes.txt");

    ExpectBox("Error !", IDCANCEL);
    // IDCANCEL differs from the default button's IDOK, which shows that the user's choice is what
    // comes back.
    EXPECT_EQ(owner.Wnd()->MessageBox(text, "Error !", MB_ICONERROR | MB_OKCANCEL), IDCANCEL);
    ASSERT_TRUE(g_seen.bFound);
    EXPECT_STREQ(g_seen.text, "Is NOT PE file [C:\\notes.txt].");
    EXPECT_EQ(g_seen.buttons, "OK|Cancel") << "the box has the buttons of its type";
    EXPECT_EQ(g_seen.hIcon, ::LoadIconA(NULL, IDI_ERROR)) << "and its icon";
    EXPECT_EQ(g_seen.hWndOwner, owner.Handle());

    // Starting over resets bFound, so the first box cannot satisfy the checks on the second.
    ExpectBox("window box probe", IDOK);
    EXPECT_EQ(owner.Wnd()->MessageBox("no caption given"), IDOK);
    EXPECT_TRUE(g_seen.bFound) << "a NULL caption is the application's name";
    EXPECT_EQ(g_seen.buttons, "OK") << "the default type: OK alone, without an icon";
    EXPECT_EQ(g_seen.hIcon, nullptr);
}
