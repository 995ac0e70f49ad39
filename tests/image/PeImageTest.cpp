/*
 * Checks how CPeImage accepts or refuses headers, walks the section table and cuts raw-data
 * extents at the file's end. Images come from BuildPe, often with a field bent or the length
 * changed. The section headers handed out point into the caller's buffer, so the vector must
 * outlive their use. The last section index is -1 for an accepted image without usable headers but
 * 0 after a rejected parse, so it means something only together with Parse's result.
 */
#include "PeImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "PeBuilder.h"

using namespace PeLayout;

namespace {

// Copies the header first because it may sit at an unaligned address, and bounds the length
// because an eight-character name has no terminating zero.
std::string SectionName(const IMAGE_SECTION_HEADER* p) {
    IMAGE_SECTION_HEADER copy;
    std::memcpy(&copy, p, sizeof copy);
    return std::string(reinterpret_cast<const char*>(copy.Name),
                       strnlen(reinterpret_cast<const char*>(copy.Name), IMAGE_SIZEOF_SHORT_NAME));
}

// The data lands at 0x200, 0x400 and 0x600, so the built image ends at 0x60A.
PeSpec ThreeSections() {
    PeSpec spec;
    spec.sections = {SectionWithData(".text", std::vector<BYTE>(100, 0x90)),
                     SectionWithData(".data", std::vector<BYTE>(50, 1)),
                     SectionWithData(".rsrc", std::vector<BYTE>(10, 2))};
    return spec;
}

bool Parses(const std::vector<BYTE>& image) {
    CPeImage pe;
    return pe.Parse(image.data(), image.size());
}

}  // namespace

struct HeaderCase {
    WORD wMachine;
    WORD wMagic;
    bool bAccepted;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << std::hex << "Machine " << c.wMachine << " Magic " << c.wMagic;
}

class PeImageHeaderValues : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PeImageHeaderValues, AcceptsOnlyTheKnownMachinesAndMagics) {
    PeSpec spec;
    spec.wMachine = GetParam().wMachine;
    spec.wMagic = GetParam().wMagic;
    EXPECT_EQ(Parses(BuildPe(spec)), GetParam().bAccepted);
}

// Machine and magic are judged separately, so a mixed pair such as 0x014C with 0x020B passes; each
// refused case has just one unknown value.
INSTANTIATE_TEST_SUITE_P(
    MachineAndMagic, PeImageHeaderValues,
    ::testing::Values(HeaderCase{0x014C, 0x010B, true}, HeaderCase{0x014C, 0x020B, true},
                      HeaderCase{0x014C, 0x0107, true}, HeaderCase{0x8664, 0x010B, true},
                      HeaderCase{0x0200, 0x010B, true}, HeaderCase{0x8664, 0x020B, true},
                      HeaderCase{0x01C4, 0x010B, false}, HeaderCase{0x0000, 0x010B, false},
                      HeaderCase{0x014C, 0x0000, false}, HeaderCase{0x014C, 0x010C, false}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) {
        // GoogleTest wants unique names of letters, digits and underscores; the longest here takes
        // 21 characters and its terminator.
        char name[32];
        snprintf(name, sizeof name, "Machine%04X_Magic%04X", info.param.wMachine, info.param.wMagic);
        return std::string(name);
    });

TEST(PeImage, RejectsWrongDosOrPeSignature) {
    std::vector<BYTE> notMz = BuildPe(PeSpec());
    notMz[1] = 'Y';
    EXPECT_FALSE(Parses(notMz));

    std::vector<BYTE> notPe = BuildPe(PeSpec());
    // The NT headers start at 0x80 by default, and the third byte of their signature is zero in a
    // valid image.
    notPe[0x80 + 2] = 1;
    EXPECT_FALSE(Parses(notPe));

    CPeImage pe;
    EXPECT_FALSE(pe.Parse(nullptr, 4096));
}

