#pragma once
// Resource and command identifiers of the analyser window.

#define IDD_ZOLVANE_DIALOG 102
#define IDR_MAINFRAME 128

// Chart window, created at run time as a child of the dialog.
#define IDC_PLOT 1000
// Section checkboxes "01" .. "16": box IDC_CHECK01 + i belongs to section slot i.
#define IDC_CHECK01 1001
#define IDC_CHECK02 1002
#define IDC_CHECK03 1003
#define IDC_CHECK04 1004
#define IDC_CHECK05 1005
#define IDC_CHECK06 1006
#define IDC_CHECK07 1007
#define IDC_CHECK08 1008
#define IDC_CHECK09 1009
#define IDC_CHECK10 1010
#define IDC_CHECK11 1011
#define IDC_CHECK12 1012
#define IDC_CHECK13 1013
#define IDC_CHECK14 1014
#define IDC_CHECK15 1015
#define IDC_CHECK16 1016
// The "*" button that clears the chart.
#define IDC_CLEAR 1017
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// System-menu commands; the platform's own use the low four bits.
#define IDM_OPEN 0x10
#define IDM_MODE_BYTES 0x20
#define IDM_MODE_WORDS 0x30
