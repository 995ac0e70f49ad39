#pragma once
#include "Wnd.h"

// A modal dialog built from a dialog template in the program's resources.
// DoModal runs the platform's modal loop; Enter, Escape and the system menu's
// Close end it through OnOK (which first moves the controls' values into the
// variables with UpdateData(TRUE)) and OnCancel.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);

    // Creates the dialog, calls OnInitDialog and returns the value given to
    // EndDialog once it has ended; -1 when it could not be created (DialogBoxParamA).
    virtual INT_PTR DoModal();
    // Moves the variables onto the controls; TRUE lets the platform give the
    // focus to the first control.
    virtual BOOL OnInitDialog();
    void EndDialog(int nResult);  // EndDialog

protected:
    virtual void OnOK();
    virtual void OnCancel();
    // Commands that neither the dialog nor its controls take go on to the
    // application object.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL InitDialog(HWND hWnd, WPARAM wParam, LPARAM lParam);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
};
