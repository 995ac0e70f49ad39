#pragma once
#include <windows.h>

#include <cstring>

// Writes one step of the program's life to standard output at once, without
// the run-time library, which may not be ready (or no longer be) at the
// moments logged.
inline void LogStep(const char* pszStep) {
    DWORD dwWritten = 0;
    const HANDLE hOut = ::GetStdHandle(STD_OUTPUT_HANDLE);
    ::WriteFile(hOut, pszStep, static_cast<DWORD>(std::strlen(pszStep)), &dwWritten, NULL);
    ::WriteFile(hOut, "\n", 1, &dwWritten, NULL);
}
