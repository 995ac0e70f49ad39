// The process entry of a program built on the framework. It is linked into
// programs as an object of its own (not from the library), because the
// run-time library that calls WinMain comes after the libraries on the link
// line and could no longer pull it out of one.
#include "WinApp.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