TEST(PeImage, WalksThePe32PlusTableThroughSizeOfOptionalHeader) {
    PeSpec spec = Pe32PlusSpec();
    spec.sections = {SectionWithData(".text", {1, 2, 3}), SectionWithData(".pdata", {4})};
    const std::vector<BYTE> image = BuildPe(spec);
    CPeImage pe;
    ASSERT_TRUE(pe.Parse(image.data(), image.size()));
    EXPECT_EQ(pe.GetLastSectionIndex(), 1);
    // 0x108 is the 24 bytes before the optional header plus its 240 bytes here; a walk that
    // assumed PE32's 224 would land 16 bytes early.
    EXPECT_EQ(reinterpret_cast<const BYTE*>(pe.GetSectionHeader(0)), image.data() + 0x80 + 0x108);
    EXPECT_EQ(SectionName(pe.GetSectionHeader(1)), ".pdata");
}

TEST(PeImage, HandsOutExactlyTheHeadersOfTheTable) {
    const std::vector<BYTE> image = BuildPe(ThreeSections());
    CPeImage pe;
    ASSERT_TRUE(pe.Parse(image.data(), image.size()));
    EXPECT_EQ(pe.GetLastSectionIndex(), 2);
    EXPECT_EQ(SectionName(pe.GetSectionHeader(0)), ".text");
    EXPECT_EQ(SectionName(pe.GetSectionHeader(2)), ".rsrc");
    EXPECT_EQ(pe.GetSectionHeader(3), nullptr);
    EXPECT_EQ(pe.GetSectionHeader(-1), nullptr);
}

TEST(PeImage, ImageWithoutSectionsIsAcceptedWithLastIndexMinusOne) {
    const std::vector<BYTE> image = BuildPe(PeSpec());
    CPeImage pe;
    ASSERT_TRUE(pe.Parse(image.data(), image.size()));
    EXPECT_EQ(pe.GetLastSectionIndex(), -1);
    EXPECT_EQ(pe.GetSectionHeader(0), nullptr);
}

TEST(PeImage, RejectedSecondParseForgetsTheFirstImage) {
    const std::vector<BYTE> good = BuildPe(ThreeSections());
    std::vector<BYTE> bad = good;
    bad[0] = 'X';
    CPeImage pe;
    ASSERT_TRUE(pe.Parse(good.data(), good.size()));
    EXPECT_FALSE(pe.Parse(bad.data(), bad.size()));
    EXPECT_EQ(pe.GetLastSectionIndex(), 0);
    EXPECT_EQ(pe.GetSectionHeader(0), nullptr);
    EXPECT_EQ(pe.GetRawDataSizeInFile(0), 0u);
}

// Hostile headers: every read must stay inside the file, whose buffer here is
// exactly the file's size.

