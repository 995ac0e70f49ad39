#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ZolvaneDlg.h"

// The main dialog run modally in the test program and driven by a script: each
// step runs from a message posted to the dialog once the step before it has
// returned, so a step acts like a user between two of the dialog's messages.
// The dialog ends after the last step.
class CDrivenDlg : public CZolvaneDlg {
public:
    using Step = std::function<void(CDrivenDlg&)>;
    explicit CDrivenDlg(std::vector<Step> steps) : CZolvaneDlg(NULL), m_steps(std::move(steps)) {}

    using CZolvaneDlg::CheckSectionBox;
    using CZolvaneDlg::EnableSectionBox;

    // What a user does, delivered at once.
    void Click(int nID) { GetDlgItem(nID)->SendMessage(BM_CLICK); }
    void SysCommand(UINT nID) { SendMessage(WM_SYSCOMMAND, nID, 0); }
    void Drop(const std::vector<std::string>& paths);

    // What a user sees.
    CString Title() const;
    bool BoxEnabled(int nSection) const;
    bool BoxTicked(int nSection) const;
    // One character per box "01" to "16": 'x' ticked and enabled, '-' enabled
    // without a tick, 'd' disabled with a tick, '.' disabled without one.
    std::string Boxes() const;
    bool MenuItemChecked(UINT nID) const;
    // How many steps of the script have run.
    size_t StepsRun() const { return m_nNext; }

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PostNextStep();

    std::vector<Step> m_steps;
    size_t m_nNext = 0;
};

// What an "Error !" box showed, read from the box itself while it stood.
struct SeenErrorBox {
    std::string message;
    std::string icon;     // "error", "warning", "information", "question", "none" or "other"
    std::string buttons;  // the captions of its shown buttons, joined by '|'
    HWND hOwner;
    bool bOthersEnabled;  // another shown window of this thread could take input while the box stood
    bool bWaitCursor;     // the cursor was the wait cursor when the box came up
};

// Answers the modal windows that this thread shows, from a timer that runs
// inside their own modal loops, and keeps what it saw: the message of each
// "Error !" box (dismissed with OK), "[Open]" for the open dialog (given the
// chosen file, or cancelled when none is set) and "[Print]" for the print
// dialog (cancelled).
class CModalWatcher {
public:
    CModalWatcher();
    ~CModalWatcher();
    CModalWatcher(const CModalWatcher&) = delete;
    CModalWatcher& operator=(const CModalWatcher&) = delete;

    // The file that the next open dialogs choose; empty: they are cancelled.
    void ChooseInOpenDialog(const std::string& path);
    // Before it answers them, each next open dialog goes to the folder and
    // shows every file type of its list in turn; what its file list then
    // holds is kept.
    void ListFileTypesInOpenDialog(const std::string& folder);
    // What was seen since the last call, in order.
    std::vector<std::string> Take();
    // The "Error !" boxes seen since the last call, in order.
    std::vector<SeenErrorBox> TakeErrorBoxes();
    // One entry per file type of the open dialogs that listed theirs: the
    // type's text, a colon and the names its file list showed, sorted and
    // each after a blank.
    std::vector<std::string> TakeFileTypes();

private:
    UINT_PTR m_nTimer;
    HHOOK m_hCreationHook;
};
