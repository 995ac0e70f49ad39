#pragma once
#include "PeFormat.h"

// A borrowed, bounds-checked window on the bytes of one input file. Every read
// of the file's contents goes through here: an offset is widened to 64 bits and
// compared with the file's size before a single byte is touched, so neither a
// hostile offset nor a sum of offsets can reach outside the file or wrap.
class CFileView {
public:
    CFileView() = default;
    CFileView(const void* pBase, ULONGLONG cbSize);

    const BYTE* GetBase() const { return m_pBase; }
    ULONGLONG GetSize() const { return m_cbSize; }

    // True when the cb bytes starting at offset all lie inside the file.
    bool Contains(ULONGLONG offset, ULONGLONG cb) const;

    // The address of the cb bytes at offset, or NULL when they do not all lie inside.
    const BYTE* Slice(ULONGLONG offset, ULONGLONG cb) const;

    // Little-endian reads at any alignment; false (value untouched) outside the file.
    bool ReadU16(ULONGLONG offset, WORD& value) const;
    bool ReadU32(ULONGLONG offset, DWORD& value) const;

private:
    const BYTE* m_pBase = nullptr;
    ULONGLONG m_cbSize = 0;
};
