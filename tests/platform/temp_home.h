// A fresh folder for one test, with HOME and XDG_DATA_HOME pointed into it so that no test
// touches the real home. The folder and everything in it go when the test ends, and the
// process's umask, which tests set, is put back.
#pragma once
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zel_test {

class TempHome {
public:
    TempHome() : oldHome_(variable("HOME")), oldDataHome_(variable("XDG_DATA_HOME")), oldUmask_(currentUmask()) {
        const char* base = std::getenv("ZEL_TEST_TMP");
        const std::filesystem::path parent =
            base != nullptr && base[0] != '\0' ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(parent);
        std::string pattern = (parent / "home-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
        root_ = std::filesystem::canonical(pattern).string();
        dataHome_ = root_ + "/data";
        ::setenv("HOME", root_.c_str(), 1);
        ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
    }

    ~TempHome() {
        restore("HOME", oldHome_);
        restore("XDG_DATA_HOME", oldDataHome_);
        ::umask(oldUmask_);
        makeRemovable(root_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& root() const { return root_; }
    const std::string& dataHome() const { return dataHome_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }

private:
    static std::optional<std::string> variable(const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr ? std::nullopt : std::optional<std::string>(value);
    }
    // The umask can only be read by setting it.
    static mode_t currentUmask() {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        return mask;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    // Tests make folders without any access; give them back to the owner before removing.
    static void makeRemovable(const std::filesystem::path& folder) {
        ::chmod(folder.c_str(), 0700);
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.is_directory(error) && !entry.is_symlink(error)) makeRemovable(entry.path());
        }
    }

    std::optional<std::string> oldHome_;
    std::optional<std::string> oldDataHome_;
    mode_t oldUmask_;
    std::string root_;
    std::string dataHome_;
};

// Bytes on disk, written and read without any translation.
inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The POSIX permission bits of a file or folder; -1 when it is missing.
inline int permissionBits(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

}  // namespace zel_test
