#include "FileView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The buffer is exactly the file's size, so on the host a read past its last
// byte is also an AddressSanitizer finding. Its fields use all four bytes:
// a top byte with its high bit set, and one that makes 16 MiB.
const std::vector<BYTE> kFile = {0xEF, 0xCD, 0xAB, 0x89, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0x00, 0x01};

CFileView View() { return CFileView(kFile.data(), kFile.size()); }

const DWORD kUntouched = 0xDEADBEEF;

}  // namespace

TEST(FileView, ReadsLittleEndianFieldsAtAnyOffsetUpToTheLastByte) {
    const struct {
        ULONGLONG offset;
        DWORD dwExpected;
    } u32Cases[] = {
        {0, 0x89ABCDEFu},
        {1, 0x7889ABCDu},  // unaligned
        {4, 0x12345678u},
        {8, 0x01000000u},  // the file's last four bytes
    };
    for (const auto& c : u32Cases) {
        DWORD value = kUntouched;
        EXPECT_TRUE(View().ReadU32(c.offset, value)) << c.offset;
        EXPECT_EQ(value, c.dwExpected) << std::hex << "ReadU32 at " << c.offset;
    }

    const struct {
        ULONGLONG offset;
        WORD wExpected;
    } u16Cases[] = {{0, 0xCDEF}, {3, 0x7889}, {10, 0x0100}};
    for (const auto& c : u16Cases) {
        WORD value = 0xBEEF;
        EXPECT_TRUE(View().ReadU16(c.offset, value)) << c.offset;
        EXPECT_EQ(value, c.wExpected) << std::hex << "ReadU16 at " << c.offset;
    }
}

TEST(FileView, FieldThatDoesNotWhollyFitIsRefusedAndTheValueKept) {
    // One byte short of the end, at the end, past it, and offsets whose sum
    // with the field's size wraps.
    for (ULONGLONG offset : {9ull, 12ull, 13ull, ~0ull - 2, ~0ull}) {
        DWORD value = kUntouched;
        EXPECT_FALSE(View().ReadU32(offset, value)) << offset;
        EXPECT_EQ(value, kUntouched) << offset;
    }
    for (ULONGLONG offset : {11ull, 12ull, ~0ull}) {
        WORD value = 0xBEEF;
        EXPECT_FALSE(View().ReadU16(offset, value)) << offset;
        EXPECT_EQ(value, 0xBEEF) << offset;
    }

    DWORD value = kUntouched;
    EXPECT_FALSE(CFileView(nullptr, kFile.size()).ReadU32(0, value)) << "no file, whatever size is claimed";
    EXPECT_EQ(value, kUntouched);
}
