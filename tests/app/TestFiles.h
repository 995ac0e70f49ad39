#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "TempFolder.h"

// A PE image whose sections have these names and contents.
struct NamedData {
    std::string name;
    std::vector<BYTE> data;
};
std::vector<BYTE> PeWithSections(const std::vector<NamedData>& sections);

// Text that is no PE image.
std::vector<BYTE> TextBytes();
