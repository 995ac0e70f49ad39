// Feeds arbitrary bytes to the image code as one whole input file, the way the
// analyser's load road uses it: check the headers, walk every section header
// (and the indexes just outside the table), cut each section's raw data at the
// end of the file and count what is left in both modes.
//
// libFuzzer hands in a buffer of exactly the input's size, so AddressSanitizer
// stops at the first byte read past the file's end. The checks below stop at
// results that cannot be right even where no stray read happened: a header
// handed out partly outside the file, a walk that ends too early or too late,
// a raw-data extent that leaves the file, counts that are not the bytes' counts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "PeImage.h"
#include "SampleData.h"
#include "SectionStats.h"

using namespace PeLayout;

#define ZLV_CHECK(cond)                                                          \
    do {                                                                         \
        if (!(cond)) {                                                           \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #cond); \
            std::abort();                                                        \
        }                                                                        \
    } while (0)

namespace {

// One object for every input, as the program keeps one for every file it
// opens: a rejected file must also forget the image accepted before it.
CPeImage s_pe;

// The expected values come from the input itself, read here byte by byte
// after checking the bytes are there, independently of CFileView.
ULONGLONG U16At(const uint8_t* d, ULONGLONG offset) {
    return static_cast<ULONGLONG>(d[offset]) | static_cast<ULONGLONG>(d[offset + 1]) << 8;
}

ULONGLONG U32At(const uint8_t* d, ULONGLONG offset) {
    return U16At(d, offset) | U16At(d, offset + 2) << 16;
}

ULONGLONG Min(ULONGLONG a, ULONGLONG b) { return a < b ? a : b; }

// Counts of the plain one-table loop, to hold the fast counting to.
DWORD s_nRefByte[256];
DWORD s_nRefWord[65536];

// What the histograms held before a call that must not count anything.
DWORD s_nByteBefore[256];
DWORD s_nWordBefore[65536];

void CheckByteHistogram(const uint8_t* d, DWORD dwSize) {
    CountPlainly(d, dwSize, false, s_nRefByte);
    const double divisor = static_cast<double>(dwSize);
    for (int v = 0; v < 256; ++v) {
        ZLV_CHECK(g_nByteCount[v] == s_nRefByte[v]);
        ZLV_CHECK(g_dByteProb[v] == static_cast<double>(s_nRefByte[v]) / divisor);
    }
}

void CheckWordHistogram(const uint8_t* d, DWORD dwSize) {
    CountPlainly(d, dwSize, true, s_nRefWord);
    ZLV_CHECK(std::memcmp(g_nWordCount, s_nRefWord, sizeof s_nRefWord) == 0);
    // The divisor is the byte count, not the word count.
    const double divisor = static_cast<double>(dwSize);
    for (int v = 0; v < 65536; ++v) {
        // Most of the 65536 values never occur; only those need no division.
        const double want = s_nRefWord[v] == 0 ? 0.0 : static_cast<double>(s_nRefWord[v]) / divisor;
        ZLV_CHECK(g_dWordProb[v] == want);
    }
}

// The histograms guard themselves too: handed the header's own raw-data
// extent, which may leave the file, they read nothing outside it and then
// leave their arrays as they were.
void CheckRefusedExtent(const uint8_t* data, size_t size, DWORD dwPointer, DWORD dwSize) {
    std::memcpy(s_nByteBefore, g_nByteCount, sizeof s_nByteBefore);
    std::memcpy(s_nWordBefore, g_nWordCount, sizeof s_nWordBefore);
    ByteHistogram(data, dwPointer, dwSize, size);
    WordHistogram(data, dwPointer, dwSize, size);
    ZLV_CHECK(std::memcmp(s_nByteBefore, g_nByteCount, sizeof s_nByteBefore) == 0);
    ZLV_CHECK(std::memcmp(s_nWordBefore, g_nWordCount, sizeof s_nWordBefore) == 0);
}

void CheckSection(const uint8_t* data, size_t size, int nIndex, ULONGLONG tableOffset) {
    const IMAGE_SECTION_HEADER* pHeader = s_pe.GetSectionHeader(nIndex);
    ZLV_CHECK(pHeader != nullptr);
    const uint8_t* p = reinterpret_cast<const uint8_t*>(pHeader);
    ZLV_CHECK(p >= data && p <= data + size);
    const ULONGLONG offset = static_cast<ULONGLONG>(p - data);
    ZLV_CHECK(kSectionHeaderSize <= size - offset);
    ZLV_CHECK(offset == tableOffset + kSectionHeaderSize * static_cast<ULONGLONG>(nIndex));

    // The record may sit at any alignment: copy it, as the dialog does.
    IMAGE_SECTION_HEADER header;
    std::memcpy(&header, pHeader, sizeof header);
    const DWORD dwPointer = header.PointerToRawData;
    const DWORD dwRawSize = header.SizeOfRawData;

    const DWORD dwInFile = s_pe.GetRawDataSizeInFile(nIndex);
    const ULONGLONG expected = dwPointer < size ? Min(dwRawSize, size - dwPointer) : 0;
    ZLV_CHECK(dwInFile == expected);

    if (dwInFile != 0) {
        ByteHistogram(data, dwPointer, dwInFile, size);
        CheckByteHistogram(data + dwPointer, dwInFile);
        WordHistogram(data, dwPointer, dwInFile, size);
        CheckWordHistogram(data + dwPointer, dwInFile);
    }
    if (dwInFile != dwRawSize || dwRawSize == 0) CheckRefusedExtent(data, size, dwPointer, dwRawSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool bPe = s_pe.Parse(data, size);
    const int nLast = s_pe.GetLastSectionIndex();
    if (!bPe) {
        ZLV_CHECK(nLast == 0);
        ZLV_CHECK(s_pe.GetSectionHeader(0) == nullptr);
        ZLV_CHECK(s_pe.GetRawDataSizeInFile(0) == 0);
        return 0;
    }

    // Accepted: the DOS header and the 248 bytes of NT headers lie inside.
    ZLV_CHECK(size >= kDosHeaderSize);
    ZLV_CHECK(U16At(data, kDosMagic) == IMAGE_DOS_SIGNATURE);
    const ULONGLONG nt = U32At(data, kDosLfanew);
    ZLV_CHECK(nt + kNtHeadersSize <= size);
    ZLV_CHECK(U32At(data, nt + kNtSignature) == IMAGE_NT_SIGNATURE);

    // The walk covers exactly the declared headers that lie wholly inside the file.
    const ULONGLONG table = nt + kNtOptionalHeader + U16At(data, nt + kNtSizeOfOptionalHeader);
    const ULONGLONG nFit = table < size ? (size - table) / kSectionHeaderSize : 0;
    const ULONGLONG nDeclared = U16At(data, nt + kNtNumberOfSections);
    ZLV_CHECK(static_cast<ULONGLONG>(static_cast<long long>(nLast) + 1) == Min(nFit, nDeclared));

    for (int i = 0; i <= nLast; ++i) CheckSection(data, size, i, table);

    // Just outside the table there is nothing to hand out.
    for (int i : {-1, nLast + 1}) {
        ZLV_CHECK(s_pe.GetSectionHeader(i) == nullptr);
        ZLV_CHECK(s_pe.GetRawDataSizeInFile(i) == 0);
    }
    return 0;
}
