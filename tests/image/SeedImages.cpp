/*
 * Builds a named set of PE files, from well-formed to badly broken, each by its own small function
 * in one table. Most entries describe an image, let BuildPe lay it out, then cut the result or
 * overwrite one header field, so a broken file differs from a sound one in a known way. Fixed
 * random seeds keep the section contents the same on every run.
 */
#include "SeedImages.h"

#include <functional>
#include <string>

#include "PeBuilder.h"
#include "SampleData.h"

using namespace PeLayout;

namespace {

typedef std::vector<BYTE> Bytes;

PeSpec ThreeSections() {
    PeSpec spec;
    spec.sections = {SectionWithData(".text", CodeLikeBytes(0x300, 1)),
                     SectionWithData(".data", Bytes(0x80, 0)),
                     SectionWithData(".rsrc", CodeLikeBytes(0x41, 2))};
    return spec;
}

// Takes the image by value, so the caller's copy is untouched. A size above the current one pads
// with zeros.
Bytes Cut(Bytes image, size_t size) {
    image.resize(size);
    return image;
}

// The NT headers stay where BuildPe put them; only the field that points to them changes.
Bytes WithLfanew(DWORD dwLfanew) {
    Bytes image = BuildPe(ThreeSections());
    PutU32(image, kDosLfanew, dwLfanew);
    return image;
}

// One section whose raw-data fields are given, in a file of 0x1000 bytes.
Bytes RawExtent(DWORD dwPointer, DWORD dwSize) {
    PeSpec spec;
    spec.sections = {SectionWithRawFields(".x", dwPointer, dwSize),
                     SectionWithData(".y", CodeLikeBytes(0x100, 3))};
    // The fixed length gives the extents their meaning: a pointer of 0x1000 is exactly the end,
    // 0xFFF is the last byte, and 0xFFFFFF00 + 0x200 wraps to 0x100 in 32 bits.
    return Cut(BuildPe(spec), 0x1000);
}

Bytes ManySections(size_t n) {
    PeSpec spec;
    // Sizes grow as 1, 8, 15 and so on, up to 274 bytes for the last of 40, and each section gets
    // its own seed.
    for (size_t i = 0; i < n; ++i)
        spec.sections.push_back(SectionWithData(".s" + std::to_string(i), CodeLikeBytes(1 + 7 * i, 10 + i)));
    return BuildPe(spec);
}

struct Seed {
    const char* pszName;
    std::function<Bytes()> make;
};

// The DOS header is 64 bytes and its last four hold e_lfanew, so 59 bytes end before that field
// and 63 cut off its final byte.
const Seed kSeeds[] = {
    {"valid-pe32", [] { return BuildPe(ThreeSections()); }},
    {"valid-pe32plus",
     [] {
         PeSpec spec = Pe32PlusSpec();
         spec.sections = {SectionWithData(".text", CodeLikeBytes(0x200, 4)),
                          SectionWithData(".pdata", Bytes{1, 2, 3})};
         return BuildPe(spec);
     }},
    {"rom-magic-ia64",
     [] {
         PeSpec spec = ThreeSections();
         spec.wMachine = IMAGE_FILE_MACHINE_IA64;
         spec.wMagic = IMAGE_ROM_OPTIONAL_HDR_MAGIC;
         return BuildPe(spec);
     }},
    {"empty-file", [] { return Bytes(); }},
    {"mz-only", [] { return Cut(BuildPe(PeSpec()), 2); }},
    {"shorter-than-dos-header-59", [] { return Cut(BuildPe(PeSpec()), 59); }},
    {"shorter-than-dos-header-63", [] { return Cut(BuildPe(PeSpec()), 63); }},
    {"nt-headers-one-byte-short", [] { return Cut(BuildPe(PeSpec()), 0x80 + kNtHeadersSize - 1); }},
    {"lfanew-past-the-end", [] { return WithLfanew(0x10000); }},
    {"lfanew-near-4gib", [] { return WithLfanew(0xFFFFFFF0u); }},
    {"lfanew-max", [] { return WithLfanew(0xFFFFFFFFu); }},
    {"no-sections", [] { return BuildPe(PeSpec()); }},
    {"seventeen-sections", [] { return ManySections(17); }},
    {"forty-sections", [] { return ManySections(40); }},
    {"sections-65535-short-table",
     [] {
         PeSpec spec = ThreeSections();
         spec.bNumberOfSectionsGiven = true;
         // The table holds three headers, while 65535 of them at 40 bytes each would need about
         // 2.6 MB.
         spec.wNumberOfSections = 65535;
         return BuildPe(spec);
     }},
    {"section-table-cut-inside-a-header",
     [] {
         PeSpec spec = ThreeSections();
         // Keeps two whole section headers and 20 of the third's 40 bytes.
         return Cut(BuildPe(spec), SectionTableOffset(spec) + 2 * kSectionHeaderSize + 20);
     }},
    {"section-table-ends-at-the-end",
     [] {
         PeSpec spec;
         // Neither section brings data of its own; the second claims 16 bytes at 0x40, ahead of
         // the NT headers at 0x80.
         spec.sections = {SectionWithRawFields(".a", 0, 0), SectionWithRawFields(".b", 0x40, 0x10)};
         return BuildPe(spec);
     }},
    {"optional-header-pushes-table-past-the-end",
     [] {
         Bytes image = BuildPe(ThreeSections());
         // The section table is found by adding this size to the optional header's start, so
         // 0xFFFF moves it almost 64 KiB on.
         PutU16(image, 0x80 + kNtSizeOfOptionalHeader, 0xFFFF);
         return image;
     }},
    {"raw-data-wraps-4gib", [] { return RawExtent(0xFFFFFF00u, 0x200); }},
    {"raw-data-reaches-past-the-end", [] { return RawExtent(0x800, 0x1000); }},
    {"raw-data-starts-at-the-end", [] { return RawExtent(0x1000, 0x10); }},
    {"raw-data-huge-size", [] { return RawExtent(0x400, 0xFFFFFFFFu); }},
    {"raw-data-one-byte", [] { return RawExtent(0xFFF, 1); }},
};

}  // namespace

std::vector<SeedImage> SeedImages() {
    std::vector<SeedImage> seeds;
    // Images are built here, on each call, and keep the table's order.
    for (const Seed& seed : kSeeds) seeds.push_back(SeedImage{seed.pszName, seed.make()});
    return seeds;
}
