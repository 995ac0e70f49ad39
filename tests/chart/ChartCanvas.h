#pragma once
#include <vector>

#include "Canvas.h"
#include "Plotter.h"

// The chart with its drawing routines open to the tests, which draw it into a
// memory bitmap and read the pixels back.
class CDrawingPlotter : public CPlotter {
public:
    using CPlotter::DrawFrame;
    using CPlotter::DrawLegend;
    using CPlotter::DrawLockIcons;
    using CPlotter::DrawPlot;
    using CPlotter::DrawSeries;
    using CPlotter::OnMouseMove;
    using CPlotter::PaintClient;

    // Appends a series built from the points, as the chart's own list holds it.
    void Add(LPCTSTR name, COLORREF colour, int style, const std::vector<PlotPoint>& points);
};

// The client area as the printed page draws its curves, through every cached
// point, with the screen's decorations: the picture that the chart's own
// screen paint (PaintClient) must match pixel for pixel.
void DrawEveryPoint(CDrawingPlotter& chart, CDC& dc, const RECT& rcClient, int nFontHeight);

// Gives the chart a copy of another chart's series and of everything its
// drawing reads: settings, ranges, the current series and point, the hover
// and gesture state. The copies hold the same pixel caches, stale or not, as
// the screen must show them; a cache still to be mapped is mapped at the
// copy's next drawing.
void CopyChartState(const CPlotter& from, CPlotter& to);

// The pixels in which a chart's window, once its pending paints are done,
// differs from a copy of the chart in the same state drawn from every cached
// point in the screen's font, the caption height.
int WindowDifferingFromEveryPoint(const CPlotter& chart);

// Curves of the shapes the analyser draws, the same for the same seed: the
// -ln p heights of 65536 words where most words never occur, so the curve
// drops to 0 between isolated peaks; and uniform noise between 0 and fYMax.
std::vector<PlotPoint> WordLikeCurve(unsigned seed);
std::vector<PlotPoint> NoiseCurve(UINT nPoints, float fYMax, unsigned seed);

// The axes of the analyser's byte view: X 0 to 256 in 16 divisions, Y 0 to
// fYMax in 10.
void SetByteAxes(CPlotter& chart, float fYMax);

// A font of the chart: the stock GUI font's description with the height,
// weight and escapement given, made as the frame makes its fonts.
void MakeChartFont(CFont& font, int nHeight, int nWeight = FW_NORMAL, int nEscapement = 0);

// The extent of a run of nines in the font: the chart's label size.
SIZE NinesExtent(CFont& font, int nNines);

// Where the text, drawn as the chart draws it, leaves pixels other than the
// background: the text rendered on a canvas of its own at the same place, in
// the same font, alignment and background.
struct TextProbe {
    LPCSTR pszText;
    int x;
    int y;
    UINT nAlign;
    COLORREF crBack;
};

// How many pixels of the text's cell differ between the canvas and the
// text drawn alone; 0 when the canvas shows exactly that text there.
int TextMismatch(const CCanvas& canvas, CFont& font, const TextProbe& probe);

// The rectangle a text covers when drawn with that alignment at (x, y).
RECT TextCell(CFont& font, const TextProbe& probe);

// The first x of row y, from x0 towards x1, whose pixel has the colour; -1 for none.
int FirstX(const CCanvas& canvas, int y, int x0, int x1, COLORREF colour);
// The first y of column x, from y0 towards y1, whose pixel has the colour; -1 for none.
int FirstY(const CCanvas& canvas, int x, int y0, int y1, COLORREF colour);
