/*
 * These tests fix the edge and sign rules of the geometry types: which points a rectangle holds,
 * how its sides move, and how a point is read from a message parameter.
 */
#include "Point.h"
#include "Rect.h"
#include "Size.h"

#include <gtest/gtest.h>

TEST(CRect, PtInRectHoldsLeftAndTopEdgesButNotRightAndBottom) {
    const CRect rect(10, 20, 30, 40);
    struct Case {
        CPoint point;
        BOOL bInside;
    } const cases[] = {
        {CPoint(10, 20), TRUE},  {CPoint(29, 39), TRUE},  {CPoint(30, 25), FALSE}, {CPoint(15, 40), FALSE},
        {CPoint(9, 25), FALSE},  {CPoint(15, 19), FALSE}, {CPoint(30, 40), FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.PtInRect(c.point), c.bInside) << c.point.x << "," << c.point.y;
    }
    EXPECT_FALSE(CRect().PtInRect(CPoint(0, 0))) << "an empty rectangle holds no point";
    EXPECT_FALSE(CRect(5, 5, 4, 9).PtInRect(CPoint(4, 6))) << "nor does an inverted one";
}

TEST(CRect, DeflateInflateAndOffsetMoveTheSides) {
    CRect rect(10, 20, 30, 40);
    // Each side moves inwards: 10+2, 20+3, 30-2 and 40-3, so the width shrinks by 4 and the height
    // by 6.
    rect.DeflateRect(2, 3);
    EXPECT_EQ(rect, CRect(12, 23, 28, 37));
    rect.InflateRect(4, 1);
    EXPECT_EQ(rect, CRect(8, 22, 32, 38));
    rect.OffsetRect(-8, 2);
    EXPECT_EQ(rect, CRect(0, 24, 24, 40));
    EXPECT_EQ(rect.Width(), 24);
    EXPECT_EQ(rect.Height(), 16);
}

TEST(CPoint, MouseMessagePositionsKeepTheirSign) {
    // MAKELPARAM keeps 16 bits of each value, so -5 is stored as 0xFFFB and would read as 65531
    // without sign extension.
    EXPECT_EQ(CPoint::FromLParam(MAKELPARAM(-5, 7)), CPoint(-5, 7));
    EXPECT_EQ(CPoint::FromLParam(MAKELPARAM(1200, -1)), CPoint(1200, -1));
}
