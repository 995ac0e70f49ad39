#pragma once
#include <windows.h>

#include "MessageMap.h"

// Root of every class that receives messages or commands through a message map.
class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // The most derived class's map; dispatch walks from it to the root.
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // The first entry for the message in this object's map chain, or NULL. For
    // WM_COMMAND, nCode and nID must match as well.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;
    // Runs the handler of a command or control notification; FALSE when none is mapped.
    BOOL OnCmdMsg(UINT nID, UINT nCode);

    // Show the application's wait cursor until the matching End; calls nest.
    void BeginWaitCursor();
    void EndWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
};
