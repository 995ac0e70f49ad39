#pragma once
#include <windows.h>

#include "Series.h"

// The analysis keeps one slot per section of the input file, in the order of
// its section table: slot i belongs to section header i, checkbox
// IDC_CHECK01 + i, chart series i and the section number i + 1 of its label.
// Every table is static storage, zero at start and zeroed by each reset; none
// of them ever grows, so a file with more sections is analysed for its first
// kSectionSlots only.
constexpr int kSectionSlots = 16;
constexpr int kSectionLabelSize = 261;

// Histogram modes: byte values, or overlapping little-endian 16-bit words.
enum { MODE_BYTES = 1, MODE_WORDS = 2 };

constexpr UINT kByteValues = 256;
constexpr UINT kWordValues = 65536;

extern const COLORREF g_crSection[kSectionSlots];
extern BYTE g_bSectionEmpty[kSectionSlots];  // 1: no raw data inside the file, a flat curve
extern BYTE g_bSectionShown[kSectionSlots];  // 1: the chart shows the slot's own curve, 0: the flat line
extern char g_szSectionLabel[kSectionSlots][kSectionLabelSize];
extern PlotPoint g_ptByte[kSectionSlots][kByteValues];
extern PlotPoint g_ptWord[kSectionSlots][kWordValues];
extern PlotPoint g_ptByteFlat[kByteValues];
extern PlotPoint g_ptWordFlat[kWordValues];
extern int g_nSections;  // slots filled by the last load; 0 after a reset or a failed load

// What differs between the two modes: how many values a curve has, which
// histogram counts them, where their probabilities land, which buffers hold
// the curves and how the X axis spans the values.
struct CurveKind {
    UINT nPoints;
    float fXMax;
    int nXTicks;
    void (*pfnHistogram)(const BYTE* pBase, DWORD dwOffset, DWORD dwSize, ULONGLONG cbFile);
    const double* pdProb;
    PlotPoint* pCurves;  // nPoints per slot
    PlotPoint* pFlat;

    PlotPoint* Curve(int nSection) const { return pCurves + static_cast<size_t>(nSection) * nPoints; }
};

// The curve kind of MODE_BYTES or MODE_WORDS.
const CurveKind& CurveKindOf(int nMode);

// Zeroes every slot table (the section count included) and the histogram
// arrays, and refills the flat lines.
void ResetAnalysisData();

// The height of a value of probability p: -ln p, or 0 where p is at most 2^-23
// (as for values that never occur), so every height lies below 23 ln 2.
float CurveHeight(double p);
