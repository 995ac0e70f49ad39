/*
 * Checks that waits nest on one CWinApp, whether begun by call or by scope: the cursor in place
 * before the first begin, here a cross, returns with the last end. The system cursors are shared,
 * so their handles can be compared with GetCursor's directly and need no release.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Framework.h"

namespace {

HCURSOR Wait() { return ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_WAIT)); }
HCURSOR Cross() { return ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_CROSS)); }

}  // namespace

TEST(WaitCursor, NestsAndGivesBackTheCursorOfBeforeTheFirst) {
    CWinApp app("wait cursor probe");
    ::SetCursor(Cross());

    app.BeginWaitCursor();
    EXPECT_EQ(::GetCursor(), Wait());
    app.BeginWaitCursor();
    app.EndWaitCursor();
    EXPECT_EQ(::GetCursor(), Wait()) << "the outer wait still holds";
    app.EndWaitCursor();
    EXPECT_EQ(::GetCursor(), Cross());

    app.EndWaitCursor();
    EXPECT_EQ(::GetCursor(), Cross()) << "an unbalanced end changes nothing";
    app.BeginWaitCursor();
    EXPECT_EQ(::GetCursor(), Wait()) << "and does not leave a debt for the next begin";
    app.EndWaitCursor();
    EXPECT_EQ(::GetCursor(), Cross());
}

TEST(WaitCursor, ScopedFormEndsOnEveryWayOut) {
    CWinApp app("wait cursor probe");
    ::SetCursor(Cross());
    try {
        CWaitCursor outer;
        // Two waits are open from here and three with inner; one is left at the throw, so only
        // outer's destructor can bring the cross back.
        app.BeginWaitCursor();  // a handler's own, as a reload inside a drop
        {
            CWaitCursor inner;
            EXPECT_EQ(::GetCursor(), Wait());
        }
        app.EndWaitCursor();
        EXPECT_EQ(::GetCursor(), Wait());
        throw std::runtime_error("leaving early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(::GetCursor(), Cross());
}
