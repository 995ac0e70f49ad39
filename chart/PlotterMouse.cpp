#include "Plotter.h"

// STUB: replaced by the chart-core work.
int CPlotter::PointIndexAt(int) const { return -1; }
void CPlotter::BeginEdit(const RECT&, float, UINT) {}
void CPlotter::CommitEdit() {}
void CPlotter::OnLButtonDown(UINT, CPoint) { Default(); }
void CPlotter::OnMouseMove(UINT, CPoint) { Default(); }
void CPlotter::OnLButtonUp(UINT, CPoint) { Default(); }
void CPlotter::OnMButtonUp(UINT, CPoint) { Default(); }
void CPlotter::OnRButtonUp(UINT, CPoint) { Default(); }
