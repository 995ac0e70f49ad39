#include "MemDC.h"
#include "Plotter.h"

// STUB: replaced by the chart-drawing work.
RECT CPlotter::DrawFrame(CDC*, RECT rcClient, int, BOOL) { return rcClient; }
void CPlotter::DrawPlot(CDC*, RECT, BOOL) {}
void CPlotter::DrawSeries(CDC*, int, const RECT*) {}
void CPlotter::DrawLegend(CDC*, const SIZE*, BOOL) {}
void CPlotter::DrawLockIcons(CDC*, BOOL) {}
void CPlotter::OnPaint() { CPaintDC dc(this); }
void CPlotter::Print() {}
