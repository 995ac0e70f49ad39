/*
 * Checks the DOS and NT headers of a mapped file and serves its section headers and raw-data sizes
 * by index. Parse keeps the view and a pointer to the NT headers and sets m_bValid last. The
 * private offset helpers build on that pointer without testing m_bValid, so the public getters
 * must test it before they call them.
 */
#include "PeImage.h"

using namespace PeLayout;

namespace {

bool IsAcceptedMachine(WORD wMachine) {
    return wMachine == IMAGE_FILE_MACHINE_I386 || wMachine == IMAGE_FILE_MACHINE_IA64 ||
           wMachine == IMAGE_FILE_MACHINE_AMD64;
}

bool IsAcceptedMagic(WORD wMagic) {
    return wMagic == IMAGE_NT_OPTIONAL_HDR32_MAGIC || wMagic == IMAGE_NT_OPTIONAL_HDR64_MAGIC ||
           wMagic == IMAGE_ROM_OPTIONAL_HDR_MAGIC;
}

}  // namespace

CPeImage::CPeImage() { Reset(); }

CPeImage::~CPeImage() { Reset(); }

void CPeImage::Reset() {
    m_bValid = false;
    m_pNtHeaders = nullptr;
    m_file = CFileView();
}

bool CPeImage::Parse(const void* pBase, ULONGLONG cbFile) {
    // Cleared first, so that a rejected file also ends the validity of an image parsed earlier.
    m_bValid = false;
    if (pBase == nullptr) return false;
    m_file = CFileView(pBase, cbFile);

    // The whole DOS header must be inside the file, not just e_magic: a short
    // file would otherwise take its e_lfanew from bytes past its end.
    WORD wDosMagic = 0;
    DWORD dwLfanew = 0;
    if (!m_file.Contains(0, kDosHeaderSize) || !m_file.ReadU16(kDosMagic, wDosMagic) ||
        wDosMagic != IMAGE_DOS_SIGNATURE || !m_file.ReadU32(kDosLfanew, dwLfanew))
        return false;

    // e_lfanew is unsigned and may be anything up to 2^32 - 1; the 64-bit
    // comparison inside Slice cannot wrap.
    const BYTE* pNt = m_file.Slice(dwLfanew, kNtHeadersSize);
    if (pNt == nullptr) return false;
    // Stored before the signature is checked: m_bValid, not this pointer, tells whether the image
    // was accepted.
    m_pNtHeaders = reinterpret_cast<const IMAGE_NT_HEADERS*>(pNt);

    DWORD dwSignature = 0;
    WORD wMachine = 0, wMagic = 0;
    // The results need no test: Slice has checked the range, and a value left at 0 fails the
    // comparison below.
    m_file.ReadU32(dwLfanew + kNtSignature, dwSignature);
    m_file.ReadU16(dwLfanew + kNtMachine, wMachine);
    m_file.ReadU16(dwLfanew + kNtOptionalMagic, wMagic);
    if (dwSignature != IMAGE_NT_SIGNATURE || !IsAcceptedMachine(wMachine) || !IsAcceptedMagic(wMagic))
        return false;

    m_bValid = true;
    return true;
}

ULONGLONG CPeImage::NtHeadersOffset() const {
    return static_cast<ULONGLONG>(reinterpret_cast<const BYTE*>(m_pNtHeaders) - m_file.GetBase());
}

ULONGLONG CPeImage::SectionTableOffset() const {
    // Parse checked that the first 248 bytes of the NT headers are inside the file.
    WORD wSizeOfOptionalHeader = 0;
    m_file.ReadU16(NtHeadersOffset() + kNtSizeOfOptionalHeader, wSizeOfOptionalHeader);
    // The table follows the optional header at the size the file states: with e_lfanew 0x80 and
    // size 0xE0 it starts at 0x80 + 0x18 + 0xE0 = 0x178.
    return NtHeadersOffset() + kNtOptionalHeader + wSizeOfOptionalHeader;
}

ULONGLONG CPeImage::SectionHeaderOffset(int nIndex) const {
    return SectionTableOffset() + kSectionHeaderSize * static_cast<ULONGLONG>(nIndex);
}

int CPeImage::CountSectionsInFile() const {
    WORD wNumberOfSections = 0;
    m_file.ReadU16(NtHeadersOffset() + kNtNumberOfSections, wNumberOfSections);
    const ULONGLONG tableOffset = SectionTableOffset();
    // Keeps the unsigned subtraction below from wrapping.
    if (tableOffset >= m_file.GetSize()) return 0;
    // Rounds down, so a header cut by the end is not counted: 100 bytes left hold two 40-byte
    // headers.
    const ULONGLONG fit = (m_file.GetSize() - tableOffset) / kSectionHeaderSize;
    return static_cast<int>(wNumberOfSections < fit ? wNumberOfSections : fit);
}

int CPeImage::GetLastSectionIndex() const {
    if (!m_bValid) return 0;
    return CountSectionsInFile() - 1;
}

const IMAGE_SECTION_HEADER* CPeImage::GetSectionHeader(int nIndex) const {
    // Without sections the last index is -1, so index 0 is refused too.
    if (!m_bValid || nIndex < 0 || nIndex > GetLastSectionIndex()) return nullptr;
    return reinterpret_cast<const IMAGE_SECTION_HEADER*>(
        m_file.Slice(SectionHeaderOffset(nIndex), kSectionHeaderSize));
}

DWORD CPeImage::GetRawDataSizeInFile(int nIndex) const {
    if (GetSectionHeader(nIndex) == nullptr) return 0;
    const ULONGLONG header = SectionHeaderOffset(nIndex);
    DWORD dwPointer = 0, dwSize = 0;
    m_file.ReadU32(header + kSectionPointerToRawData, dwPointer);
    m_file.ReadU32(header + kSectionSizeOfRawData, dwSize);
    if (dwPointer >= m_file.GetSize()) return 0;
    const ULONGLONG inFile = m_file.GetSize() - dwPointer;
    // In a file of 1000 bytes, data at 900 with size 200 gives 100.
    return dwSize < inFile ? dwSize : static_cast<DWORD>(inFile);
}
