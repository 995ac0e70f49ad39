/*
 * Finds handlers by searching static message tables from the most derived class to the root, runs
 * those for commands, and passes wait-cursor requests to the application object.
 */
#include "CmdTarget.h"

#include "WinApp.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The zero nMessage stops the entry scan at once, so the root map matches nothing; its null
    // base getter ends the chain.
    static const AFX_MSGMAP_ENTRY s_entries[] = {{0, 0, 0, nullptr}};
    static const AFX_MSGMAP s_map = {nullptr, &s_entries[0]};
    return &s_map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const {
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr;
         pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->nMessage != 0; ++pEntry) {
            if (pEntry->nMessage != nMessage) continue;
            if (nMessage == WM_COMMAND && (pEntry->nCode != nCode || pEntry->nID != nID)) continue;
            return pEntry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode) {
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(WM_COMMAND, nCode, nID);
    if (pEntry == nullptr) return FALSE;
    // Packed as in WM_COMMAND, id in the low word and code in the high; the zero stands where a
    // control's handle would be.
    pEntry->pfnThunk(this, MAKEWPARAM(nID, nCode), 0);
    return TRUE;
}

void CCmdTarget::BeginWaitCursor() {
    if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor() {
    if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(-1);
}
