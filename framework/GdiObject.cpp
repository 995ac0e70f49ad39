/*
 * Keeps one GDI handle with a single owner: destruction, move and DeleteObject all empty the
 * member through Detach, so two owners do not delete the same handle.
 */
#include "GdiObject.h"

#include <utility>

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject::CGdiObject(CGdiObject&& other) noexcept : m_hObject(other.Detach()) {}

CGdiObject& CGdiObject::operator=(CGdiObject&& other) noexcept {
    // Without this test, self-assignment would delete the object and then take back NULL.
    if (this != &other) {
        DeleteObject();
        m_hObject = other.Detach();
    }
    return *this;
}

BOOL CGdiObject::Attach(HGDIOBJ h) {
    if (m_hObject != NULL || h == NULL) return FALSE;
    m_hObject = h;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() { return std::exchange(m_hObject, static_cast<HGDIOBJ>(NULL)); }

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == NULL) return FALSE;
    // Detach runs first, so the wrapper ends up empty even when the deletion fails.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID pObject) const {
    return m_hObject != NULL ? ::GetObjectA(m_hObject, nCount, pObject) : 0;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) {
    return h != NULL ? zlv::CTempMap<CGdiObject, HGDIOBJ>::Get(h) : NULL;
}
