// What the drag loop and the drops of tests share: the registered target a drag is over,
// with each call it makes on it written to the drag record.
#pragma once
#include <ole2.h>

#include <string>

namespace oleimpl {

// The target of the window or of its nearest WS_CHILD ancestor that has one, with a
// reference, and the window it was registered for; both null when none has.
struct TargetHit {
    IDropTarget* target = nullptr;
    HWND window = nullptr;
};
TargetHit targetAt(HWND hwnd);

// Appends a line to the drag record (win32::testing::dragEvents).
void record(const std::string& line);
// "Button#4": the window's class and control id.
std::string windowName(HWND hwnd);
// "none", "copy", "copy+move", …
std::string effectNames(DWORD effects);

// The one target a drag is over at a time. The effects each call answers are limited to
// those the drag allows.
class Hover {
public:
    Hover() = default;
    ~Hover();
    Hover(const Hover&) = delete;
    Hover& operator=(const Hover&) = delete;

    bool active() const { return hit_.target != nullptr; }
    HWND window() const { return hit_.window; }
    // What the target answered last.
    DWORD effect() const { return effect_; }

    // Takes the hit's reference. DragEnter; a failing call leaves no target entered.
    DWORD enter(TargetHit hit, IDataObject* data, DWORD keys, POINTL at, DWORD allowed);
    DWORD over(DWORD keys, POINTL at, DWORD allowed);
    void leave();
    // Drop, then lets the target go; the effect of the drop (none when the call failed).
    DWORD drop(IDataObject* data, DWORD keys, POINTL at, DWORD allowed);

private:
    void let();
    std::string at(POINTL screen) const;

    TargetHit hit_;
    DWORD effect_ = DROPEFFECT_NONE;
};

}  // namespace oleimpl
