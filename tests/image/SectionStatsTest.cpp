/*
 * Checks the byte and word histograms against hand-worked values and against the plain reference
 * loop. The histogram functions write their results to global tables, which outlive a call and a
 * test, so a test either clears them first or relies on the next call to replace what is there.
 * Several tests skip the clearing on purpose, to see what a call resets and what it leaves alone.
 */
#include "SectionStats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PeBuilder.h"
#include "PeImage.h"
#include "SampleData.h"

namespace {

void ClearAll() {
    std::memset(g_nByteCount, 0, sizeof g_nByteCount);
    std::memset(g_dByteProb, 0, sizeof g_dByteProb);
    std::memset(g_nWordCount, 0, sizeof g_nWordCount);
    std::memset(g_dWordProb, 0, sizeof g_dWordProb);
}

// Passes the whole vector as both file and section, so the extent always ends exactly at the end
// of the file.
void Bytes(const std::vector<BYTE>& data) {
    ByteHistogram(data.data(), 0, static_cast<DWORD>(data.size()), data.size());
}

void Words(const std::vector<BYTE>& data) {
    WordHistogram(data.data(), 0, static_cast<DWORD>(data.size()), data.size());
}

// Fails on the first value whose count or probability is not the reference's, bit for bit.
void ExpectMatchesReference(const BYTE* d, size_t n, bool bWords) {
    std::vector<DWORD> want(bWords ? 65536 : 256);
    CountPlainly(d, n, bWords, want.data());
    const DWORD* count = bWords ? g_nWordCount : g_nByteCount;
    const double* prob = bWords ? g_dWordProb : g_dByteProb;
    for (size_t v = 0; v < want.size(); ++v) {
        ASSERT_EQ(count[v], want[v]) << "value " << v << " of " << n << " bytes";
        // Exact comparison works because both sides should be one division of the same two
        // integers. The divisor is n for words too, and n must not be 0, or the expected value
        // would be NaN.
        ASSERT_EQ(prob[v], static_cast<double>(want[v]) / static_cast<double>(n)) << "value " << v;
    }
}

// Code-like bytes with a long zero run that starts and ends inside an
// eight-byte step.
std::vector<BYTE> CodeLikeWithZeroRun(size_t n, ULONGLONG seed) {
    std::vector<BYTE> data = CodeLikeBytes(n, seed);
    for (size_t k = n / 3; k < n / 3 + n / 4; ++k) data[k] = 0;
    return data;
}

}  // namespace

TEST(ByteHistogram, CountsAndProbabilitiesOfFourBytes) {
    ClearAll();
    Bytes({0x00, 0x00, 0x00, 0xFF});
    EXPECT_EQ(g_nByteCount[0], 3u);
    EXPECT_EQ(g_nByteCount[255], 1u);
    EXPECT_EQ(g_dByteProb[0], 0.75);
    EXPECT_EQ(g_dByteProb[255], 0.25);
    for (int v = 1; v < 255; ++v) ASSERT_EQ(g_nByteCount[v], 0u) << v;
}

TEST(WordHistogram, OverlappingWordsDividedByTheByteCount) {
    ClearAll();
    Words({0x41, 0x42});
    // The first byte is the low one: 0x41 | 0x42 << 8 is 0x4241. One word over two bytes gives
    // 0.5, so word probabilities add up to (n - 1) / n, not 1.
    EXPECT_EQ(g_nWordCount[0x4241], 1u);
    EXPECT_EQ(g_dWordProb[0x4241], 0.5);

    Words({0x01, 0x02, 0x03});
    EXPECT_EQ(g_nWordCount[0x4241], 0u) << "the second call leaves no trace of the first";
    EXPECT_EQ(g_dWordProb[0x0201], 1.0 / 3);
    EXPECT_EQ(g_dWordProb[0x0302], 1.0 / 3);

    // A single byte holds no word, yet the call must still wipe the probabilities left by the
    // three-byte call.
    Words({0x7F});
    for (int v = 0; v < 65536; ++v) ASSERT_EQ(g_dWordProb[v], 0.0) << v;
}

TEST(SectionStats, EachModeLeavesTheOtherModesArraysAlone) {
    ClearAll();
    Words({1, 2, 3});
    // There is no clearing between the calls, so the word results checked next must have survived
    // a byte call; the last two checks test the reverse.
    Bytes({9, 9});
    EXPECT_EQ(g_nWordCount[0x0201], 1u);
    EXPECT_EQ(g_dWordProb[0x0302], 1.0 / 3);
    Words({5, 5});
    EXPECT_EQ(g_nByteCount[9], 2u);
    EXPECT_EQ(g_dByteProb[9], 1.0);
}

