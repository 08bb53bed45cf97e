/*
 * Writes PNG pictures into a directory, either one per window a user would see on its own or one
 * of the whole screen. snapWindows lists the top-level windows through EnumWindows and the collect
 * callback, keeping a window only when it is visible and has no visible owner. Each picture is
 * named from the given prefix and the window's cleaned-up title, with -2, -3 and so on added when
 * a name repeats. A failure to create the directory is ignored, but a picture that cannot be
 * written throws std::invalid_argument. The paths come back in the order EnumWindows visited the
 * windows.
 */
#include <aihost/snapshots.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include <windows.h>
#include <win32/testing_paint.h>

#include <aihost/utf.h>

namespace aihost {

namespace {

// A window owned by another visible window is left out, so only windows with no owner or a hidden
// owner get pictures of their own.
bool shownByItself(HWND window) {
    if (!IsWindowVisible(window)) return false;
    // A top-level window's GWLP_HWNDPARENT is its owner.
    const auto owner = reinterpret_cast<HWND>(GetWindowLongPtrW(window, GWLP_HWNDPARENT));
    return owner == nullptr || !IsWindowVisible(owner);
}

// EnumWindows callback: the LPARAM carries the result vector, and returning TRUE lets the
// enumeration visit every top-level window.
BOOL CALLBACK collect(HWND window, LPARAM list) {
    if (shownByItself(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::string titleOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One extra unit leaves room for the terminator that GetWindowTextW writes.
    std::wstring units(std::size_t(length) + 1, L'\0');
    // Shrinks the buffer to the count GetWindowTextW actually copied, which can be less than the
    // reported length, so no trailing zeros reach the UTF-8 text.
    units.resize(std::size_t(GetWindowTextW(window, units.data(), length + 1)));
    return utf::wideToUtf8(units);
}

}  // namespace

std::string titleForFileName(const std::string& title) {
    std::string out;
    // UTF-8 lead and continuation bytes are 0x80 or above as unsigned, so they pass unchanged; for
    // example "a/b\tc" becomes "a_b_c".
    for (const char c : title) out += (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
    return out.empty() ? "untitled" : out;
}

std::vector<std::string> snapWindows(const std::string& dir, const std::string& name) {
    std::error_code error;
    // The error is dropped on purpose: if the directory is missing, the snapshot fails and the
    // throw below reports the path.
    std::filesystem::create_directories(dir, error);
    std::vector<HWND> windows;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    std::vector<std::string> written;
    std::set<std::string> used;
    for (HWND window : windows) {
        const std::string base = name + "-" + titleForFileName(titleOf(window));
        std::string file = base;
        // The first title gets the bare name and later ones get numbered: two windows titled
        // "Edit" under prefix "run" give run-Edit and then run-Edit-2.
        for (int n = 2; !used.insert(file).second; ++n) file = base + "-" + std::to_string(n);
        const std::string path = (std::filesystem::path(dir) / (file + ".png")).string();
        // The first failure throws, so pictures already written stay on disk but their paths are
        // not returned.
        if (!win32::testing::snapshot(window, path))
            throw std::invalid_argument("aihost: cannot write the picture \"" + path + "\"");
        written.push_back(path);
    }
    return written;
}

std::string snapScreen(const std::string& dir, const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // The screen picture has a fixed -screen suffix, so a second call with the same prefix
    // overwrites the first.
    const std::string path = (std::filesystem::path(dir) / (name + "-screen.png")).string();
    if (!win32::testing::snapshotScreen(path))
        throw std::invalid_argument("aihost: cannot write the picture \"" + path + "\" (is any window shown?)");
    return path;
}

}  // namespace aihost
