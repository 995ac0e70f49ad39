#include "MappedFile.h"

CMappedFile::CMappedFile()
    : m_hFile(INVALID_HANDLE_VALUE),
      m_hMapping(NULL),
      m_dwSizeHigh(0),
      m_dwSizeLow(0),
      m_pView(NULL),
      m_bOpen(FALSE) {}

CMappedFile::~CMappedFile() { Close(); }

BOOL CMappedFile::Open(LPCSTR pszPath) {
    if (m_bOpen) Close();

    m_hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, NULL);
    if (m_hFile == INVALID_HANDLE_VALUE) return FALSE;

    m_dwSizeHigh = 0;
    m_dwSizeLow = GetFileSize(m_hFile, &m_dwSizeHigh);
    // Both halves are tested: a file of exactly 4 GiB (or a multiple) is not empty.
    // An empty file cannot be mapped, so it is refused here.
    if (m_dwSizeLow == 0 && m_dwSizeHigh == 0) {
        ReleaseFailedOpen();
        return FALSE;
    }

    m_hMapping = CreateFileMappingA(m_hFile, NULL, PAGE_READONLY, m_dwSizeHigh, m_dwSizeLow, NULL);
    if (m_hMapping == NULL) {
        ReleaseFailedOpen();
        return FALSE;
    }

    // A file too large for the address space fails here.
    m_pView = MapViewOfFile(m_hMapping, FILE_MAP_READ, 0, 0, 0);
    if (m_pView == NULL) {
        ReleaseFailedOpen();
        return FALSE;
    }

    m_bOpen = TRUE;
    return TRUE;
}

ULONGLONG CMappedFile::GetSize() const {
    if (!m_bOpen) return 0;
    return (static_cast<ULONGLONG>(m_dwSizeHigh) << 32) | m_dwSizeLow;
}

// Gives back what a failed Open acquired, so the file is free again at once.
void CMappedFile::ReleaseFailedOpen() {
    if (m_hMapping != NULL) {
        CloseHandle(m_hMapping);
        m_hMapping = NULL;
    }
    CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
}

BOOL CMappedFile::Close() {
    if (!m_bOpen) return TRUE;
    if (m_pView != NULL) {
        if (!UnmapViewOfFile(m_pView)) return FALSE;
        m_pView = NULL;
    }
    if (m_hMapping != NULL) {
        if (!CloseHandle(m_hMapping)) return FALSE;
        m_hMapping = NULL;
    }
    if (m_hFile != INVALID_HANDLE_VALUE) {
        if (!CloseHandle(m_hFile)) return FALSE;
        m_hFile = INVALID_HANDLE_VALUE;
    }
    m_bOpen = FALSE;
    return TRUE;
}
