#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `job` in a child process as a user who is not root, so that file permissions hold for it
// whoever runs the tests: under root, as CI runs them, the child becomes nobody (65534) first.
// Returns the exit code the job returns (0 to 254), or -1 when the child could not give up root
// or did not exit.
template <typename Job> int RunAsUnprivilegedUser(Job job)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(255);
        _exit(job());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}
