/*
 * Runs a program with its output and error streams joined in one pipe and collects the text.
 * RunCaptured alternates between emptying the pipe and a short wait on the process, until it exits
 * or its time is up. Every handle opened on the way is closed before the result is returned.
 */
#include "CapturedRun.h"

namespace {

// Reads what the pipe holds now, without waiting for more.
void ReadAvailable(HANDLE hRead, std::string& output) {
    DWORD dwAvailable = 0;
    // ReadFile on an empty pipe would block while the program is silent, so the loop asks first
    // and reads only what is there.
    while (::PeekNamedPipe(hRead, NULL, 0, NULL, &dwAvailable, NULL) && dwAvailable > 0) {
        char buffer[512];
        DWORD dwRead = 0;
        if (!::ReadFile(hRead, buffer, sizeof(buffer), &dwRead, NULL) || dwRead == 0) return;
        output.append(buffer, dwRead);
    }
}

}  // namespace

// The pipe is drained while the program runs: one that fills it would
// otherwise wait on its writes until the time runs out.
CapturedRun RunCaptured(const std::string& program, const std::string& arguments, DWORD dwTimeout) {
    CapturedRun run;
    // TRUE makes both pipe ends inheritable; the read end is then excluded, so the child gets only
    // the write end.
    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, TRUE};
    HANDLE hRead = NULL, hWrite = NULL;
    if (!::CreatePipe(&hRead, &hWrite, &sa, 0)) return run;
    ::SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = hWrite;
    si.hStdError = hWrite;
    si.hStdInput = NULL;
    // The quotes keep a program path with spaces as one argument. CreateProcessA may need a
    // writable command line, hence the std::string buffer.
    std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
    PROCESS_INFORMATION pi = {};
    run.bStarted =
        ::CreateProcessA(program.c_str(), &commandLine[0], NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi) != FALSE;
    ::CloseHandle(hWrite);
    if (run.bStarted) {
        const ULONGLONG start = ::GetTickCount64();
        for (;;) {
            ReadAvailable(hRead, run.output);
            if (::WaitForSingleObject(pi.hProcess, 20) == WAIT_OBJECT_0) {
                run.bEnded = true;
                break;
            }
            if (::GetTickCount64() - start > dwTimeout) {
                ::TerminateProcess(pi.hProcess, STILL_ACTIVE);
                ::WaitForSingleObject(pi.hProcess, INFINITE);
                break;
            }
        }
        // Collects what was written between the last read in the loop and the end of the process.
        ReadAvailable(hRead, run.output);
        ::GetExitCodeProcess(pi.hProcess, &run.dwExitCode);
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
    }
    ::CloseHandle(hRead);
    return run;
}