TEST(PeImageHostile, FileShorterThanTheDosHeaderIsRejected) {
    const std::vector<BYTE> full = BuildPe(PeSpec());
    // The DOS header takes 64 bytes with e_lfanew in the last four: 60 bytes stop right before
    // that field, and 63 lack only its final byte.
    for (size_t size : {0, 1, 2, 59, 60, 63}) {
        const std::vector<BYTE> image(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(Parses(image)) << size << " bytes";
    }
}

TEST(PeImageHostile, NtHeadersMustLieWhollyInsideTheFile) {
    const std::vector<BYTE> full = BuildPe(PeSpec());
    const size_t needed = 0x80 + kNtHeadersSize;
    // Without sections the image ends with the NT headers, at 128 + 248 = 376 bytes, so dropping
    // one byte cuts into them.
    ASSERT_EQ(full.size(), needed);
    EXPECT_TRUE(Parses(full));
    EXPECT_FALSE(Parses(std::vector<BYTE>(full.begin(), full.end() - 1)));
}

TEST(PeImageHostile, LfanewPastTheEndOrNearFourGiBIsRejected) {
    // In 32 bits 0xFFFFFFF0 + 248 wraps to 0xE8, which is inside the file, so a bounds check on
    // such a sum would wrongly pass.
    for (DWORD lfanew : {0x00001000u, 0x7FFFFFFFu, 0xFFFFFF00u, 0xFFFFFFF0u, 0xFFFFFFFFu}) {
        std::vector<BYTE> image = BuildPe(PeSpec());
        PutU32(image, kDosLfanew, lfanew);
        EXPECT_FALSE(Parses(image)) << std::hex << lfanew;
    }
}

TEST(PeImageHostile, SectionWalkEndsAtTheLastHeaderInsideTheFile) {
    PeSpec spec = ThreeSections();
    spec.bNumberOfSectionsGiven = true;
    spec.wNumberOfSections = 65535;
    std::vector<BYTE> image = BuildPe(spec);
    // Cut the file inside the fourth header: three whole headers remain, and
    // the raw data behind them is gone too.
    image.resize(SectionTableOffset(spec) + 3 * kSectionHeaderSize + 39);
    CPeImage pe;
    ASSERT_TRUE(pe.Parse(image.data(), image.size()));
    // The header declares 65535 sections, but the 39 bytes left of the fourth record are one short
    // of the 40 it needs.
    EXPECT_EQ(pe.GetLastSectionIndex(), 2);
    EXPECT_NE(pe.GetSectionHeader(2), nullptr);
    EXPECT_EQ(pe.GetSectionHeader(3), nullptr);
    EXPECT_EQ(pe.GetSectionHeader(65534), nullptr);
}

TEST(PeImageHostile, SizeOfOptionalHeaderPushingTheTablePastTheEnd) {
    PeSpec spec = ThreeSections();
    std::vector<BYTE> image = BuildPe(spec);
    // Patched after building, because BuildPe would grow the file to hold a table there; offset
    // 128 + 24 + 65535 = 65687 is far past the end.
    PutU16(image, 0x80 + kNtSizeOfOptionalHeader, 0xFFFF);
    CPeImage pe;
    ASSERT_TRUE(pe.Parse(image.data(), image.size()));
    EXPECT_EQ(pe.GetLastSectionIndex(), -1);
    EXPECT_EQ(pe.GetSectionHeader(0), nullptr);
}

struct RawDataCase {
    const char* pszWhat;
    DWORD dwPointer;
    DWORD dwSize;
    DWORD dwExpectedInFile;
};

void PrintTo(const RawDataCase& c, std::ostream* os) { *os << c.pszWhat; }

class PeImageRawData : public ::testing::TestWithParam<RawDataCase> {};

// The file below is 0x1000 bytes long.
TEST_P(PeImageRawData, SizeInsideTheFileIsCutAtItsEnd) {
    PeSpec spec;
    spec.sections = {SectionWithRawFields(".x", GetParam().dwPointer, GetParam().dwSize)};
    std::vector<BYTE> image = BuildPe(spec);
    // The built image has only 0x1A0 bytes, since sections with given raw fields place no data;
    // zeros fill the rest.
    image.resize(0x1000);
    CPeImage pe;
    ASSERT_TRUE(pe.Parse(image.data(), image.size()));
    EXPECT_EQ(pe.GetRawDataSizeInFile(0), GetParam().dwExpectedInFile);
}

// The expected size is the smaller of the declared size and 0x1000 minus the pointer, or 0 from
// the end on: pointer 0x800 leaves 0x800 of 0x1000. In the wrapping case a 32-bit end would be
// 0x100, seemingly inside the file.
INSTANTIATE_TEST_SUITE_P(
    Extents, PeImageRawData,
    ::testing::Values(RawDataCase{"inside", 0x400, 0x200, 0x200},
                      RawDataCase{"ends at the end", 0x400, 0xC00, 0xC00},
                      RawDataCase{"reaches past the end", 0x800, 0x1000, 0x800},
                      RawDataCase{"starts at the end", 0x1000, 0x10, 0},
                      RawDataCase{"starts past the end", 0x5000, 0x10, 0},
                      RawDataCase{"wraps 2^32", 0xFFFFFF00u, 0x200, 0},
                      RawDataCase{"huge size", 0x400, 0xFFFFFFFFu, 0xC00},
                      RawDataCase{"empty", 0x400, 0, 0}),
    [](const ::testing::TestParamInfo<RawDataCase>& info) {
        std::string name = info.param.pszWhat;
        // Makes the description a valid test name: "wraps 2^32" becomes wraps_2_32.
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });
