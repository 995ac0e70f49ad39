#include "TempMap.h"

namespace zlv {
namespace {

// Both are constant-initialised, so maps made during static construction
// (before this file's dynamic initialisers could run) are still listed.
CTempMapBase* g_pFirstMap = nullptr;
int g_nMessageDepth = 0;

}  // namespace

CTempMapBase::CTempMapBase() : m_pNext(g_pFirstMap) { g_pFirstMap = this; }

// Maps are function-local statics, destroyed at exit; one that is gone must no
// longer be purged.
CTempMapBase::~CTempMapBase() {
    for (CTempMapBase** pp = &g_pFirstMap; *pp != nullptr; pp = &(*pp)->m_pNext) {
        if (*pp == this) {
            *pp = m_pNext;
            break;
        }
    }
}

void CTempMapBase::PurgeMessageTemporaries() {
    for (CTempMapBase* p = g_pFirstMap; p != nullptr; p = p->m_pNext) p->Purge();
}

bool CTempMapBase::InMessage() { return g_nMessageDepth > 0; }

void CTempMapBase::EnterMessage() { ++g_nMessageDepth; }

void CTempMapBase::LeaveMessage() {
    if (--g_nMessageDepth == 0) PurgeMessageTemporaries();
}

}  // namespace zlv
