#pragma once
#include <windows.h>

#include <string>

// The framework's 8-bit string. It always holds its own copy of what it is
// given, so a caller may free or reuse its buffer as soon as a call returns;
// a NULL text counts as the empty string.
// (The file is not called String.h: on a case-insensitive file system that
// name would stand in for the C library's <string.h>.)
class CString {
public:
    CString() = default;
    CString(LPCSTR psz);  // NOLINT: converting, as the framework's callers expect
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCSTR psz);

    // Replaces the contents with printf-style formatted text.
    void Format(LPCSTR pszFormat, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 2, 3)));

    CString& operator+=(LPCSTR psz);
    CString& operator+=(const CString& str);
    CString& operator+=(char ch);

    int GetLength() const { return static_cast<int>(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }

    // The text, NUL-terminated, valid until the string is next changed.
    operator LPCSTR() const { return m_str.c_str(); }

private:
    std::string m_str;
};

// Declared for every mix, so that no operand falls back on the conversion to
// LPCSTR, where str + 'c' would add to the pointer instead of the text.
CString operator+(const CString& left, const CString& right);
CString operator+(const CString& left, LPCSTR right);
CString operator+(LPCSTR left, const CString& right);
CString operator+(const CString& left, char right);
CString operator+(char left, const CString& right);
bool operator==(const CString& left, LPCSTR right);
bool operator!=(const CString& left, LPCSTR right);