// Every length around the eight-byte steps, at odd offsets into the file, with
// zero runs that start and end inside a step.
TEST(SectionStats, MatchReferenceCountsAtEveryLengthAndOffset) {
    const std::vector<BYTE> file = CodeLikeWithZeroRun(4096, 7);
    for (DWORD offset : {0u, 1u, 3u, 7u, 13u}) {
        // Sizes start at 1 because an empty section is refused and the reference would divide by
        // zero.
        for (DWORD size = 1; size <= 40; ++size) {
            ByteHistogram(file.data(), offset, size, file.size());
            ExpectMatchesReference(file.data() + offset, size, false);
            WordHistogram(file.data(), offset, size, file.size());
            ExpectMatchesReference(file.data() + offset, size, true);
        }
    }
    // The short ranges above end by byte 52, so only these 4000-byte ranges reach the long zero
    // run, bytes 1365 to 2388.
    ByteHistogram(file.data(), 5, 4000, file.size());
    ExpectMatchesReference(file.data() + 5, 4000, false);
    WordHistogram(file.data(), 5, 4000, file.size());
    ExpectMatchesReference(file.data() + 5, 4000, true);
}

TEST(SectionStats, AllZeroAndAllOnesSections) {
    for (BYTE fill : {0x00, 0xFF}) {
        // Every sample lands in one slot, the worst case for repeated increments: 1001 bytes, or
        // 1000 words. 1001 is 125 steps of eight and one byte over.
        const std::vector<BYTE> data(1001, fill);
        Bytes(data);
        ExpectMatchesReference(data.data(), data.size(), false);
        Words(data);
        ExpectMatchesReference(data.data(), data.size(), true);
    }
}

// Data not wholly inside the file is never read and changes nothing.
TEST(SectionStats, RefuseDataOutsideTheFile) {
    const std::vector<BYTE> file(64, 0xAB);
    struct Extent {
        DWORD dwOffset, dwSize;
    };
    // The first three extents end one byte past the 64-byte file. The next two wrap: 0xFFFFFFFF +
    // 2 is 1 in 32 bits, which would pass a check on a 32-bit sum. The last is empty and must also
    // change nothing.
    for (Extent e : {Extent{0, 65}, Extent{60, 5}, Extent{64, 1}, Extent{0xFFFFFFFFu, 2},
                     Extent{2, 0xFFFFFFFFu}, Extent{0, 0}}) {
        ClearAll();
        // The value 1 does not occur in the data, so a 7 that survives shows that the table was
        // neither cleared nor counted into.
        g_nByteCount[1] = 7;
        g_nWordCount[1] = 7;
        ByteHistogram(file.data(), e.dwOffset, e.dwSize, file.size());
        WordHistogram(file.data(), e.dwOffset, e.dwSize, file.size());
        EXPECT_EQ(g_nByteCount[0xAB], 0u) << e.dwOffset << "+" << e.dwSize;
        EXPECT_EQ(g_nByteCount[1], 7u);
        EXPECT_EQ(g_nWordCount[1], 7u);
    }
    // The extent fits the stated 64 bytes, so the null pointer is the only reason to refuse. The 7
    // is left from the last round of the loop.
    ByteHistogram(nullptr, 0, 1, 64);
    EXPECT_EQ(g_nByteCount[1], 7u);
}

// Raw data that reaches past the end of the file: only the part inside is
// counted, and that part's size is the divisor.
TEST(SectionStats, SectionCutAtTheEndOfTheFileUsesTheSizeInside) {
    PeSpec spec;
    spec.sections = {SectionWithRawFields(".cut", 0x200, 0x10000)};
    std::vector<BYTE> image = BuildPe(spec);
    image.resize(0x200 + 100, 0);
    image[0x200] = 0x42;
    CPeImage pe;
    ASSERT_TRUE(pe.Parse(image.data(), image.size()));
    // The file is 0x200 + 100 = 612 bytes long, so of the 0x10000 bytes claimed at 0x200 only 100
    // remain: one 0x42 and 99 zeros.
    const DWORD dwInFile = pe.GetRawDataSizeInFile(0);
    ASSERT_EQ(dwInFile, 100u);
    ByteHistogram(image.data(), 0x200, dwInFile, image.size());
    EXPECT_EQ(g_nByteCount[0x42], 1u);
    EXPECT_EQ(g_dByteProb[0x42], 0.01);
    EXPECT_EQ(g_dByteProb[0], 0.99);
}
