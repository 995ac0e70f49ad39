#pragma once
#include "FileView.h"
#include "PeFormat.h"

// Decides whether a file's bytes hold a PE image (DOS header, PE signature,
// machine type, optional-header magic) and hands out its section headers by
// index. It reads in place and owns nothing: what it hands out is valid only
// while the view that was parsed stays mapped.
//
// Nothing outside the file is ever read: a header that does not lie inside
// the file rejects the image, and the section walk ends at the last section
// header that lies wholly inside the file.
class CPeImage {
public:
    CPeImage();
    virtual ~CPeImage();

    void Reset();

    // True when the cbFile bytes at pBase are accepted as a PE image.
    bool Parse(const void* pBase, ULONGLONG cbFile);

    // NumberOfSections - 1, counting only headers that lie wholly inside the
    // file (-1 for none); 0 while no image is valid.
    int GetLastSectionIndex() const;

    // Section header nIndex inside the file, or NULL for an index it cannot serve.
    // The record may be unaligned: copy it before reading its fields.
    const IMAGE_SECTION_HEADER* GetSectionHeader(int nIndex) const;

    // How many bytes of section nIndex's raw data lie inside the file: SizeOfRawData
    // cut at the end of the file, 0 when the data starts at or past the end (or
    // there is no such section). This, not SizeOfRawData, is what may be counted.
    DWORD GetRawDataSizeInFile(int nIndex) const;

private:
    ULONGLONG NtHeadersOffset() const;
    ULONGLONG SectionTableOffset() const;
    ULONGLONG SectionHeaderOffset(int nIndex) const;
    int CountSectionsInFile() const;

    bool m_bValid;
    const IMAGE_NT_HEADERS* m_pNtHeaders;
    CFileView m_file;
};

extern CPeImage g_PeImage;
