#include "Series.h"

// STUB: replaced by the chart-core work.
CSeries::CSeries(LPCTSTR name, COLORREF colour, int style, const PlotPoint*, UINT)
    : m_strName(name ? name : ""), m_nStyle(style), m_crColour(colour) {}
CSeries::CSeries(const CSeries& other) = default;
CSeries& CSeries::operator=(const CSeries&) { return *this; }
CSeries::~CSeries() {}
void CSeries::SetPoints(const PlotPoint*) {}
void CSeries::FreeBuffers() {}
