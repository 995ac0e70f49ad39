/*
 * Builds series from small point arrays and checks the count, points, bounds and buffers they end
 * up with, then does the same after copying and assigning them. Most arrays are plain vectors, but
 * two tests take theirs from memory that straddles a no-access page, so that reading some points
 * faults. Expected bounds go through one helper that compares with ==, so tests where a NaN or the
 * sign of zero matters add checks of their own. Where a test goes on to index the points, the
 * count is asserted first, which ends the test before a bad index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Series.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);

std::vector<PlotPoint> Points(const CSeries& s) {
    return std::vector<PlotPoint>(s.m_pPoints, s.m_pPoints + s.m_nCount);
}

// Compares bytes because == would call a NaN different from itself and -0.0 equal to 0.0.
bool SameBits(const PlotPoint& a, const PlotPoint& b) {
    return std::memcmp(&a, &b, sizeof(PlotPoint)) == 0;
}

// A quiet NaN carrying the payload in its low mantissa bits.
float QuietNaN(uint32_t payload) {
    // The mask keeps the payload out of the exponent and the quiet bit: 0x12345 gives 0x7FC12345.
    const uint32_t bits = 0x7FC00000u | (payload & 0x003FFFFFu);
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

void ExpectBounds(const CSeries& s, float minX, float maxX, float minY, float maxY) {
    EXPECT_EQ(s.m_fMinX, minX);
    EXPECT_EQ(s.m_fMaxX, maxX);
    EXPECT_EQ(s.m_fMinY, minY);
    EXPECT_EQ(s.m_fMaxY, maxY);
}

// Three pages: readable, unreadable, readable. Point arrays placed across the
// borders have points that cannot be read in the middle or at the start.
class GuardedPages {
public:
    GuardedPages() {
        SYSTEM_INFO info;
        ::GetSystemInfo(&info);
        // Protection applies to whole pages, so the borders must fall on multiples of the system's
        // page size.
        m_cbPage = info.dwPageSize;
        m_pBase = static_cast<BYTE*>(::VirtualAlloc(NULL, 3 * m_cbPage, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        // VirtualProtect fails without a place to store the old protection, even though the value
        // is not used here.
        DWORD dwOld = 0;
        ::VirtualProtect(m_pBase + m_cbPage, m_cbPage, PAGE_NOACCESS, &dwOld);
    }
    // MEM_RELEASE takes a size of 0 and gives back the whole reservation, guard page included.
    ~GuardedPages() { ::VirtualFree(m_pBase, 0, MEM_RELEASE); }
    // A copy would release the same pages a second time.
    GuardedPages(const GuardedPages&) = delete;
    GuardedPages& operator=(const GuardedPages&) = delete;

    // An array whose first nReadable points lie in the first page and the rest in the guard page.
    PlotPoint* EndingInGuard(const std::vector<PlotPoint>& readable) {
        // Counts back from the border, so the last readable point ends exactly where the guard
        // page begins. The points must fit in one page.
        PlotPoint* p = reinterpret_cast<PlotPoint*>(m_pBase + m_cbPage) - readable.size();
        std::copy(readable.begin(), readable.end(), p);
        return p;
    }
    // An array whose point 0 lies in the guard page and the rest in the last page.
    PlotPoint* StartingInGuard(const std::vector<PlotPoint>& afterFirst) {
        PlotPoint* p = reinterpret_cast<PlotPoint*>(m_pBase + 2 * m_cbPage) - 1;
        // Writing starts at p + 1, since storing to point 0 would itself fault.
        std::copy(afterFirst.begin(), afterFirst.end(), p + 1);
        return p;
    }

private:
    DWORD m_cbPage = 0;
    BYTE* m_pBase = NULL;
};

}  // namespace

TEST(Series, WithoutPointsHoldsNoBuffersAndZeroBounds) {
    // The pointer is valid and only the count is zero, so bounds of 4 and 5 would show that the
    // point had been read.
    const PlotPoint one = {4.0f, 5.0f};
    const CSeries s(NULL, kRed, 1, &one, 0);
    EXPECT_STREQ(s.m_strName, "");
    EXPECT_EQ(s.m_nCount, 0u);
    EXPECT_EQ(s.m_pPoints, nullptr);
    EXPECT_EQ(s.m_pPixels, nullptr);
    EXPECT_TRUE(s.m_bDirty);
    EXPECT_EQ(s.m_nStyle, 1);
    EXPECT_EQ(s.m_crColour, kRed);
    ExpectBounds(s, 0, 0, 0, 0);
}

TEST(Series, CopiesThePointsBitForBitAndTakesTheirBounds) {
    const float payloadNaN = QuietNaN(0x12345);
    std::vector<PlotPoint> src = {{3.0f, -1.0f}, {1.0f, 4.0f}, {2.0f, 2.0f}, {-0.0f, 2.0f}, {payloadNaN, 5.0f}};
    CSeries s("curve", kRed, 0, src.data(), 5);
    ASSERT_EQ(s.m_nCount, 5u);
    EXPECT_STREQ(s.m_strName, "curve");
    // -0.0 is below 1 and becomes X min, sign and all; no comparison with a
    // NaN holds, so its x leaves both X bounds alone while its y counts.
    ExpectBounds(s, -0.0f, 3, -1, 5);
    // The bounds check above passes for either zero, as -0.0f == 0.0f; only the sign bit tells
    // them apart.
    EXPECT_TRUE(std::signbit(s.m_fMinX));
    for (UINT i = 0; i < 5; ++i)
        EXPECT_TRUE(SameBits(s.m_pPoints[i], src[i])) << i;
    EXPECT_NE(s.m_pPixels, nullptr);
    src[0] = {99.0f, 99.0f};
    EXPECT_EQ(s.m_pPoints[0].x, 3.0f) << "the series holds its own copy";
}

TEST(Series, ANaNFirstPointSeedsBoundsThatNoOtherPointReplaces) {
    // X starts as NaN, and neither -7 nor 9 compares below or above it. Y starts at 1, passes over
    // the NaN and ends at 1 to 3.
    const std::vector<PlotPoint> src = {{QuietNaN(1), 1.0f}, {-7.0f, QuietNaN(2)}, {9.0f, 3.0f}};
    const CSeries s("nan", kRed, 0, src.data(), 3);
    EXPECT_TRUE(std::isnan(s.m_fMinX));
    EXPECT_TRUE(std::isnan(s.m_fMaxX));
    EXPECT_EQ(s.m_fMinY, 1.0f);
    EXPECT_EQ(s.m_fMaxY, 3.0f);
}

TEST(Series, AnUnreadablePointIsSkippedAndLeftZero) {
    GuardedPages pages;
    const PlotPoint* p = pages.EndingInGuard({{1.0f, 6.0f}, {2.0f, 3.0f}, {3.0f, 5.0f}});
    const CSeries s("guarded", kRed, 0, p, 5);
    ASSERT_EQ(s.m_nCount, 5u);
    EXPECT_EQ(s.m_pPoints[2].x, 3.0f);
    for (UINT i = 3; i < 5; ++i) {
        EXPECT_EQ(s.m_pPoints[i].x, 0.0f) << i;
        EXPECT_EQ(s.m_pPoints[i].y, 0.0f) << i;
    }
    // The zeros left in points 3 and 4 stay out of the bounds; counted, they would pull both
    // minimums down to 0.
    ExpectBounds(s, 1, 3, 3, 6);
}

TEST(Series, AnUnreadableFirstPointSeedsTheBoundsFromTheOrigin) {
    GuardedPages pages;
    const PlotPoint* p = pages.StartingInGuard({{5.0f, 7.0f}, {9.0f, 8.0f}});
    const CSeries s("guarded", kRed, 0, p, 3);
    ASSERT_EQ(s.m_nCount, 3u);
    // The minimums are 0 although the readable points start at x 5 and y 7: the zeroed first point
    // seeds the bounds, and the later ones only raise the maximums.
    ExpectBounds(s, 0, 9, 0, 8);
    EXPECT_EQ(s.m_pPoints[0].x, 0.0f);
    EXPECT_EQ(s.m_pPoints[1].x, 5.0f);
    EXPECT_EQ(s.m_pPoints[2].y, 8.0f);
}

TEST(Series, ACopyOwnsItsPointsAndIsDirty) {
    const std::vector<PlotPoint> src = {{0.0f, 2.0f}, {1.0f, -3.0f}};
    auto original = std::make_unique<CSeries>("a", kRed, 1, src.data(), 2);
    original->m_bDirty = false;
    original->m_rcLegendEntry = {1, 2, 3, 4};
    // A mark in the original's pixel buffer, which would show up in the copy if the pixels were
    // copied too.
    original->m_pPixels[1] = POINT{7, 7};
    const CSeries copy(*original);
    EXPECT_EQ(copy.m_pPixels[1].x, 0) << "the pixel cache is not copied";
    EXPECT_NE(copy.m_pPoints, original->m_pPoints);
    EXPECT_NE(copy.m_pPixels, original->m_pPixels);
    EXPECT_TRUE(copy.m_bDirty);
    EXPECT_EQ(copy.m_rcLegendEntry.right, 3);
    // Destroys the original first, so the checks below read points that the copy must own itself.
    original.reset();
    ASSERT_EQ(copy.m_nCount, 2u);
    EXPECT_EQ(copy.m_pPoints[1].y, -3.0f);
    EXPECT_STREQ(copy.m_strName, "a");
    ExpectBounds(copy, 0, 1, -3, 2);
}

TEST(Series, AssignmentReplacesTheContents) {
    const std::vector<PlotPoint> src = {{2.0f, 2.0f}, {7.0f, 1.0f}, {4.0f, 9.0f}};
    CSeries target("target", kRed, 0, src.data(), 3);
    // Takes the last two points, so the target shrinks from three to two and its old X min of 2
    // must give way to 4.
    const CSeries other("other", RGB(0, 0, 255), 1, src.data() + 1, 2);
    target = other;
    EXPECT_STREQ(target.m_strName, "other");
    EXPECT_EQ(target.m_crColour, RGB(0, 0, 255));
    ASSERT_EQ(target.m_nCount, 2u);
    EXPECT_NE(target.m_pPoints, other.m_pPoints);
    EXPECT_EQ(target.m_pPoints[0].x, 7.0f);
    ExpectBounds(target, 4, 7, 1, 9);

    // Assigning an empty series must also drop the buffers the target already holds.
    const CSeries empty("empty", kRed, 0, NULL, 0);
    target = empty;
    EXPECT_EQ(target.m_nCount, 0u);
    EXPECT_EQ(target.m_pPoints, nullptr);
    EXPECT_EQ(target.m_pPixels, nullptr);
    ExpectBounds(target, 0, 0, 0, 0);
}

// The screen's path is cut from one pixel cache, which neither copies.
TEST(Series, NeitherACopyNorAnAssignmentTakesAPath) {
    const std::vector<PlotPoint> src = {{0.0f, 2.0f}, {1.0f, 8.0f}, {2.0f, 3.0f}};
    CSeries withPath("path", kRed, 0, src.data(), 3);
    withPath.UpdatePath(RECT{0, 0, 100, 100});
    // Makes sure there is a path to lose; otherwise the null checks below would prove nothing.
    ASSERT_NE(withPath.m_pPath, nullptr);
    const CSeries copy(withPath);
    EXPECT_EQ(copy.m_pPath, nullptr);
    EXPECT_EQ(copy.m_nPathCount, 0u);
    CSeries target("target", kRed, 0, src.data(), 3);
    target.UpdatePath(RECT{0, 0, 100, 100});
    target = CSeries("empty", kRed, 0, NULL, 0);
    EXPECT_EQ(target.m_pPath, nullptr) << "the empty series would draw the path of the one it replaced";
    EXPECT_EQ(target.m_nPathCount, 0u);
}

TEST(Series, AssignmentToItselfKeepsThePoints) {
    const std::vector<PlotPoint> src = {{2.0f, 2.0f}, {7.0f, 1.0f}};
    CSeries s("self", kRed, 0, src.data(), 2);
    CSeries& alias = s;
    // An assignment that freed its own buffers before copying would read freed points here.
    s = alias;
    ASSERT_EQ(s.m_nCount, 2u);
    EXPECT_EQ(Points(s)[1].x, 7.0f);
    ExpectBounds(s, 2, 7, 1, 2);
}
