/*
 * Lays out a PE image in a byte vector that grows on demand and holds zeros wherever nothing was
 * written. BuildPe writes the DOS and NT header fields, makes room for the section table, then
 * fills in each header and places its data at the next 0x200 boundary. PutU16 and PutU32 write
 * little-endian and extend the image themselves, so a finished image can be patched with them too.
 */
#include "PeBuilder.h"

#include <algorithm>
#include <cstring>

using namespace PeLayout;

namespace {

// Grows but does not shrink, so a later write at a low offset keeps the bytes already laid out
// behind it.
void EnsureSize(std::vector<BYTE>& image, ULONGLONG size) {
    if (image.size() < size) image.resize(size, 0);
}

// Rounds up to a multiple of alignment, which must not be zero: for 0x200, 0x201 becomes 0x400 and
// 0x200 stays.
ULONGLONG AlignUp(ULONGLONG value, ULONGLONG alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

}  // namespace

void PutU16(std::vector<BYTE>& image, ULONGLONG offset, WORD value) {
    EnsureSize(image, offset + 2);
    image[offset] = static_cast<BYTE>(value);
    image[offset + 1] = static_cast<BYTE>(value >> 8);
}

void PutU32(std::vector<BYTE>& image, ULONGLONG offset, DWORD value) {
    PutU16(image, offset, static_cast<WORD>(value));
    PutU16(image, offset + 2, static_cast<WORD>(value >> 16));
}

// For the default spec this is 0x80 + 24 + 224 = 0x178.
ULONGLONG SectionTableOffset(const PeSpec& spec) {
    return spec.dwLfanew + kNtOptionalHeader + spec.wSizeOfOptionalHeader;
}

std::vector<BYTE> BuildPe(const PeSpec& spec) {
    std::vector<BYTE> image;
    const ULONGLONG nt = spec.dwLfanew;
    EnsureSize(image, std::max<ULONGLONG>(kDosHeaderSize, nt + kNtHeadersSize));
    PutU16(image, kDosMagic, IMAGE_DOS_SIGNATURE);
    PutU32(image, kDosLfanew, spec.dwLfanew);
    PutU32(image, nt + kNtSignature, IMAGE_NT_SIGNATURE);
    PutU16(image, nt + kNtMachine, spec.wMachine);
    const WORD wCount = spec.bNumberOfSectionsGiven ? spec.wNumberOfSections
                                                    : static_cast<WORD>(spec.sections.size());
    PutU16(image, nt + kNtNumberOfSections, wCount);
    PutU16(image, nt + kNtSizeOfOptionalHeader, spec.wSizeOfOptionalHeader);
    PutU16(image, nt + kNtOptionalMagic, spec.wMagic);

    const ULONGLONG table = SectionTableOffset(spec);
    // The whole table must exist before raw is computed, or data could land on later headers; the
    // memcpy of the name also relies on it, as it does not grow the image.
    EnsureSize(image, table + kSectionHeaderSize * spec.sections.size());
    // With the default spec and three sections the table ends at 0x1F0, so the first data goes to
    // 0x200.
    ULONGLONG raw = AlignUp(image.size(), 0x200);
    for (size_t i = 0; i < spec.sections.size(); ++i) {
        const PeSection& s = spec.sections[i];
        const ULONGLONG header = table + kSectionHeaderSize * i;
        // A name of eight or more characters fills the field without a terminating zero.
        std::memcpy(&image[header], s.name.data(), std::min<size_t>(s.name.size(), IMAGE_SIZEOF_SHORT_NAME));
        if (s.bRawFieldsGiven) {
            PutU32(image, header + kSectionPointerToRawData, s.dwPointerToRawData);
            PutU32(image, header + kSectionSizeOfRawData, s.dwSizeOfRawData);
            continue;
        }
        PutU32(image, header + kSectionPointerToRawData, s.data.empty() ? 0 : static_cast<DWORD>(raw));
        PutU32(image, header + kSectionSizeOfRawData, static_cast<DWORD>(s.data.size()));
        if (s.data.empty()) continue;
        EnsureSize(image, raw + s.data.size());
        std::copy(s.data.begin(), s.data.end(), image.begin() + static_cast<std::ptrdiff_t>(raw));
        raw = AlignUp(raw + s.data.size(), 0x200);
    }
    return image;
}

PeSpec Pe32PlusSpec() {
    PeSpec spec;
    spec.wMachine = IMAGE_FILE_MACHINE_AMD64;
    spec.wMagic = IMAGE_NT_OPTIONAL_HDR64_MAGIC;
    spec.wSizeOfOptionalHeader = 240;
    return spec;
}

PeSection SectionWithData(const std::string& name, const std::vector<BYTE>& data) {
    PeSection s;
    s.name = name;
    s.data = data;
    return s;
}

PeSection SectionWithRawFields(const std::string& name, DWORD dwPointer, DWORD dwSize) {
    PeSection s;
    s.name = name;
    s.bRawFieldsGiven = true;
    s.dwPointerToRawData = dwPointer;
    s.dwSizeOfRawData = dwSize;
    return s;
}
