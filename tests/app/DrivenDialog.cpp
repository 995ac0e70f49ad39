/*
 * Runs the main dialog from a list of steps and answers the modal windows that come up meanwhile.
 * Each step is started by a posted message, and the next message is posted only when the step has
 * returned. If a step opens a modal window, it waits inside that window's message loop, where the
 * watcher's timer fires, notes what is shown and ends the window, so the step can go on. The
 * watcher's findings and settings live in file-level variables, because the timer and hook
 * callbacks receive no pointer to it.
 */
#include "DrivenDialog.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "TestWindows.h"
#include "resource.h"

#include <commctrl.h>  // the open dialog's file list
#include <dlgs.h>      // the open dialog's controls

namespace {

constexpr UINT kRunNextStep = WM_APP + 1;

// Shared by all watchers and cleared when one is constructed, so only one should exist at a time.
std::vector<std::string> g_seen;
std::vector<SeenErrorBox> g_errorBoxes;
std::vector<std::string> g_fileTypes;
std::string g_fileToOpen;
std::string g_folderToList;
// The cursor of this thread when each dialog-class window was created, so
// that what a load set is seen before the box can take mouse input.
std::map<HWND, HCURSOR> g_cursorAtCreation;

// EnumChildWindows also visits the children of children, so a control nested inside another child
// window is found.
std::vector<HWND> Descendants(HWND hWnd) {
    std::vector<HWND> found;
    ::EnumChildWindows(
        hWnd,
        [](HWND hChild, LPARAM lParam) {
            reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hChild);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

LRESULT CALLBACK NoteCursorAtCreation(int nCode, WPARAM wParam, LPARAM lParam) {
    // "#32770" is the window class of system dialogs and message boxes. At HCBT_CREATEWND the
    // window exists but is not yet shown, and wParam is its handle.
    if (nCode == HCBT_CREATEWND && HasClass(reinterpret_cast<HWND>(wParam), "#32770"))
        g_cursorAtCreation[reinterpret_cast<HWND>(wParam)] = ::GetCursor();
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

// The standard icon that the box shows.
std::string IconName(HWND hBox) {
    const HICON hIcon = ShownIcon(hBox);
    if (hIcon == NULL) return "none";
    const std::pair<LPCSTR, const char*> icons[] = {
        {IDI_HAND, "error"}, {IDI_EXCLAMATION, "warning"}, {IDI_ASTERISK, "information"}, {IDI_QUESTION, "question"}};
    // Loading a standard icon returns a shared handle, so comparing handles is enough to recognise
    // it.
    for (const auto& [pszId, pszName] : icons) {
        if (hIcon == ::LoadIconA(NULL, pszId)) return pszName;
    }
    return "other";
}

// Whether a shown top-level window of this thread other than hBox takes input.
bool OtherWindowEnabled(HWND hBox) {
    struct Search {
        HWND hBox;
        bool bEnabled;
    } search = {hBox, false};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) {
            auto* pSearch = reinterpret_cast<Search*>(lParam);
            if (hWnd != pSearch->hBox && ::IsWindowVisible(hWnd) && ::IsWindowEnabled(hWnd))
                pSearch->bEnabled = true;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.bEnabled;
}

void NoteErrorBox(HWND hBox) {
    const auto it = g_cursorAtCreation.find(hBox);
    // A box whose creation was not noted counts as one without the wait cursor.
    const HCURSOR hcurAtCreation = it != g_cursorAtCreation.end() ? it->second : NULL;
    g_errorBoxes.push_back({static_cast<LPCSTR>(FirstStaticText(hBox)), IconName(hBox), ShownButtonTexts(hBox),
                            ::GetWindow(hBox, GW_OWNER), OtherWindowEnabled(hBox),
                            hcurAtCreation != NULL && hcurAtCreation == ::LoadCursorA(NULL, IDC_WAIT)});
}

// The names that the open dialog's file list shows, sorted.
std::string ListedFiles(HWND hDlg) {
    std::vector<std::string> names;
    for (HWND hChild : Descendants(hDlg)) {
        if (!HasClass(hChild, WC_LISTVIEWA)) continue;
        const int nItems = static_cast<int>(::SendMessageA(hChild, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < nItems; ++i) {
            char szName[MAX_PATH] = "";
            // The zeroed iSubItem selects the first column, which holds the name.
            LVITEMA item = {};
            item.pszText = szName;
            item.cchTextMax = MAX_PATH;
            ::SendMessageA(hChild, LVM_GETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            names.push_back(szName);
        }
    }
    // Sorting makes the result independent of the order in the list: "b.exe" and "a.exe" give "
    // a.exe b.exe".
    std::sort(names.begin(), names.end());
    std::string listed;
    for (const std::string& name : names) listed += " " + name;
    return listed;
}

// Chooses each file type in turn, as a user picks it from the list, and
// notes the files the dialog then lists for it.
void NoteFileTypes(HWND hDlg) {
    const HWND hTypes = ::GetDlgItem(hDlg, cmb1);
    const int nTypes = static_cast<int>(::SendMessageA(hTypes, CB_GETCOUNT, 0, 0));
    // CB_SETCURSEL sends no notification of its own, so the dialog is told of each choice by hand;
    // otherwise it would not learn of the new type.
    for (int k = 0; k < nTypes; ++k) {
        char szType[64] = "";
        ::SendMessageA(hTypes, CB_GETLBTEXT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(szType));
        ::SendMessageA(hTypes, CB_SETCURSEL, static_cast<WPARAM>(k), 0);
        // What the list tells its dialog when the user picks an entry.
        for (const WORD wCode : {CBN_SELCHANGE, CBN_SELENDOK})
            ::SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(cmb1, wCode), reinterpret_cast<LPARAM>(hTypes));
        g_fileTypes.push_back(szType + std::string(":") + ListedFiles(hDlg));
    }
}

// Types the name into the open dialog's file-name field and confirms it.
void EnterInFileNameField(HWND hDlg, const std::string& name) {
    // The field is one of these, depending on the dialog's style.
    ::SetDlgItemTextA(hDlg, cmb13, name.c_str());
    ::SetDlgItemTextA(hDlg, edt1, name.c_str());
    ::SendMessageA(hDlg, WM_COMMAND, IDOK, 0);
}

// A modal window is answered once: when it has ended it is hidden at once.
BOOL CALLBACK AnswerModalWindow(HWND hWnd, LPARAM) {
    // Returning TRUE keeps the enumeration going to the thread's other windows. Hidden dialogs are
    // skipped, which includes those already answered.
    if (!HasClass(hWnd, "#32770") || !::IsWindowVisible(hWnd)) return TRUE;
    char szCaption[32] = "";
    ::GetWindowTextA(hWnd, szCaption, sizeof(szCaption));
    // The class is common to many dialogs, so the caption decides; a dialog with another caption
    // is left alone.
    if (std::strcmp(szCaption, "Error !") == 0) {
        // Text, icon and buttons are read before IDOK is sent, since that ends the box.
        g_seen.push_back(static_cast<LPCSTR>(FirstStaticText(hWnd)));
        NoteErrorBox(hWnd);
        ::SendMessageA(hWnd, WM_COMMAND, IDOK, 0);
    } else if (std::strcmp(szCaption, "Open") == 0) {
        g_seen.push_back("[Open]");
        // The folder is listed first, while the dialog is still open; choosing the file or
        // cancelling then ends it.
        if (!g_folderToList.empty()) {
            EnterInFileNameField(hWnd, g_folderToList);  // a folder's name opens that folder
            NoteFileTypes(hWnd);
        }
        if (g_fileToOpen.empty()) {
            ::SendMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
            return TRUE;
        }
        EnterInFileNameField(hWnd, g_fileToOpen);
    } else if (std::strcmp(szCaption, "Print") == 0) {
        g_seen.push_back("[Print]");
        ::SendMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
    }
    return TRUE;
}

// Runs when a message loop of this thread dispatches the timer message, and so also while a modal
// window holds up the code that opened it.
void CALLBACK LookForModalWindows(HWND, UINT, UINT_PTR, DWORD) {
    ::EnumThreadWindows(::GetCurrentThreadId(), &AnswerModalWindow, 0);
}

}  // namespace

// The message is sent, not posted, so the call returns only when the dialog has handled the drop.
void CDrivenDlg::Drop(const std::vector<std::string>& paths) {
    SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
}

CString CDrivenDlg::Title() const {
    CString title;
    GetWindowText(title);
    return title;
}

// nSection counts from 0, so 0 is box "01". The control ids must be consecutive, and a slot
// without a control must not be asked for.
bool CDrivenDlg::BoxEnabled(int nSection) const {
    return ::IsWindowEnabled(GetDlgItem(IDC_CHECK01 + nSection)->m_hWnd) != FALSE;
}

bool CDrivenDlg::BoxTicked(int nSection) const {
    return GetDlgItem(IDC_CHECK01 + nSection)->SendMessage(BM_GETCHECK) == BST_CHECKED;
}

// With box "01" ticked, "02" enabled without a tick and the rest disabled without one, the text is
// "x-" and fourteen dots.
std::string CDrivenDlg::Boxes() const {
    std::string boxes;
    for (int i = 0; i < kSectionSlots; ++i)
        boxes += BoxEnabled(i) ? (BoxTicked(i) ? 'x' : '-') : (BoxTicked(i) ? 'd' : '.');
    return boxes;
}

bool CDrivenDlg::MenuItemChecked(UINT nID) const {
    // FALSE asks for the window's current system menu; TRUE would reset it to the default and lose
    // its changes.
    return (::GetMenuState(::GetSystemMenu(m_hWnd, FALSE), nID, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

BOOL CDrivenDlg::OnInitDialog() {
    // The base class finishes its own set-up first; the posted message then waits in the queue
    // until the dialog's message loop takes it.
    const BOOL bResult = CZolvaneDlg::OnInitDialog();
    PostNextStep();
    return bResult;
}

LRESULT CDrivenDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunNextStep) return CZolvaneDlg::WindowProc(message, wParam, lParam);
    if (m_nNext < m_steps.size()) {
        // The index moves on before the step runs, so StepsRun called inside the first step
        // already gives 1. Posting only after the return keeps steps from nesting when one opens a
        // modal window.
        m_steps[m_nNext++](*this);
        PostNextStep();
    } else {
        // Two steps take three messages, the last of which ends the dialog; an empty script ends
        // it on the first.
        EndDialog(IDCANCEL);
    }
    return 0;
}

// Posting lets the current handler return first; sending would run the next step inside it.
void CDrivenDlg::PostNextStep() { ::PostMessageA(m_hWnd, kRunNextStep, 0, 0); }

// With no window given, SetTimer chooses the timer's id, which the destructor needs to stop it.
// Timer and hook belong to the constructing thread, so that must be the thread that shows the
// windows.
CModalWatcher::CModalWatcher()
    : m_nTimer(::SetTimer(NULL, 0, 20, &LookForModalWindows)),
      m_hCreationHook(::SetWindowsHookExA(WH_CBT, &NoteCursorAtCreation, NULL, ::GetCurrentThreadId())) {
    // Nothing is lost by clearing after the timer has started, as it cannot fire until this thread
    // handles messages again.
    g_seen.clear();
    g_errorBoxes.clear();
    g_fileTypes.clear();
    g_fileToOpen.clear();
    g_folderToList.clear();
    g_cursorAtCreation.clear();
}

CModalWatcher::~CModalWatcher() {
    ::UnhookWindowsHookEx(m_hCreationHook);
    ::KillTimer(NULL, m_nTimer);
}

// The path is not used up by a dialog: it serves later ones too, until it is replaced or a new
// watcher is constructed.
void CModalWatcher::ChooseInOpenDialog(const std::string& path) { g_fileToOpen = path; }

void CModalWatcher::ListFileTypesInOpenDialog(const std::string& folder) { g_folderToList = folder; }

std::vector<std::string> CModalWatcher::Take() {
    std::vector<std::string> seen;
    // The swap hands over the entries and leaves the shared list empty for what comes next.
    seen.swap(g_seen);
    return seen;
}

std::vector<SeenErrorBox> CModalWatcher::TakeErrorBoxes() {
    std::vector<SeenErrorBox> seen;
    seen.swap(g_errorBoxes);
    return seen;
}

std::vector<std::string> CModalWatcher::TakeFileTypes() {
    std::vector<std::string> seen;
    seen.swap(g_fileTypes);
    return seen;
}
