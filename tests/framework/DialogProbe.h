#pragma once
// Resource ids of the dialog test program.
#define IDD_PROBE 200
#define IDC_FIRST 1001
#define IDC_SECOND 1002
#define IDC_CLEAR 1017
#define IDR_PROBE_ICON 128
#define IDD_MENU_PROBE 201
