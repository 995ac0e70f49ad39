/*
 * Makes repeatable test bytes from a seeded xorshift generator, and counts bytes or words with the
 * simplest possible loop so that other counting code has a reference to agree with. The two
 * functions share no state.
 */
#include "SampleData.h"

#include <cstring>

namespace {

ULONGLONG NextRandom(ULONGLONG& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

}  // namespace

std::vector<BYTE> CodeLikeBytes(size_t n, ULONGLONG seed) {
    static const BYTE kFrequent[] = {0xFF, 0x8B, 0x48, 0x89, 0xE8, 0xC3, 0xCC, 0x24};
    std::vector<BYTE> data(n);
    ULONGLONG state = seed != 0 ? seed : 1;  // xorshift stays at zero from zero
    for (BYTE& b : data) {
        const ULONGLONG r = NextRandom(state);
        const unsigned pick = r % 100;
        if (pick < 50) b = 0;
        else if (pick < 83) b = kFrequent[(r >> 8) % sizeof kFrequent];
        else b = static_cast<BYTE>(r >> 16);
    }
    return data;
}

void CountPlainly(const BYTE* d, size_t n, bool bWords, DWORD* pCounts) {
    std::memset(pCounts, 0, (bWords ? 65536 : 256) * sizeof(DWORD));
    if (bWords) {
        // Testing k + 1 < n keeps n = 0 from wrapping, as n - 1 would.
        for (size_t k = 0; k + 1 < n; ++k) ++pCounts[d[k] | (d[k + 1] << 8)];
    } else {
        for (size_t k = 0; k < n; ++k) ++pCounts[d[k]];
    }
}
