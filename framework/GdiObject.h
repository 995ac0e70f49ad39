#pragma once
#include <windows.h>

#include "TempMap.h"

// Owner of one GDI object (pen, font, bitmap): the object is deleted with its
// owner. Owners can be moved, never copied. Wrappers handed out by FromHandle
// (and by CDC::SelectObject for the object selected before) only borrow.
class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    CGdiObject(CGdiObject&& other) noexcept;
    CGdiObject& operator=(CGdiObject&& other) noexcept;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Takes ownership of h; FALSE when this already owns an object.
    BOOL Attach(HGDIOBJ h);
    // Gives up ownership without deleting.
    HGDIOBJ Detach();
    // Deletes the owned object now (DeleteObject).
    BOOL DeleteObject();
    // Copies the object's description, such as a LOGFONT (GetObjectA).
    int GetObject(int nCount, LPVOID pObject) const;

    // A borrowing wrapper of h, see TempMap.h for how long it lives.
    static CGdiObject* FromHandle(HGDIOBJ h);

    HGDIOBJ m_hObject = NULL;

private:
    template <class T, class H>
    friend class zlv::CTempMap;
    void AttachTemporary(HGDIOBJ h) { m_hObject = h; }
    void DetachTemporary() { m_hObject = NULL; }
};
