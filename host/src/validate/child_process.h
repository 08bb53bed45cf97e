// Runs a program in a child process with its standard output and standard error in files,
// and waits for it with a time limit.
#pragma once
#include <string>
#include <vector>

#include <aihost/validate.h>

namespace aihost::validation {

struct ChildRun {
    std::vector<std::string> argv;         // argv[0] is the program's path
    std::vector<std::string> environment;  // NAME=VALUE, the whole environment
    std::string outFile;                   // standard output goes here
    std::string errFile;                   // standard error goes here
    int timeoutSeconds = kRunTimeoutSeconds;
};

// Starts the child (standard input from /dev/null), waits until it ends or its time is up
// (then kills it), and reads the two files back. Throws std::runtime_error when the child
// cannot be started.
RunExit runChild(const ChildRun& run);

}  // namespace aihost::validation
