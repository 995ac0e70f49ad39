#pragma once
#include <string>
#include <vector>

#include "PeFormat.h"

// One input file of a given shape, named after it.
struct SeedImage {
    std::string name;
    std::vector<BYTE> bytes;
};

// Two well-formed images (PE32 and PE32+) and the hostile shapes that the
// image tests pin down: files cut inside their headers, headers and section
// tables past the end, raw data past the end or wrapping 2^32, no sections and
// more sections than the tool has slots for. The fuzzer starts from them, and
// the tool's window is started on each.
std::vector<SeedImage> SeedImages();
