#include "SectionStats.h"

#include <cstring>

#include "FileView.h"

DWORD g_nByteCount[256];
double g_dByteProb[256];
DWORD g_nWordCount[65536];
double g_dWordProb[65536];

namespace {

// Byte counting goes through a table of non-overlapping byte pairs: one table
// increment per two bytes instead of per byte, and the pairs fold exactly into
// the byte counts afterwards. 256 KB of static scratch, never the heap.
DWORD s_nPairCount[65536];

// Eight bytes at once; x86 is little-endian, so byte j of the value is d[j].
ULONGLONG Load64(const BYTE* d) {
    ULONGLONG v;
    std::memcpy(&v, d, sizeof v);
    return v;
}

void FoldPairsIntoBytes() {
    std::memset(g_nByteCount, 0, sizeof g_nByteCount);
    for (int hi = 0; hi < 256; ++hi) {
        DWORD nRow = 0;
        for (int lo = 0; lo < 256; ++lo) {
            const DWORD n = s_nPairCount[(hi << 8) | lo];
            g_nByteCount[lo] += n;
            nRow += n;
        }
        g_nByteCount[hi] += nRow;
    }
}

// Zero-filled runs (padding, .bss-like data) are common in sections and would
// make every increment wait on the last one to the same entry; an all-zero
// chunk is therefore tallied in a register instead.
void CountBytes(const BYTE* d, DWORD dwSize) {
    std::memset(s_nPairCount, 0, sizeof s_nPairCount);
    DWORD nZeros = 0;
    ULONGLONG k = 0;
    for (; k + 8 <= dwSize; k += 8) {
        const ULONGLONG v = Load64(d + k);
        if (v == 0) {
            nZeros += 8;
            continue;
        }
        ++s_nPairCount[v & 0xFFFF];
        ++s_nPairCount[(v >> 16) & 0xFFFF];
        ++s_nPairCount[(v >> 32) & 0xFFFF];
        ++s_nPairCount[v >> 48];
    }
    FoldPairsIntoBytes();
    g_nByteCount[0] += nZeros;
    for (; k < dwSize; ++k) ++g_nByteCount[d[k]];
}

void CountWords(const BYTE* d, DWORD dwSize) {
    std::memset(g_nWordCount, 0, sizeof g_nWordCount);
    DWORD nZeros = 0;
    ULONGLONG k = 0;
    // Eight words per step: seven lie inside the loaded value, the eighth
    // takes its high half from the byte after it.
    for (; k + 9 <= dwSize; k += 8) {
        const ULONGLONG v = Load64(d + k);
        const DWORD next = d[k + 8];
        if ((v | next) == 0) {
            nZeros += 8;
            continue;
        }
        ++g_nWordCount[v & 0xFFFF];
        ++g_nWordCount[(v >> 8) & 0xFFFF];
        ++g_nWordCount[(v >> 16) & 0xFFFF];
        ++g_nWordCount[(v >> 24) & 0xFFFF];
        ++g_nWordCount[(v >> 32) & 0xFFFF];
        ++g_nWordCount[(v >> 40) & 0xFFFF];
        ++g_nWordCount[(v >> 48) & 0xFFFF];
        ++g_nWordCount[(v >> 56) | (next << 8)];
    }
    g_nWordCount[0] += nZeros;
    for (; k + 1 < dwSize; ++k) ++g_nWordCount[d[k] | (d[k + 1] << 8)];
}

template <int N>
void StoreProbabilities(const DWORD (&count)[N], double (&prob)[N], DWORD dwSize) {
    const double divisor = static_cast<double>(dwSize);
    for (int v = 0; v < N; ++v) prob[v] = static_cast<double>(count[v]) / divisor;
}

// The section's bytes, or NULL when they are not all inside the file.
const BYTE* SectionData(const BYTE* pBase, DWORD dwOffset, DWORD dwSize, ULONGLONG cbFile) {
    if (dwSize == 0) return nullptr;
    return CFileView(pBase, cbFile).Slice(dwOffset, dwSize);
}

}  // namespace

void ByteHistogram(const BYTE* pBase, DWORD dwOffset, DWORD dwSize, ULONGLONG cbFile) {
    const BYTE* d = SectionData(pBase, dwOffset, dwSize, cbFile);
    if (d == nullptr) return;
    CountBytes(d, dwSize);
    StoreProbabilities(g_nByteCount, g_dByteProb, dwSize);
}

void WordHistogram(const BYTE* pBase, DWORD dwOffset, DWORD dwSize, ULONGLONG cbFile) {
    const BYTE* d = SectionData(pBase, dwOffset, dwSize, cbFile);
    if (d == nullptr) return;
    CountWords(d, dwSize);
    StoreProbabilities(g_nWordCount, g_dWordProb, dwSize);
}
