#pragma once
// The integer types and PE/COFF records that the image code uses. On Windows
// they come from the platform headers. Elsewhere (the host build that runs
// under the sanitizers and the fuzzer) they are declared here from the
// published PE/COFF layout, with the same names, so one source serves both.
//
// The code never reads a header through these records: the fields are read
// by offset through CFileView, because a header may sit at any alignment.

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdint>

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint64_t ULONGLONG;
typedef int BOOL;
typedef const char* LPCSTR;

#define IMAGE_SIZEOF_SHORT_NAME 8

struct IMAGE_SECTION_HEADER {
    BYTE Name[IMAGE_SIZEOF_SHORT_NAME];
    union {
        DWORD PhysicalAddress;
        DWORD VirtualSize;
    } Misc;
    DWORD VirtualAddress;
    DWORD SizeOfRawData;
    DWORD PointerToRawData;
    DWORD PointerToRelocations;
    DWORD PointerToLinenumbers;
    WORD NumberOfRelocations;
    WORD NumberOfLinenumbers;
    DWORD Characteristics;
};

// Only ever pointed at, never read through.
struct IMAGE_NT_HEADERS;

#define IMAGE_DOS_SIGNATURE 0x5A4D
#define IMAGE_NT_SIGNATURE 0x00004550
#define IMAGE_FILE_MACHINE_I386 0x014C
#define IMAGE_FILE_MACHINE_IA64 0x0200
#define IMAGE_FILE_MACHINE_AMD64 0x8664
#define IMAGE_NT_OPTIONAL_HDR32_MAGIC 0x010B
#define IMAGE_NT_OPTIONAL_HDR64_MAGIC 0x020B
#define IMAGE_ROM_OPTIONAL_HDR_MAGIC 0x0107
#endif

static_assert(sizeof(IMAGE_SECTION_HEADER) == 40, "a section header is 40 bytes");

// Field offsets of the published layout. DOS header offsets count from the
// start of the file, the others from the start of the NT headers.
namespace PeLayout {
const ULONGLONG kDosHeaderSize = 64;
const ULONGLONG kDosMagic = 0x00;
const ULONGLONG kDosLfanew = 0x3C;
const ULONGLONG kNtSignature = 0x00;
const ULONGLONG kNtMachine = 0x04;
const ULONGLONG kNtNumberOfSections = 0x06;
const ULONGLONG kNtSizeOfOptionalHeader = 0x14;
const ULONGLONG kNtOptionalHeader = 0x18;
const ULONGLONG kNtOptionalMagic = 0x18;
// The 32-bit form of the NT headers: signature, file header, optional header.
const ULONGLONG kNtHeadersSize = 248;
const ULONGLONG kSectionHeaderSize = 40;
const ULONGLONG kSectionSizeOfRawData = 0x10;
const ULONGLONG kSectionPointerToRawData = 0x14;
}  // namespace PeLayout
