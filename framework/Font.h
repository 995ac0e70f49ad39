#pragma once
#include "GdiObject.h"

// Owner of one font.
class CFont : public CGdiObject {
public:
    // A font from a full description; FALSE when it cannot be made or this
    // already owns one (CreateFontIndirectA).
    BOOL CreateFontIndirect(const LOGFONTA* pLogFont);
    static CFont* FromHandle(HFONT h);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};
