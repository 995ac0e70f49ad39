/*
 * Checks that the buffer collects drawing in the target's coordinates and copies it over on
 * destruction, limited to its own area.
 */
#include <gtest/gtest.h>

#include "ChartCanvas.h"
#include "MemDC.h"

namespace {

constexpr COLORREF kTargetBack = RGB(9, 99, 199);
constexpr COLORREF kRed = RGB(220, 20, 20);

}  // namespace

TEST(MemDC, TheTargetSeesThePictureOnlyWhenTheBufferIsDestroyed) {
    CCanvas target(100, 100);
    target.DC().SetBkColor(kTargetBack);
    {
        // The inner block sets the buffer's lifetime: its closing brace triggers the copy that the
        // later checks rely on.
        CMemDC buffer(&target.DC(), CRect(20, 30, 70, 80));
        // The buffer uses the target's logical coordinates.
        buffer.FillSolidRect(40, 50, 10, 10, kRed);
        EXPECT_EQ(target.Pixel(45, 55), kWhite) << "nothing reaches the target while drawing";
    }
    EXPECT_EQ(target.Count(RECT{40, 50, 50, 60}, kRed), 100);
    // The area is 50 by 50, so 2500 pixels less the square's 100 remain.
    EXPECT_EQ(target.Count(RECT{20, 30, 70, 80}, kTargetBack), 50 * 50 - 100)
        << "the rest of the area starts in the target's background colour";
    EXPECT_EQ(target.Pixel(19, 45), kWhite) << "outside the area the target is left alone";
    EXPECT_EQ(target.Pixel(45, 80), kWhite);
}

TEST(MemDC, DrawingOutsideTheAreaIsDropped) {
    CCanvas target(100, 100);
    {
        CMemDC buffer(&target.DC(), CRect(20, 20, 40, 40));
        buffer.FillSolidRect(0, 0, 100, 100, kRed);
    }
    // Counting over the whole target also proves that no red got outside the 20 by 20 area.
    EXPECT_EQ(target.Count(RECT{0, 0, 100, 100}, kRed), 20 * 20);
}
