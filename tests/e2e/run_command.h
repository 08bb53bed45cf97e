// Runs a shell command and collects its standard output and exit status; gives a command a
// folder of its own under the test's temporary folder.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

struct CommandResult {
    int status = -1;
    std::string output;
};

inline CommandResult runCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, read);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

// An empty folder NAME under the test program's temporary folder, made anew.
inline std::filesystem::path freshTestFolder(const std::string& name) {
    const char* base = std::getenv("ZEL_TEST_TMP");
    const std::filesystem::path folder = std::filesystem::path(base ? base : "/tmp") / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
