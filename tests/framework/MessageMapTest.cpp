/*
 * These tests drive message maps through real windows. Probe classes derived from CWnd note in
 * their members what their handlers received, and the tests send or post messages and then compare
 * those notes. The MessageMap fixture places a fresh CProbeWnd in a host window for its tests; the
 * others build their own windows. The later tests cover window lifetime, paint contexts, derived
 * maps and the moment at which temporary wrappers are purged.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestWindows.h"

namespace {

constexpr UINT kProbeId = 1000;
constexpr UINT kButtonId = 1001;
constexpr UINT kThrowId = 1002;

// Notes each handled message in m_log in order of arrival. Handlers that call Default leave the
// rest of the work to the window's own procedure; the others finish the message themselves.
class CProbeWnd : public CWnd {
public:
    std::vector<std::string> m_log;
    UINT m_nFlags = 0;
    CPoint m_point;
    // No client area has a negative size, so -1 shows that OnSize has not run.
    int m_cx = -1, m_cy = -1;

protected:
    void OnPaint() {
        m_log.push_back("paint");
        // A message sent from inside a handler must not change what Default handles.
        SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("painted"));
        Default();
    }
    BOOL OnEraseBkgnd(CDC* pDC) {
        m_log.push_back(pDC != NULL && pDC->m_hDC != NULL ? "erase" : "erase without context");
        // TRUE tells Windows that the background is done, so BeginPaint does not leave the erase
        // pending.
        return TRUE;
    }
    void OnMouseMove(UINT nFlags, CPoint point) { Record("move", nFlags, point); }
    void OnLButtonDown(UINT nFlags, CPoint point) { Record("ldown", nFlags, point); }
    void OnLButtonUp(UINT nFlags, CPoint point) { Record("lup", nFlags, point); }
    void OnMButtonUp(UINT nFlags, CPoint point) { Record("mup", nFlags, point); }
    void OnRButtonUp(UINT nFlags, CPoint point) { Record("rup", nFlags, point); }
    void OnSize(UINT, int cx, int cy) {
        // Default works on the message now being handled, so it needs no arguments here.
        Default();
        m_cx = cx;
        m_cy = cy;
    }
    void OnButton() { m_log.push_back("button"); }
    void OnThrow() { throw std::runtime_error("a handler failed"); }

    DECLARE_MESSAGE_MAP()

private:
    // The log grows with each call, but flags and point hold only the latest message, so a test
    // checks them before it sends the next one.
    void Record(const char* pszWhat, UINT nFlags, CPoint point) {
        m_log.push_back(pszWhat);
        m_nFlags = nFlags;
        m_point = point;
    }
};

BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_SIZE()
    ON_BN_CLICKED(kButtonId, OnButton)
    ON_BN_CLICKED(kThrowId, OnThrow)
END_MESSAGE_MAP()

// A class whose map takes one message over and leaves the rest to its base's map.
class CDerivedProbe : public CProbeWnd {
protected:
    // It does not call the base's OnRButtonUp, so a log with "derived rup" and no "rup" proves
    // that only the derived entry ran.
    void OnRButtonUp(UINT, CPoint) { m_log.push_back("derived rup"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedProbe, CProbeWnd)
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

// An application map entry naming a handler of the base class.
class CHelpApp : public CWinApp {
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHelpApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

// The probe as a child of a host window, as the chart sits in its dialog.
class MessageMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(m_host.Handle(), nullptr);
        ASSERT_TRUE(m_probe.Create(NULL, "Probe", WS_VISIBLE, CRect(10, 20, 210, 170), m_host.Wnd(), kProbeId));
        // Creating a visible window can already cause paints and erases; clearing the log lets a
        // test expect exact contents.
        m_probe.m_log.clear();
    }

    // The host is declared first and so destroyed last: the probe's destructor runs while its
    // parent window still exists.
    CHostWindow m_host{"message map host"};
    CProbeWnd m_probe;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(MessageMap, CreateBindsTheObjectToAChildWindowOfTheDefaultClass) {
    const HWND hWnd = m_probe.m_hWnd;
    ASSERT_NE(hWnd, nullptr);
    // The same object comes back, not a temporary wrapper around the handle.
    EXPECT_EQ(CWnd::FromHandle(hWnd), &m_probe);
    EXPECT_EQ(m_probe.GetDlgCtrlID(), static_cast<int>(kProbeId));
    EXPECT_EQ(m_probe.GetParent()->m_hWnd, m_host.Handle());
    EXPECT_EQ(m_host.Wnd()->GetDlgItem(kProbeId), &m_probe);
    CString text;
    m_probe.GetWindowText(text);
    EXPECT_STREQ(text, "Probe");
    CRect rect;
    m_probe.GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, so the rectangle is brought into the host's
    // client area before it is compared with the one given to Create.
    m_host.Wnd()->ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(10, 20, 210, 170)) << "placed in the parent's client coordinates";
    EXPECT_NE(::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD, 0);
}

TEST_F(MessageMap, MouseMessagesReachTheirHandlersWithClientPoints) {
    // SendMessage returns after the handler has run, so the log can be read at once; the posted
    // message further down needs a loop to deliver it.
    m_probe.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-3, 25));
    EXPECT_EQ(m_probe.m_log, Log{"ldown"});
    EXPECT_EQ(m_probe.m_nFlags, static_cast<UINT>(MK_LBUTTON | MK_SHIFT));
    EXPECT_EQ(m_probe.m_point, CPoint(-3, 25)) << "positions left of the client area stay negative";

    ::PostMessageA(m_probe.m_hWnd, WM_RBUTTONUP, 0, MAKELPARAM(199, 149));
    // The filter takes only the probe's messages from the queue, so messages for other windows
    // stay there.
    MSG msg;
    while (::PeekMessageA(&msg, m_probe.m_hWnd, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    EXPECT_EQ(m_probe.m_log, (Log{"ldown", "rup"}));
    EXPECT_EQ(m_probe.m_point, CPoint(199, 149));

    // These two have neighbours in the map, WM_RBUTTONUP and WM_LBUTTONDOWN, and must not be
    // mistaken for them.
    m_probe.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
    m_probe.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(m_probe.m_log.size(), 2u) << "messages without an entry reach no handler";
}

TEST_F(MessageMap, EachMouseEntryReachesItsOwnHandler) {
    const struct {
        UINT nMessage;
        const char* pszHandler;
    } cases[] = {{WM_MOUSEMOVE, "move"}, {WM_LBUTTONDOWN, "ldown"}, {WM_LBUTTONUP, "lup"},
                 {WM_MBUTTONUP, "mup"}, {WM_RBUTTONUP, "rup"}};
    for (const auto& c : cases) {
        // Emptied for each case, so the log must hold exactly one name and a message reaching two
        // handlers would fail.
        m_probe.m_log.clear();
        m_probe.SendMessage(c.nMessage, MK_CONTROL, MAKELPARAM(7, -2));
        EXPECT_EQ(m_probe.m_log, Log{c.pszHandler});
        EXPECT_EQ(m_probe.m_nFlags, static_cast<UINT>(MK_CONTROL));
        EXPECT_EQ(m_probe.m_point, CPoint(7, -2)) << c.pszHandler;
    }
    // The chart counts presses: a quick second click must not become a double click.
    EXPECT_EQ(::GetClassLongPtrA(m_probe.m_hWnd, GCL_STYLE) & CS_DBLCLKS, 0u);
}

TEST_F(MessageMap, PointerOverAWindowOfTheDefaultClassIsTheArrow) {
    // The pointer comes in with another shape; as it moves over the window the
    // system asks the window for its own (WM_SETCURSOR, left to the default handling).
    ::SetCursor(::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_CROSS)));
    // The low word says that the pointer is over the client area, the high word which mouse
    // message caused the question.
    m_probe.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_probe.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}

TEST_F(MessageMap, ClickedRoutesByControlIdAndNotificationCode) {
    const HWND hButton = ::CreateWindowExA(0, "BUTTON", "go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 40, 20,
                                           m_probe.m_hWnd, reinterpret_cast<HMENU>(kButtonId), NULL, NULL);
    ASSERT_NE(hButton, nullptr);
    // A control's WM_COMMAND carries its id in the low word and the notification code in the high
    // word; the map entry has to match both.
    m_probe.SendMessage(WM_COMMAND, MAKEWPARAM(kButtonId, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
    EXPECT_EQ(m_probe.m_log, Log{"button"});

    m_probe.SendMessage(WM_COMMAND, MAKEWPARAM(kButtonId, BN_SETFOCUS), reinterpret_cast<LPARAM>(hButton));
    // Id 1051 has no entry, so this message falls through to the default handling.
    m_probe.SendMessage(WM_COMMAND, MAKEWPARAM(kButtonId + 50, BN_CLICKED), 0);
    EXPECT_EQ(m_probe.m_log, Log{"button"}) << "another code or another id is not this entry";
}

TEST_F(MessageMap, UnmappedMessagesAndDefaultGetTheWindowsOwnHandling) {
    // WM_SETTEXT has no entry: the default handling stores the text.
    m_probe.SetWindowText("renamed");
    CString text;
    m_probe.GetWindowText(text);
    EXPECT_STREQ(text, "renamed");

    // OnPaint sends WM_SETTEXT, then calls Default: the paint is the message
    // that Default must finish, validating the window.
    ::UpdateWindow(m_probe.m_hWnd);
    m_probe.m_log.clear();
    // UpdateWindow sends a paint only if some part is invalid. FALSE asks for no erase, which is
    // why the log below holds "paint" alone.
    m_probe.InvalidateRect(NULL, FALSE);
    ::UpdateWindow(m_probe.m_hWnd);
    EXPECT_EQ(m_probe.m_log, Log{"paint"});
    m_probe.GetWindowText(text);
    EXPECT_STREQ(text, "painted");
    // Had Default handled the nested WM_SETTEXT again, the window would still be invalid here.
    EXPECT_FALSE(::GetUpdateRect(m_probe.m_hWnd, NULL, FALSE)) << "Default ended the paint";

    // The probe has no border or caption, so its client area is as large as the window: 120 by 90.
    m_probe.MoveWindow(0, 0, 120, 90);
    EXPECT_EQ(m_probe.m_cx, 120);
    EXPECT_EQ(m_probe.m_cy, 90);
}

TEST_F(MessageMap, EraseAndRedrawNowReachTheHandlersBeforeReturning) {
    m_probe.InvalidateRect(NULL, TRUE);
    EXPECT_TRUE(m_probe.m_log.empty()) << "InvalidateRect only asks for a later paint";
    // RDW_UPDATENOW makes the paint happen inside this call, and RDW_ERASE marks the background so
    // that BeginPaint sends the erase.
    m_probe.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The erase comes from inside the paint: Default's BeginPaint asks for it.
    EXPECT_EQ(m_probe.m_log, (Log{"paint", "erase"}));
}

TEST_F(MessageMap, AHandlersExceptionEndsOnlyThatMessage) {
    // The exception is stopped before it reaches the sender, who gets 0 as the message's result.
    EXPECT_EQ(m_probe.SendMessage(WM_COMMAND, MAKEWPARAM(kThrowId, BN_CLICKED), 0), 0);
    m_probe.SendMessage(WM_COMMAND, MAKEWPARAM(kButtonId, BN_CLICKED), 0);
    EXPECT_EQ(m_probe.m_log, Log{"button"}) << "the window goes on working";
}

TEST_F(MessageMap, DestroyingTheParentUnbindsTheChild) {
    // Kept aside because m_hWnd is cleared when the window goes.
    const HWND hWnd = m_probe.m_hWnd;
    ::DestroyWindow(m_host.Handle());
    EXPECT_EQ(m_probe.m_hWnd, nullptr);
    // The permanent lookup makes no temporary wrapper, so a null result means that the binding
    // itself is gone.
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST(Window, DestroyingTheObjectDestroysItsWindow) {
    CHostWindow host("destroy host");
    HWND hWnd = NULL;
    {
        // The inner block ends the object's life while the host still stands, so only the object's
        // destructor can have destroyed the window.
        CWnd wnd;
        ASSERT_TRUE(wnd.Create(NULL, "short-lived", WS_VISIBLE, CRect(0, 0, 50, 50), host.Wnd(), 7));
        hWnd = wnd.m_hWnd;
        EXPECT_FALSE(wnd.Create(NULL, "again", 0, CRect(0, 0, 5, 5), host.Wnd(), 8)) << "one window per object";
    }
    EXPECT_FALSE(::IsWindow(hWnd));
}

TEST(Window, EditControlIsCreatedHiddenAndKeepsItsText) {
    CHostWindow host("edit host");
    CWnd parent;
    ASSERT_TRUE(parent.Create(NULL, "parent", WS_VISIBLE, CRect(0, 0, 300, 200), host.Wnd(), 1));
    CEdit edit;
    // The style has no WS_VISIBLE, so the control stays hidden until ShowWindow, whatever its
    // size.
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT, CRect(0, 0, 1, 1), &parent, 1034));
    EXPECT_FALSE(edit.IsWindowVisible());
    EXPECT_EQ(edit.GetParent(), &parent);
    EXPECT_EQ(parent.GetDlgItem(1034), &edit);

    edit.SetWindowText("256.0");
    edit.MoveWindow(30, 40, 60, 20, TRUE);
    edit.ShowWindow(SW_SHOWNORMAL);
    EXPECT_TRUE(edit.IsWindowVisible());
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "256.0");
    CRect rect;
    edit.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    // MoveWindow takes a position and a size, a rectangle holds its sides: 30+60 gives 90 and
    // 40+20 gives 60.
    EXPECT_EQ(rect, CRect(30, 40, 90, 60));
    edit.ShowWindow(SW_HIDE);
    EXPECT_FALSE(edit.IsWindowVisible());
}

namespace {

// Paints its whole client area in one colour through a paint context.
class CPaintProbe : public CWnd {
public:
    // A value that no paint can report, so a paint that never came cannot pass for a real one.
    CRect m_rcPainted{-1, -1, -1, -1};
    int m_nPaints = 0;
    HDC m_hPaintDC = NULL;
    HWND m_hWndOfPaintDC = NULL;  // the window the context drew on while painting

protected:
    void OnPaint() {
        // The context lives until the handler returns, and its destructor ends the paint. What is
        // asked about the live context has to be asked before that.
        CPaintDC dc(this);
        ++m_nPaints;
        m_rcPainted = dc.m_ps.rcPaint;
        m_hPaintDC = dc.m_hDC;
        m_hWndOfPaintDC = ::WindowFromDC(dc.m_hDC);
        CRect client;
        GetClientRect(&client);
        // The fill covers the whole client area, but Windows clips it to the invalid part.
        dc.FillSolidRect(&client, RGB(200, 30, 60));
    }
    // Claims the erase without drawing, so the only colour on the window comes from OnPaint.
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintProbe, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

}  // namespace

TEST(Window, PaintContextPaintsTheWindowAndEndsThePaint) {
    CHostWindow host("paint host");
    CPaintProbe probe;
    ASSERT_TRUE(probe.Create(NULL, "paint", WS_VISIBLE, CRect(5, 5, 105, 65), host.Wnd(), 3));
    ::UpdateWindow(probe.m_hWnd);
    // Creation may have painted any number of times, so the test counts from here.
    const int nPaintsBefore = probe.m_nPaints;

    const CRect part(10, 10, 30, 20);
    probe.InvalidateRect(&part, FALSE);
    ::UpdateWindow(probe.m_hWnd);
    EXPECT_EQ(probe.m_nPaints, nPaintsBefore + 1);
    // Equal only because part lies wholly inside the 100 by 60 client area; rcPaint would
    // otherwise be cut to it.
    EXPECT_EQ(probe.m_rcPainted, part) << "the paint covers what was invalidated";
    EXPECT_FALSE(::GetUpdateRect(probe.m_hWnd, NULL, FALSE)) << "nothing is left to paint again";
    // BeginPaint already validates the window; what only EndPaint does is
    // give the window's context back.
    EXPECT_EQ(probe.m_hWndOfPaintDC, probe.m_hWnd) << "while painting, the context is the window's";
    EXPECT_EQ(::WindowFromDC(probe.m_hPaintDC), nullptr) << "EndPaint released the paint's context";

    // The whole window is invalidated this time, since the pixel at (50, 30) lies outside part and
    // the last paint did not touch it.
    probe.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(WindowPixel(probe.m_hWnd, 50, 30), RGB(200, 30, 60)) << "the window shows what the paint drew";
}

TEST(Window, DerivedMapComesFirstAndTheBaseMapTakesTheRest) {
    CHostWindow host("derived host");
    CDerivedProbe probe;
    ASSERT_TRUE(probe.Create(NULL, "derived", WS_VISIBLE, CRect(0, 0, 50, 50), host.Wnd(), 4));
    probe.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(1, 2));
    probe.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(3, 4));
    probe.SendMessage(WM_COMMAND, MAKEWPARAM(kButtonId, BN_CLICKED), 0);
    // The first message stops at the derived map. The other two have no entry there and are found
    // in CProbeWnd's map.
    EXPECT_EQ(probe.m_log, (Log{"derived rup", "ldown", "button"}));

    CHelpApp app;
    // OnCmdMsg is called directly with an id and a code, so no window is needed; its result says
    // whether an entry took the command.
    EXPECT_TRUE(app.OnCmdMsg(ID_HELP, 0));
    EXPECT_FALSE(app.OnCmdMsg(ID_HELP, BN_SETFOCUS)) << "a command entry takes only code 0";
    EXPECT_FALSE(app.OnCmdMsg(kButtonId, 0));
}

namespace {

// A borrowed wrapper of a made-up handle kind that keeps a list of the
// handles whose wrapper still exists, so that a test sees when the framework
// purges one (the real wrappers give no sign of it).
class CCountedWrapper {
public:
    using Handles = std::set<int>;
    // The set is built on the first call, so it is ready whenever the first wrapper is made.
    static Handles& Live() {
        static Handles s_live;
        return s_live;
    }
    // Taking the handle out of the set is the sign of the purge that the tests look for.
    ~CCountedWrapper() { Live().erase(m_h); }
    void AttachTemporary(int h) {
        m_h = h;
        Live().insert(h);
    }
    // Leaves the set alone: a handle counts as live until its wrapper is destroyed.
    void DetachTemporary() {}

private:
    int m_h = 0;
};

using CCountedWrappers = zlv::CTempMap<CCountedWrapper, int>;

constexpr UINT kOuterId = 2001, kInnerId = 2002;

// Makes a wrapper in a handler, and another in a message that handler sends.
class CNestingProbe : public CWnd {
public:
    CCountedWrapper::Handles m_liveAfterNested;

protected:
    // Wrapper 2 is made before the nested message and must survive its end. The copy is taken
    // while this handler still runs, because the test can only look after the purge.
    void OnOuter() {
        CCountedWrappers::Get(2);
        SendMessage(WM_COMMAND, kInnerId);
        m_liveAfterNested = CCountedWrapper::Live();
    }
    void OnInner() { CCountedWrappers::Get(3); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNestingProbe, CWnd)
    ON_COMMAND(kOuterId, OnOuter)
    ON_COMMAND(kInnerId, OnInner)
END_MESSAGE_MAP()

}  // namespace

TEST(TemporaryWrappers, LiveUntilTheOutermostHandlerReturnsOrTheProgramEnds) {
    CHostWindow host("temporary wrapper host");
    CNestingProbe probe;
    ASSERT_TRUE(probe.Create(NULL, "nesting", WS_VISIBLE, CRect(0, 0, 50, 50), host.Wnd(), 5));
    using Handles = CCountedWrapper::Handles;
    // Made while no handler runs, so no message's end may take it away.
    CCountedWrappers::Get(1);  // outside any message
    ASSERT_EQ(CCountedWrapper::Live(), Handles{1});

    // Handle 1 is there already, the outer handler adds 2 and the nested one adds 3, which gives
    // {1, 2, 3} inside. When the outer handler has returned, 2 and 3 are gone.
    probe.SendMessage(WM_COMMAND, kOuterId);
    EXPECT_EQ(probe.m_liveAfterNested, (Handles{1, 2, 3})) << "the end of a nested message purges nothing";
    EXPECT_EQ(CCountedWrapper::Live(), Handles{1}) << "the outermost handler's end purges what the messages made";

    // The second round shows that wrapper 1 is spared by every later purge, not just by the first.
    probe.SendMessage(WM_COMMAND, kOuterId);
    EXPECT_EQ(CCountedWrapper::Live(), Handles{1}) << "one made outside any message outlives the later messages";
}
