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
