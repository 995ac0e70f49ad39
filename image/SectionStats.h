#pragma once
#include "PeFormat.h"

// How often each value occurs in one section's raw data, and its probability:
// the 256 byte values, or the 65536 overlapping little-endian 16-bit words
// (the word at byte k is d[k] + 256 * d[k + 1]). Each call overwrites the
// count and probability arrays of its own mode and leaves the other mode's alone.
//
// Both modes divide by the section's size in bytes, so the word probabilities
// of a section add up to (size - 1) / size.

extern DWORD g_nByteCount[256];
extern double g_dByteProb[256];
extern DWORD g_nWordCount[65536];
extern double g_dWordProb[65536];

// Counts the dwSize bytes at dwOffset of a file of cbFile bytes mapped at pBase.
// Data that does not lie wholly inside the file (or dwSize 0) is not read, and
// the arrays keep what they held: pass the size of the raw data that lies inside
// the file (CPeImage::GetRawDataSizeInFile), not SizeOfRawData.
void ByteHistogram(const BYTE* pBase, DWORD dwOffset, DWORD dwSize, ULONGLONG cbFile);
void WordHistogram(const BYTE* pBase, DWORD dwOffset, DWORD dwSize, ULONGLONG cbFile);
