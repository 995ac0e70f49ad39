#pragma once

// Shows the application's wait cursor for the life of the object, on every
// way out of the scope that holds it; nests with other wait cursors.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
