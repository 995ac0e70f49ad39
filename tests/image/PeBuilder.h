#pragma once
#include <string>
#include <vector>

#include "PeFormat.h"

// Lays out a small PE image byte by byte, so each test states the one header
// field it bends and the rest stays well-formed. Fields left at their defaults
// give a valid PE32 image for i386.
struct PeSection {
    std::string name;
    std::vector<BYTE> data;
    // Override the header's raw-data fields (hostile images); the data is then
    // not placed in the file.
    bool bRawFieldsGiven = false;
    DWORD dwPointerToRawData = 0;
    DWORD dwSizeOfRawData = 0;
};

struct PeSpec {
    DWORD dwLfanew = 0x80;
    WORD wMachine = IMAGE_FILE_MACHINE_I386;
    WORD wMagic = IMAGE_NT_OPTIONAL_HDR32_MAGIC;
    WORD wSizeOfOptionalHeader = 224;
    // NumberOfSections as written; by default the number of sections below.
    bool bNumberOfSectionsGiven = false;
    WORD wNumberOfSections = 0;
    std::vector<PeSection> sections;
};

// The image's bytes: headers, section table, then each section's data.
std::vector<BYTE> BuildPe(const PeSpec& spec);

// A valid PE32+ image for AMD64 with the given sections.
PeSpec Pe32PlusSpec();

PeSection SectionWithData(const std::string& name, const std::vector<BYTE>& data);
PeSection SectionWithRawFields(const std::string& name, DWORD dwPointer, DWORD dwSize);

// Offset of the first section header in an image built from spec.
ULONGLONG SectionTableOffset(const PeSpec& spec);

void PutU16(std::vector<BYTE>& image, ULONGLONG offset, WORD value);
void PutU32(std::vector<BYTE>& image, ULONGLONG offset, DWORD value);
