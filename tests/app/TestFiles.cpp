/*
 * Makes file contents in memory for the tests; sections enter the PE spec in the order the caller
 * lists them.
 */
#include "TestFiles.h"

#include "PeBuilder.h"

std::vector<BYTE> PeWithSections(const std::vector<NamedData>& sections) {
    PeSpec spec;
    for (const NamedData& section : sections) spec.sections.push_back(SectionWithData(section.name, section.data));
    return BuildPe(spec);
}

std::vector<BYTE> TextBytes() {
    const std::string text = "Notes on the build: nothing to see here.\r\n";
    return std::vector<BYTE>(text.begin(), text.end());
}
