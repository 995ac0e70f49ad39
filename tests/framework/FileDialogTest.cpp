#include <gtest/gtest.h>

#include <string>

#include "TestWindows.h"

namespace {

// What the test saw of the open dialog while it was shown; filled by a timer
// inside the dialog's modal loop, which then ends the dialog.
struct SeenOpenDialog {
    CString fileToChoose;  // empty: cancel
    bool bFound = false;
    HWND hWndOwner = NULL;
    LRESULT nFilterChoices = 0;
    std::string firstChoice;
    std::string okButton;
};
SeenOpenDialog g_seen;
const char kTitle[] = "open probe";

void CALLBACK LookForOpenDialog(HWND, UINT, UINT_PTR idEvent, DWORD) {
    const HWND hDlg = ::FindWindowA("#32770", kTitle);
    if (hDlg == NULL || !::IsWindowVisible(hDlg)) return;
    ::KillTimer(NULL, idEvent);
    g_seen.bFound = true;
    g_seen.hWndOwner = ::GetWindow(hDlg, GW_OWNER);
    const HWND hTypes = ::GetDlgItem(hDlg, cmb1);
    g_seen.nFilterChoices = ::SendMessageA(hTypes, CB_GETCOUNT, 0, 0);
    char szChoice[64] = "";
    ::SendMessageA(hTypes, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(szChoice));
    g_seen.firstChoice = szChoice;
    char szOk[32] = "";
    ::GetDlgItemTextA(hDlg, IDOK, szOk, sizeof(szOk));
    g_seen.okButton = szOk;
    if (g_seen.fileToChoose.IsEmpty()) {
        ::PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    // The file-name field is one of these, depending on the dialog's style.
    ::SetDlgItemTextA(hDlg, cmb13, g_seen.fileToChoose);
    ::SetDlgItemTextA(hDlg, edt1, g_seen.fileToChoose);
    ::PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
}

CString ThisProgram() {
    char szPath[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, szPath, MAX_PATH);
    return CString(szPath);
}

INT_PTR RunOpenDialog(CFileDialog& dlg, const CString& fileToChoose) {
    g_seen = SeenOpenDialog();
    g_seen.fileToChoose = fileToChoose;
    dlg.m_ofn.lpstrTitle = kTitle;
    ::SetTimer(NULL, 0, 50, &LookForOpenDialog);
    return dlg.DoModal();
}

const char kFilter[] = "EXE  (*.exe)|*.exe|DLL  (*.dll)|*.dll|ALL  (*.*)|*.*||";
const DWORD kFlags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ENABLESIZING;

}  // namespace

TEST(FileDialog, OffersTheFilterChoicesAndGivesTheChosenPath) {
    CWinApp app("file dialog probe");
    CHostWindow main("file dialog main window");
    app.m_pMainWnd = main.Wnd();
    CFileDialog dlg(TRUE, NULL, NULL, kFlags, kFilter, NULL);
    const CString path = ThisProgram();
    ASSERT_EQ(RunOpenDialog(dlg, path), IDOK);
    ASSERT_TRUE(g_seen.bFound);
    EXPECT_EQ(g_seen.hWndOwner, main.Handle()) << "without a parent the main window owns it";
    EXPECT_EQ(g_seen.okButton, "&Open") << "an Open dialog, not a Save one";
    EXPECT_EQ(g_seen.nFilterChoices, 3);
    EXPECT_EQ(g_seen.firstChoice, "EXE  (*.exe)");
    EXPECT_EQ(lstrcmpiA(dlg.GetPathName(), path), 0) << static_cast<LPCSTR>(dlg.GetPathName());
}

TEST(FileDialog, CancelGivesIdCancelAndNoPath) {
    CWinApp app("file dialog probe");
    CFileDialog dlg(TRUE, NULL, NULL, kFlags, kFilter, NULL);
    EXPECT_EQ(RunOpenDialog(dlg, ""), IDCANCEL);
    EXPECT_TRUE(g_seen.bFound);
    EXPECT_TRUE(dlg.GetPathName().IsEmpty());
}

TEST(FileDialog, FilterListEndsInTwoNulsEvenWithoutTheClosingBars) {
    CFileDialog dlg(TRUE, NULL, NULL, kFlags, "EXE  (*.exe)|*.exe", NULL);
    // Read no further than the list's own end: the second NUL. A list that
    // lacks it runs on into its block's spare bytes, which this program's
    // operator new fills with something other than NUL (FilledHeap.cpp).
    const char* pList = dlg.m_ofn.lpstrFilter;
    const std::string expected("EXE  (*.exe)\0*.exe\0\0", 20);
    EXPECT_EQ(std::string(pList, expected.size()), expected);
}
