/*
 * These tests follow raw GDI handles through the wrappers CPen, CFont and CDC to see who deletes
 * them and when. A handle is copied into a plain variable first, so it can still be asked about
 * after its wrapper is gone. Ownership passes on by move, Attach and Detach, while SelectObject
 * gives back a wrapper that owns nothing.
 */
#include <gtest/gtest.h>

#include <utility>

#include "Canvas.h"

namespace {

// GetObjectType gives 0 for a handle that names no live object, so a deleted pen can be probed
// without being used.
bool Exists(HGDIOBJ h) { return ::GetObjectType(h) != 0; }

}  // namespace

TEST(GdiObject, OwnerDeletesItsObjectAndAMoveHandsOwnershipOn) {
    HGDIOBJ hPen = NULL;
    {
        CPen first(PS_SOLID, 1, RGB(1, 2, 3));
        hPen = first.m_hObject;
        ASSERT_TRUE(Exists(hPen));
        CPen second(std::move(first));
        EXPECT_EQ(first.m_hObject, nullptr);
        EXPECT_EQ(second.m_hObject, hPen);
        CPen third;
        // The handle has now passed through three wrappers; only third still holds it when the
        // block ends.
        third = std::move(second);
        EXPECT_TRUE(Exists(hPen)) << "moving deletes nothing";
    }
    EXPECT_FALSE(Exists(hPen)) << "the last owner deleted it";

    CFont font;
    // The stock font fills in a valid description, so only the angle differs: 900 tenths of a
    // degree is 90 degrees.
    LOGFONTA lf = {};
    ASSERT_NE(CGdiObject::FromHandle(::GetStockObject(DEFAULT_GUI_FONT))->GetObject(sizeof(lf), &lf), 0);
    lf.lfEscapement = 900;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    HGDIOBJ hFirst = font.m_hObject;
    EXPECT_FALSE(font.CreateFontIndirect(&lf)) << "an owner holds one object";
    EXPECT_EQ(font.m_hObject, hFirst);
}

TEST(GdiObject, SelectObjectReturnsABorrowedWrapperOfThePreviousObject) {
    CCanvas canvas(10, 10);
    CDC& dc = canvas.DC();
    HGDIOBJ hDefaultPen = ::GetCurrentObject(dc.m_hDC, OBJ_PEN);
    CPen first(PS_SOLID, 1, RGB(255, 0, 0));
    CPen second(PS_DOT, 1, RGB(0, 0, 0));

    CPen* pDefault = dc.SelectObject(&first);
    ASSERT_NE(pDefault, nullptr);
    EXPECT_EQ(pDefault->m_hObject, hDefaultPen);
    CPen* pFirst = dc.SelectObject(&second);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->m_hObject, first.m_hObject);
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(NULL)), nullptr) << "selecting nothing changes nothing";
    EXPECT_EQ(::GetCurrentObject(dc.m_hDC, OBJ_PEN), second.m_hObject);

    // The default pen goes back in before first and second are destroyed, since GDI does not
    // delete a pen that is still selected into a context.
    dc.SelectObject(pDefault);
    EXPECT_EQ(::GetCurrentObject(dc.m_hDC, OBJ_PEN), hDefaultPen);
    EXPECT_EQ(CPen::FromHandle(static_cast<HPEN>(hDefaultPen)), pDefault) << "one wrapper per handle";
    EXPECT_TRUE(Exists(hDefaultPen)) << "a borrowed wrapper deletes nothing";
}

TEST(GdiObject, DetachedContextSurvivesItsWrapper) {
    HDC hDC = NULL;
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
        hDC = dc.Detach();
        EXPECT_EQ(dc.m_hDC, nullptr);
        EXPECT_EQ(dc.m_hAttribDC, nullptr);
    }
    EXPECT_EQ(::GetObjectType(hDC), static_cast<DWORD>(OBJ_MEMDC));
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(hDC));
    }
    EXPECT_EQ(::GetObjectType(hDC), 0u) << "an attached context is deleted with its wrapper";
}
