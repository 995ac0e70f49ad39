#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A folder of the test's own under the temporary folder, removed with
// everything in it when the object goes.
class CTempFolder {
public:
    explicit CTempFolder(const std::string& name);
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    // The folder's full path, without a trailing separator.
    const std::string& Path() const { return m_path; }
    // Writes the bytes into a file of that name (a relative path inside the
    // folder, folders created as needed) and returns its full path.
    std::string Write(const std::string& name, const std::vector<BYTE>& bytes) const;

private:
    std::string m_path;
};
