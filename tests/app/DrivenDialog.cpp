#include "DrivenDialog.h"

#include <cstring>

#include "TestWindows.h"
#include "resource.h"

#include <dlgs.h>  // the open dialog's controls

namespace {

constexpr UINT kRunNextStep = WM_APP + 1;

std::vector<std::string> g_seen;
std::string g_fileToOpen;

// A modal window is answered once: when it has ended it is hidden at once.
BOOL CALLBACK AnswerModalWindow(HWND hWnd, LPARAM) {
    char szClass[16] = "", szCaption[32] = "";
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    ::GetWindowTextA(hWnd, szCaption, sizeof(szCaption));
    if (std::strcmp(szClass, "#32770") != 0 || !::IsWindowVisible(hWnd)) return TRUE;
    if (std::strcmp(szCaption, "Error !") == 0) {
        g_seen.push_back(static_cast<LPCSTR>(FirstStaticText(hWnd)));
        ::SendMessageA(hWnd, WM_COMMAND, IDOK, 0);
    } else if (std::strcmp(szCaption, "Open") == 0) {
        g_seen.push_back("[Open]");
        if (g_fileToOpen.empty()) {
            ::SendMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
            return TRUE;
        }
        // The file-name field is one of these, depending on the dialog's style.
        ::SetDlgItemTextA(hWnd, cmb13, g_fileToOpen.c_str());
        ::SetDlgItemTextA(hWnd, edt1, g_fileToOpen.c_str());
        ::SendMessageA(hWnd, WM_COMMAND, IDOK, 0);
    } else if (std::strcmp(szCaption, "Print") == 0) {
        g_seen.push_back("[Print]");
        ::SendMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
    }
    return TRUE;
}

void CALLBACK LookForModalWindows(HWND, UINT, UINT_PTR, DWORD) {
    ::EnumThreadWindows(::GetCurrentThreadId(), &AnswerModalWindow, 0);
}

}  // namespace

void CDrivenDlg::Drop(const std::vector<std::string>& paths) {
    SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
}

CString CDrivenDlg::Title() const {
    CString title;
    GetWindowText(title);
    return title;
}

bool CDrivenDlg::BoxEnabled(int nSection) const {
    return ::IsWindowEnabled(GetDlgItem(IDC_CHECK01 + nSection)->m_hWnd) != FALSE;
}

bool CDrivenDlg::BoxTicked(int nSection) const {
    return GetDlgItem(IDC_CHECK01 + nSection)->SendMessage(BM_GETCHECK) == BST_CHECKED;
}

std::string CDrivenDlg::Boxes() const {
    std::string boxes;
    for (int i = 0; i < kSectionSlots; ++i)
        boxes += BoxEnabled(i) ? (BoxTicked(i) ? 'x' : '-') : (BoxTicked(i) ? 'd' : '.');
    return boxes;
}

bool CDrivenDlg::MenuItemChecked(UINT nID) const {
    return (::GetMenuState(::GetSystemMenu(m_hWnd, FALSE), nID, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

BOOL CDrivenDlg::OnInitDialog() {
    const BOOL bResult = CZolvaneDlg::OnInitDialog();
    PostNextStep();
    return bResult;
}

LRESULT CDrivenDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunNextStep) return CZolvaneDlg::WindowProc(message, wParam, lParam);
    if (m_nNext < m_steps.size()) {
        m_steps[m_nNext++](*this);
        PostNextStep();
    } else {
        EndDialog(IDCANCEL);
    }
    return 0;
}

void CDrivenDlg::PostNextStep() { ::PostMessageA(m_hWnd, kRunNextStep, 0, 0); }

CModalWatcher::CModalWatcher() : m_nTimer(::SetTimer(NULL, 0, 20, &LookForModalWindows)) {
    g_seen.clear();
    g_fileToOpen.clear();
}

CModalWatcher::~CModalWatcher() { ::KillTimer(NULL, m_nTimer); }

void CModalWatcher::ChooseInOpenDialog(const std::string& path) { g_fileToOpen = path; }

std::vector<std::string> CModalWatcher::Take() {
    std::vector<std::string> seen;
    seen.swap(g_seen);
    return seen;
}
