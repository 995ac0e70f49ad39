/*
 * Makes a folder for one test under the system's temporary folder, writes files into it and
 * deletes it all in the destructor.
 */
#include "TempFolder.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

CTempFolder::CTempFolder(const std::string& name) {
    static int s_nFolders = 0;
    const fs::path path = fs::temp_directory_path() /
                          (name + "-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(++s_nFolders));
    std::error_code ignored;
    // Process ids are used again, so a folder left by an earlier run may bear this name; its files
    // must not show up in the test.
    fs::remove_all(path, ignored);
    fs::create_directories(path);
    m_path = path.string();
}

CTempFolder::~CTempFolder() {
    std::error_code ignored;  // what a program still holds open stays behind
    fs::remove_all(m_path, ignored);
}

std::string CTempFolder::Write(const std::string& name, const std::vector<BYTE>& bytes) const {
    const fs::path path = fs::path(m_path) / name;
    fs::create_directories(path.parent_path());
    // An existing file is replaced, and binary mode keeps a 0x0A byte from becoming two.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}
