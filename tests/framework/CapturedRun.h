#pragma once
#include <windows.h>

#include <string>

// One run of another program, with what it wrote to its standard output and
// error.
struct CapturedRun {
    bool bStarted = false;
    // False when the run was ended for outlasting its time.
    bool bEnded = false;
    DWORD dwExitCode = STILL_ACTIVE;
    std::string output;
};

// Runs the program with the arguments (the command line after its quoted
// name) and reads what it writes while it runs; a run that has not ended
// within dwTimeout ms is ended and reported so.
CapturedRun RunCaptured(const std::string& program, const std::string& arguments, DWORD dwTimeout);

