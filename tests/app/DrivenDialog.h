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

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PostNextStep();

    std::vector<Step> m_steps;
    size_t m_nNext = 0;
};

// Dismisses every "Error !" box that this thread shows, from a timer that runs
// inside the box's own modal loop, and keeps each box's message.
class CErrorBoxWatcher {
public:
    CErrorBoxWatcher();
    ~CErrorBoxWatcher();
    CErrorBoxWatcher(const CErrorBoxWatcher&) = delete;
    CErrorBoxWatcher& operator=(const CErrorBoxWatcher&) = delete;

    // The messages of the boxes dismissed since the last call.
    std::vector<std::string> Take();

private:
    UINT_PTR m_nTimer;
};
