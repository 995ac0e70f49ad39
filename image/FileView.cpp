/*
 * Checks ranges of a borrowed block of bytes; both reads go through Slice, which asks Contains.
 */
#include "FileView.h"

// A null base forces size 0.
CFileView::CFileView(const void* pBase, ULONGLONG cbSize)
    : m_pBase(static_cast<const BYTE*>(pBase)), m_cbSize(pBase ? cbSize : 0) {}

// With 100 bytes, offset 98 takes cb 2 but not 3; offset 100 takes only cb 0.
bool CFileView::Contains(ULONGLONG offset, ULONGLONG cb) const {
    // Written as two comparisons so that offset + cb is never formed: it could wrap.
    return offset <= m_cbSize && cb <= m_cbSize - offset;
}

const BYTE* CFileView::Slice(ULONGLONG offset, ULONGLONG cb) const {
    if (!m_pBase || !Contains(offset, cb)) return nullptr;
    return m_pBase + offset;
}

bool CFileView::ReadU16(ULONGLONG offset, WORD& value) const {
    const BYTE* p = Slice(offset, 2);
    if (!p) return false;
    // Bytes 34 12 give 0x1234.
    value = static_cast<WORD>(p[0] | (p[1] << 8));
    return true;
}

bool CFileView::ReadU32(ULONGLONG offset, DWORD& value) const {
    const BYTE* p = Slice(offset, 4);
    if (!p) return false;
    // Each byte is widened first, since shifting a promoted int by 24 could reach its sign bit.
    value = static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) |
            (static_cast<DWORD>(p[2]) << 16) | (static_cast<DWORD>(p[3]) << 24);
    return true;
}
