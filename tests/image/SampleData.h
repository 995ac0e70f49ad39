#pragma once
#include <cstddef>
#include <vector>

#include "PeFormat.h"

// Section contents and the counts they must give, shared by the tests, the
// fuzz target, the seed corpus and the benchmark.

// Bytes that look like code: about half zeros, a third from a few frequent
// opcode bytes, the rest anything; the same seed gives the same bytes.
std::vector<BYTE> CodeLikeBytes(size_t n, ULONGLONG seed);

// The counts of the plain one-table loop, one sample at a time: the n bytes
// at d into pCounts[256], or their n - 1 overlapping little-endian words into
// pCounts[65536]. pCounts is cleared first.
void CountPlainly(const BYTE* d, size_t n, bool bWords, DWORD* pCounts);
