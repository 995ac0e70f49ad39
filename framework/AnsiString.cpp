#include "AnsiString.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

CString::CString(LPCSTR psz) : m_str(psz != NULL ? psz : "") {}

CString& CString::operator=(LPCSTR psz) {
    // Assigning a pointer into our own text is allowed: assign() copies first.
    m_str.assign(psz != NULL ? psz : "");
    return *this;
}

void CString::Format(LPCSTR pszFormat, ...) {
    // Formatted into a separate buffer, so an argument may be this very string.
    va_list args;
    va_start(args, pszFormat);
    va_list measure;
    va_copy(measure, args);
    const int nLength = std::vsnprintf(NULL, 0, pszFormat, measure);
    va_end(measure);
    std::string result;
    if (nLength > 0) {
        result.resize(static_cast<size_t>(nLength) + 1);
        std::vsnprintf(&result[0], result.size(), pszFormat, args);
        result.resize(static_cast<size_t>(nLength));
    }
    va_end(args);
    m_str.swap(result);
}

CString& CString::operator+=(LPCSTR psz) {
    if (psz != NULL) m_str.append(psz);
    return *this;
}

CString& CString::operator+=(const CString& str) {
    m_str.append(str.m_str);
    return *this;
}

CString& CString::operator+=(char ch) {
    m_str.push_back(ch);
    return *this;
}

namespace {

// Every concatenation goes through the matching +=, so a NULL text stays empty.
template <typename L, typename R>
CString Concatenate(const L& left, const R& right) {
    CString result;
    result += left;
    result += right;
    return result;
}

}  // namespace

CString operator+(const CString& left, const CString& right) { return Concatenate(left, right); }
CString operator+(const CString& left, LPCSTR right) { return Concatenate(left, right); }
CString operator+(LPCSTR left, const CString& right) { return Concatenate(left, right); }
CString operator+(const CString& left, char right) { return Concatenate(left, right); }
CString operator+(char left, const CString& right) { return Concatenate(left, right); }

bool operator==(const CString& left, LPCSTR right) {
    return std::strcmp(left, right != NULL ? right : "") == 0;
}

bool operator!=(const CString& left, LPCSTR right) { return !(left == right); }
