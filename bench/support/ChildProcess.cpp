/*
 * Forks, runs a program in the child and waits for it, then turns the exit status, a steady clock
 * and the kernel's resource usage into one result.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ChildRun RunChild(const std::vector<std::string> &command, const std::string &workingDirectory)
{
    std::vector<char *> arguments;
    for (const std::string &argument : command)
        arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);

    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    // A failed fork returns the defaults: not succeeded, all figures zero.
    if (pid < 0)
        return run;
    if (pid == 0) {
        // Qt's warnings on the offscreen platform would only clutter the report.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        if (chdir(workingDirectory.c_str()) == 0)
            execv(arguments[0], arguments.data());
        // Reached only when chdir or execv failed. _exit skips the exit handlers and stdio buffers
        // inherited from the parent, and 127 makes the run count as failed.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    pid_t waited;
    // A signal can interrupt the wait; the child is still running then, so wait again.
    do
        waited = wait4(pid, &status, 0, &usage);
    while (waited < 0 && errno == EINTR);
    const auto end = std::chrono::steady_clock::now();

    auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    run.succeeded = waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.peakMiB = usage.ru_maxrss / 1024.0; // kilobytes on Linux
    return run;
}
