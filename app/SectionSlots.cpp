/*
 * Keeps the tables that a load fills slot by slot, and the descriptors that let one plotting
 * routine serve both modes. That routine gets a descriptor from CurveKindOf, runs its histogram
 * and stores each probability, turned into a height by CurveHeight, in the slot's curve.
 * ResetAnalysisData has to precede a load, which sets empty flags but does not clear them.
 */
#include "SectionSlots.h"

#include <cmath>
#include <cstring>

#include "SectionStats.h"

const COLORREF g_crSection[kSectionSlots] = {
    RGB(0, 0, 0),       RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(165, 42, 42),   RGB(211, 211, 211),
    RGB(47, 79, 79),    RGB(173, 216, 230), RGB(32, 178, 170),  RGB(224, 255, 255),
    RGB(240, 128, 128), RGB(219, 112, 147), RGB(255, 255, 0),   RGB(255, 255, 255),
};
BYTE g_bSectionEmpty[kSectionSlots];
BYTE g_bSectionShown[kSectionSlots];
char g_szSectionLabel[kSectionSlots][kSectionLabelSize];
PlotPoint g_ptByte[kSectionSlots][kByteValues];
PlotPoint g_ptWord[kSectionSlots][kWordValues];
PlotPoint g_ptByteFlat[kByteValues];
PlotPoint g_ptWordFlat[kWordValues];
int g_nSections;

namespace {

// The two-dimensional buffer is handed over as one run of points, so Curve(3) starts at 3 * 256 =
// 768, which is g_ptByte[3][0].
const CurveKind kByteCurves = {
    kByteValues, 256.0f, 16, &ByteHistogram, g_dByteProb, &g_ptByte[0][0], g_ptByteFlat};
const CurveKind kWordCurves = {
    kWordValues, 65536.0f, 8, &WordHistogram, g_dWordProb, &g_ptWord[0][0], g_ptWordFlat};

// Below this probability a value is drawn at 0: 2^-23.
constexpr double kProbabilityFloor = 1.0 / 8388608.0;

void FillFlatLine(PlotPoint* pPoints, UINT nPoints) {
    for (UINT k = 0; k < nPoints; ++k) pPoints[k] = PlotPoint{static_cast<float>(k), 0.0f};
}

}  // namespace

const CurveKind& CurveKindOf(int nMode) { return nMode == MODE_WORDS ? kWordCurves : kByteCurves; }

void ResetAnalysisData() {
    std::memset(g_ptByteFlat, 0, sizeof(g_ptByteFlat));
    std::memset(g_ptByte, 0, sizeof(g_ptByte));
    std::memset(g_ptWordFlat, 0, sizeof(g_ptWordFlat));
    std::memset(g_ptWord, 0, sizeof(g_ptWord));
    std::memset(g_nByteCount, 0, sizeof(g_nByteCount));
    std::memset(g_dByteProb, 0, sizeof(g_dByteProb));
    std::memset(g_nWordCount, 0, sizeof(g_nWordCount));
    std::memset(g_dWordProb, 0, sizeof(g_dWordProb));
    std::memset(g_szSectionLabel, 0, sizeof(g_szSectionLabel));
    std::memset(g_bSectionShown, 0, sizeof(g_bSectionShown));
    std::memset(g_bSectionEmpty, 0, sizeof(g_bSectionEmpty));
    g_nSections = 0;
    // The fill must follow the zeroing, which leaves every flat point at x = 0.
    FillFlatLine(g_ptByteFlat, kByteValues);
    FillFlatLine(g_ptWordFlat, kWordValues);
}

// The test also keeps log away from 0. A probability of 1 gives 0 and 1/256 about 5.55: rarer
// values stand higher, down to the floor.
float CurveHeight(double p) { return p > kProbabilityFloor ? static_cast<float>(-std::log(p)) : 0.0f; }
