/*
 * Checks the drawing wrappers by the pixels they leave on a CCanvas, which starts out white. The
 * tests draw in a few pure colours and count them inside and outside the expected area, so both
 * missing and stray pixels show up. Rectangles are half-open throughout: left and top belong to
 * them, right and bottom do not. Pens, fonts and bitmaps are selected back out before the objects
 * that own them go out of scope.
 */
#include <gtest/gtest.h>

#include "Canvas.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

CFont* StockGuiFont() { return CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))); }

// Matches what Count visits, so a completely filled rectangle gives the same number from both.
int Area(const RECT& rect) { return (rect.right - rect.left) * (rect.bottom - rect.top); }

}  // namespace

TEST(Drawing, TextCellIsFilledWithTheBackgroundColourWhereTheAlignmentPutsIt) {
    struct Case {
        UINT nAlign;
        const char* pszName;
    } const cases[] = {{TA_BOTTOM | TA_LEFT, "left"}, {TA_BOTTOM | TA_CENTER, "centre"}, {TA_BOTTOM | TA_RIGHT, "right"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CCanvas canvas(200, 60);
        CDC& dc = canvas.DC();
        CFont* pOldFont = dc.SelectObject(StockGuiFont());
        dc.SetBkColor(kBlue);
        dc.SetTextAlign(c.nAlign);
        const CString text("W 9 W");
        const CSize size = dc.GetTextExtent(text);
        ASSERT_GT(size.cx, 0);
        const int x = 100, y = 40;
        const UINT nHorizontal = c.nAlign & TA_CENTER;  // TA_CENTER holds the TA_RIGHT bit
        // The reference point is the cell's left edge, middle or right edge. For a text 40 wide at
        // x = 100 the cell starts at 100, 80 or 60.
        const int left = nHorizontal == TA_CENTER ? x - size.cx / 2 : nHorizontal == TA_RIGHT ? x - size.cx : x;
        ASSERT_TRUE(dc.TextOut(x, y, text));
        dc.SelectObject(pOldFont);

        const CRect cell(left, y - size.cy, left + size.cx, y);
        // A centred cell may fall half a pixel either way.
        const int nSlack = nHorizontal == TA_CENTER ? 1 : 0;
        CRect inner(cell);
        // Drops the outer columns of a centred cell, which rounding may leave uncovered; the
        // widened rectangle below takes in a column that rounding may add.
        inner.DeflateRect(nSlack, 0);
        EXPECT_EQ(canvas.Count(inner, kWhite), 0) << "no pixel of the cell keeps the old colour";
        EXPECT_GT(canvas.Count(inner, kBlue), Area(inner) / 2) << "the cell is the background colour";
        EXPECT_LT(canvas.Count(inner, kBlue), Area(inner)) << "with the glyphs drawn on it";
        CRect withSlack(cell);
        withSlack.InflateRect(nSlack, 0);
        // Equal counts mean that every blue pixel of the canvas lies within the cell.
        EXPECT_EQ(canvas.Count(CRect(0, 0, 200, 60), kBlue), canvas.Count(withSlack, kBlue))
            << "nothing of the colour lies outside the cell";
        EXPECT_EQ(canvas.Pixel(cell.left + size.cx / 2, y + 1), kWhite) << "the bottom is at y, exclusive";
    }
}

TEST(Drawing, FillSolidRectLeavesTheBackgroundColourSetToTheFill) {
    CCanvas canvas(100, 60);
    CDC& dc = canvas.DC();
    dc.SetBkColor(kBlue);
    const CRect rect(10, 10, 30, 20);
    dc.FillSolidRect(&rect, kRed);
    EXPECT_EQ(dc.GetBkColor(), kRed);
    EXPECT_EQ(canvas.Count(rect, kRed), Area(rect));
    EXPECT_EQ(canvas.Pixel(30, 15), kWhite) << "right edge outside";
    EXPECT_EQ(canvas.Pixel(20, 20), kWhite) << "bottom edge outside";

    // The next text cell stands on the fill's colour.
    CFont* pOldFont = dc.SelectObject(StockGuiFont());
    dc.SetTextAlign(TA_TOP | TA_LEFT);
    // A space has no glyph pixels, so the cell shows the background colour alone.
    dc.TextOut(50, 30, CString(" "));
    dc.SelectObject(pOldFont);
    EXPECT_EQ(canvas.Pixel(50, 30), kRed);
}

TEST(Drawing, RestoreDCUndoesANarrowedClipAndBringsBackTheSelectedObjects) {
    CCanvas canvas(100, 60);
    CDC& dc = canvas.DC();
    CPen pen(PS_SOLID, 1, kRed);
    CPen* pOldPen = dc.SelectObject(&pen);

    ASSERT_NE(dc.SaveDC(), 0);
    const CRect clip(10, 10, 20, 20);
    dc.IntersectClipRect(&clip);
    CPen other(PS_SOLID, 1, kGreen);
    dc.SelectObject(&other);
    // Asks for the whole canvas, so anything short of that is the clip's doing: 10 by 10 gives 100
    // green pixels.
    dc.FillSolidRect(0, 0, 100, 60, kGreen);
    EXPECT_EQ(canvas.Count(CRect(0, 0, 100, 60), kGreen), Area(clip)) << "only the clip rectangle is painted";
    EXPECT_EQ(canvas.Pixel(10, 10), kGreen);
    EXPECT_EQ(canvas.Pixel(19, 19), kGreen);
    EXPECT_EQ(canvas.Pixel(20, 19), kWhite) << "the clip's right edge is outside";
    EXPECT_EQ(canvas.Pixel(19, 20), kWhite) << "and so is its bottom edge";

    // -1 stands for the most recent save. Restoring also takes the green pen out of the context
    // before it is destroyed.
    ASSERT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(::GetCurrentObject(dc.m_hDC, OBJ_PEN), pen.m_hObject) << "the pen of before the save";
    dc.FillSolidRect(0, 0, 100, 60, kBlue);
    EXPECT_EQ(canvas.Count(CRect(0, 0, 100, 60), kBlue), 100 * 60) << "the whole surface is drawable again";
    dc.SelectObject(pOldPen);
}

TEST(Drawing, LineToDrawsUpToButNotIncludingTheEndPoint) {
    CCanvas canvas(40, 40);
    CDC& dc = canvas.DC();
    CPen pen(PS_SOLID, 1, kBlack);
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.MoveTo(5, 5);
    ASSERT_TRUE(dc.LineTo(15, 5));
    // Columns 5 to 14 of row 5, ten pixels in all.
    EXPECT_EQ(canvas.Count(CRect(5, 5, 15, 6), kBlack), 10);
    EXPECT_EQ(canvas.Pixel(15, 5), kWhite) << "the end point is left out";
    EXPECT_EQ(canvas.Pixel(4, 5), kWhite);

    // The end point becomes the current position: the next line starts on it.
    dc.LineTo(15, 10);
    EXPECT_EQ(canvas.Pixel(15, 5), kBlack);
    EXPECT_EQ(canvas.Pixel(15, 10), kWhite);
    // MoveTo gives back the position it leaves: the last line's end point.
    EXPECT_EQ(dc.MoveTo(30, 30), CPoint(15, 10));
    dc.SelectObject(pOldPen);
}

TEST(Drawing, PolylineJoinsItsPointsAndDrawsNothingForFewerThanTwo) {
    CCanvas canvas(40, 40);
    CDC& dc = canvas.DC();
    CPen pen(PS_SOLID, 1, kBlack);
    CPen* pOldPen = dc.SelectObject(&pen);
    const POINT one[] = {{10, 10}};
    EXPECT_FALSE(dc.Polyline(one, 1));
    EXPECT_FALSE(dc.Polyline(one, 0));
    // Neither rejected call may leave a mark, so all 1600 pixels are still white.
    EXPECT_EQ(canvas.Count(CRect(0, 0, 40, 40), kWhite), 40 * 40);

    const POINT corner[] = {{10, 10}, {20, 10}, {20, 20}};
    EXPECT_TRUE(dc.Polyline(corner, 3));
    // The first leg covers x 10 to 19 on row 10, and the second y 10 to 19 in column 20. The
    // corner is counted once and (20, 20) stays white.
    EXPECT_EQ(canvas.Count(CRect(10, 10, 21, 21), kBlack), 20) << "ten pixels along each leg, end point left out";
    dc.SelectObject(pOldPen);
}

TEST(Drawing, DottedPenFillsItsGapsWithTheBackgroundColour) {
    CCanvas canvas(60, 10);
    CDC& dc = canvas.DC();
    CPen pen(PS_DOT, 1, kBlack);
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.SetBkColor(kGreen);
    dc.MoveTo(0, 5);
    dc.LineTo(60, 5);
    dc.SelectObject(pOldPen);
    const CRect line(0, 5, 60, 6);
    // The dash lengths are left open: both colours must appear more than ten times, and together
    // they must account for all 60 pixels.
    EXPECT_GT(canvas.Count(line, kBlack), 10);
    EXPECT_GT(canvas.Count(line, kGreen), 10);
    EXPECT_EQ(canvas.Count(line, kBlack) + canvas.Count(line, kGreen), 60);
}

TEST(Drawing, DrawEdgeDrawsInsideTheRectangle) {
    struct Case {
        UINT nEdge;
        int nWidth;
    } const cases[] = {{EDGE_SUNKEN, 2}, {BDR_RAISEDOUTER, 1}, {BDR_SUNKENINNER, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nEdge);
        CCanvas canvas(50, 50);
        CDC& dc = canvas.DC();
        dc.FillSolidRect(0, 0, 50, 50, kGreen);
        CRect rect(10, 10, 40, 40);
        dc.FillSolidRect(&rect, kBlue);
        ASSERT_TRUE(dc.DrawEdge(&rect, c.nEdge, BF_RECT));
        // Built from the numbers again, since DrawEdge was handed a modifiable rectangle.
        CRect inner(10, 10, 40, 40);
        inner.DeflateRect(c.nWidth, c.nWidth);
        EXPECT_EQ(canvas.Count(inner, kBlue), Area(inner)) << "the inside is untouched";
        const CRect frame(10, 10, 40, 40);
        EXPECT_EQ(canvas.Count(frame, kBlue), Area(inner)) << "the border covers exactly its width";
        // For the two-pixel edge the inside is 26 by 26, or 676 pixels. The frame takes 900 of the
        // 2500 in every case, which leaves 1600 green.
        EXPECT_EQ(canvas.Count(CRect(0, 0, 50, 50), kGreen), 50 * 50 - Area(frame)) << "nothing outside";
    }
}

TEST(Drawing, MemoryContextWithAShiftedOriginCopiesToTheSamePlaceByBitBlt) {
    // The off-screen buffer of one area of a target: logical coordinates
    // agree on both, the buffer's device pixels start at the area's corner.
    CCanvas target(100, 80);
    const CRect area(20, 30, 60, 50);
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&target.DC()));
    CRect device(area);
    // A bitmap is measured in device pixels, so the logical area is converted before its size is
    // used.
    target.DC().LPtoDP(&device);
    CBitmap buffer;
    // Made compatible with the target, not with mem: a new memory context holds a monochrome
    // bitmap, and a buffer matched to it would lose the colours.
    ASSERT_TRUE(buffer.CreateCompatibleBitmap(&target.DC(), device.Width(), device.Height()));
    CBitmap* pOld = mem.SelectObject(&buffer);
    ASSERT_NE(pOld, nullptr);
    mem.SetMapMode(target.DC().GetMapMode());
    mem.SetWindowExt(target.DC().GetWindowExt());
    mem.SetViewportExt(target.DC().GetViewportExt());
    // Maps logical (20, 30) to the buffer's pixel (0, 0), so drawing code can use the target's
    // coordinates unchanged.
    mem.SetWindowOrg(area.left, area.top);

    CPoint corner(area.left, area.top);
    mem.LPtoDP(&corner);
    EXPECT_EQ(corner, CPoint(0, 0));
    CPoint back(0, 0);
    mem.DPtoLP(&back);
    EXPECT_EQ(back, area.TopLeft());
    // A rectangle converts both its corners.
    CRect onBuffer(area);
    mem.LPtoDP(&onBuffer);
    EXPECT_EQ(onBuffer, CRect(0, 0, area.Width(), area.Height()));
    mem.DPtoLP(&onBuffer);
    EXPECT_EQ(onBuffer, area);

    mem.FillSolidRect(&area, kGreen);
    mem.FillSolidRect(area.left + 5, area.top + 5, 10, 10, kRed);
    // Source and destination take the same logical corner; the shifted origin turns the source's
    // into the buffer's first pixel.
    ASSERT_TRUE(target.DC().BitBlt(area.left, area.top, area.Width(), area.Height(), &mem, area.left, area.top,
                                   SRCCOPY));
    // The buffer is destroyed before mem, and a bitmap still selected could not be deleted.
    mem.SelectObject(pOld);

    // The area has 40 by 20 = 800 pixels: 100 red ones from the small square and 700 green ones
    // around it.
    EXPECT_EQ(target.Count(area, kGreen) + target.Count(area, kRed), Area(area));
    EXPECT_EQ(target.Count(CRect(25, 35, 35, 45), kRed), 100);
    EXPECT_EQ(target.Count(CRect(0, 0, 100, 80), kWhite), 100 * 80 - Area(area));
}
