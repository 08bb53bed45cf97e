// Test hooks that read what windows show: their text and their descendants.
#include "internal.h"
#include "internal_windows.h"

#include <win32/testing_input.h>

#include <algorithm>
#include <cstdint>

using namespace win32impl;

namespace {

// The search is depth-first: a child is tested before its own subtree, and siblings in
// childWindows order. An empty className matches any class, and a child whose class name cannot be
// read is skipped together with its subtree.
template <class Matches>
HWND findDescendant(HWND root, const std::wstring& className, Matches&& matches) {
    for (HWND child : childWindows(root)) {
        std::wstring name;
        if (!windowClassName(child, &name)) continue;
        if ((className.empty() || equalsNoCase(name, className)) && matches(child)) return child;
        if (HWND found = findDescendant(child, className, matches)) return found;
    }
    return nullptr;
}

void collectControls(HWND root, std::vector<HWND>& controls) {
    for (HWND child : childWindows(root)) {
        // A child with a nonzero ID is collected and its own children are not searched. A child
        // with ID 0 is only looked through.
        if (GetWindowLongPtrW(child, GWLP_ID) != 0)
            controls.push_back(child);
        else
            collectControls(child, controls);
    }
}

}  // namespace

namespace win32::testing {

std::string windowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    // One extra character leaves room for the terminator. The resize trims to what was actually
    // copied, which may be shorter.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return utf16ToUtf8(text);
}

HWND findChild(HWND root, const std::wstring& className, int controlId) {
    return findDescendant(root, className, [&](HWND h) { return GetWindowLongPtrW(h, GWLP_ID) == controlId; });
}

HWND findChild(HWND root, const std::wstring& className, const std::string& utf8Text) {
    return findDescendant(root, className, [&](HWND h) { return windowText(h) == utf8Text; });
}

std::vector<HWND> controlsInCreationOrder(HWND root) {
    std::vector<HWND> controls;
    collectControls(root, controls);
    // Window handles are given out in increasing order and never again (window_records.cpp).
    std::sort(controls.begin(), controls.end(), [](HWND a, HWND b) {
        return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
    });
    return controls;
}

}  // namespace win32::testing
