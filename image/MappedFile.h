#pragma once
#include <windows.h>

// Read-only access to the whole of one input file as a single block of memory:
// one read-only mapping of the file's full size and one view of all of it from
// offset 0. Other programs may read the file while it is open but not write it.
//
// The view is valid from a successful Open until the next Close or Open;
// pointers into it must not outlive that.
class CMappedFile {
public:
    CMappedFile();
    virtual ~CMappedFile();

    CMappedFile(const CMappedFile&) = delete;
    CMappedFile& operator=(const CMappedFile&) = delete;

    // Maps the whole file read-only; FALSE leaves the object not open, holding nothing.
    BOOL Open(LPCSTR pszPath);
    BOOL IsOpen() const { return m_bOpen; }
    // The view's base address while open, else NULL.
    const void* GetView() const { return m_bOpen ? m_pView : NULL; }
    // The file's whole size in bytes while open, else 0: the bound for every read of the view.
    ULONGLONG GetSize() const;
    // Releases view, mapping and file in that order; FALSE when a release failed,
    // in which case a later Close resumes with the first resource still held.
    BOOL Close();

private:
    void ReleaseFailedOpen();

    HANDLE m_hFile;
    HANDLE m_hMapping;
    DWORD m_dwSizeHigh;
    DWORD m_dwSizeLow;
    const void* m_pView;
    BOOL m_bOpen;
};

extern CMappedFile g_MappedFile;
