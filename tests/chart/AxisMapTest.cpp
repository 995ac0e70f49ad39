#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AxisMap.h"

TEST(AxisMap, MapsDataValuesByTruncationTowardZero) {
    // X 0 to 256 onto 1000 pixels, Y 0 to 10 onto 400.
    const CAxisMap x(0.0f, 256.0f, 1000);
    EXPECT_EQ(x.Offset(128.0f), 500.0);
    EXPECT_EQ(x.Offset(255.0f), 996.0) << "996.09 truncated";
    EXPECT_EQ(x.Offset(-0.1f), 0.0) << "a fraction of a pixel left of the min edge stays on it";
    EXPECT_EQ(x.Offset(-0.3f), -1.0) << "-1.17 truncated toward zero";
    const CAxisMap y(0.0f, 10.0f, 400);
    EXPECT_EQ(y.Offset(2.5f), 100.0);
    EXPECT_EQ(y.Offset(0.0f), 0.0);
    EXPECT_EQ(CAxisMap(10.0f, 0.0f, 400).Offset(2.5f), 300.0) << "an inverted range mirrors";
}

// Offsets whose fraction is one half or more, and values where a scale
// worked out in 32 bits would land on the next pixel or the one before.
TEST(AxisMap, TruncatesLargeFractionsAndScalesInDoublePrecision) {
    const struct {
        float fMin, fMax;
        int nPixels;
        float fValue;
        double dOffset;
        const char* pszWhy;
    } cases[] = {
        {0.0f, 10.0f, 29, 1.0f, 2.0, "2.9 truncated"},
        {0.0f, 10.0f, 29, -1.0f, -2.0, "-2.9 truncated toward zero"},
        // 0.9 as a float lies below 0.9: 299.99999; a 32-bit scale gives 300.
        {0.0f, 3.0f, 1000, 0.9f, 299.0, "just below a pixel"},
        // Exactly 250; a 32-bit scale, a hair below 400 / 6, gives 249.99999.
        {0.0f, 6.0f, 400, 3.75f, 250.0, "on a pixel"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CAxisMap(c.fMin, c.fMax, c.nPixels).Offset(c.fValue), c.dOffset)
            << c.pszWhy << ": " << c.fValue << " in " << c.fMin << " to " << c.fMax << " on " << c.nPixels;
    }
}

TEST(AxisMap, DegenerateRangesAndValuesMapOntoTheMinEdge) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(CAxisMap(5.0f, 5.0f, 400).Offset(7.0f), 0.0) << "zero width";
    EXPECT_EQ(CAxisMap(-inf, 5.0f, 400).Offset(1.0f), 0.0) << "infinite width";
    EXPECT_EQ(CAxisMap(inf, inf, 400).Offset(1.0f), 0.0) << "width not a number";
    EXPECT_EQ(CAxisMap(0.0f, 10.0f, 400).Offset(nan), 0.0) << "value not a number";
}

TEST(AxisMap, OffsetsOfARangeZoomedFarInStayDrawable) {
    const CAxisMap x(0.0f, 1e-30f, 1000);
    EXPECT_EQ(x.Offset(255.0f), 134217728.0);
    EXPECT_EQ(x.Offset(-255.0f), -134217728.0);
    EXPECT_EQ(CAxisMap(0.0f, 1.0f, 1000).Offset(std::numeric_limits<float>::infinity()), 134217728.0);
}

TEST(AxisMap, PixelsAreClampedBeforeConversion) {
    EXPECT_EQ(ClampToPixel(1e300), 134217728);
    EXPECT_EQ(ClampToPixel(-1e300), -134217728);
    EXPECT_EQ(ClampToPixel(std::nan("")), 0);
    EXPECT_EQ(ClampToPixel(-2.9), -2);
}
