#pragma once

#include <string>
#include <vector>

// One run of a program in a child process, measured from fork to exit.
struct ChildRun
{
    bool succeeded = false; // exited normally with status 0
    double wallMs = 0;
    double cpuMs = 0;   // user and system time of the child
    double peakMiB = 0; // its peak resident memory (maxrss)
};

// Runs the program with the arguments in the working directory and waits for it.
ChildRun RunChild(const std::vector<std::string> &command, const std::string &workingDirectory);
