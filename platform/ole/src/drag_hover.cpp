// The target a drag is over, and the record of what each drag did to its targets.
#include "internal_drag_targets.h"

#include <ole/testing_drag_drop.h>

#include <mutex>
#include <vector>

namespace {

// The lines that dragEvents answers. One mutex guards them for record, dragEvents and
// clearDragEvents.
struct Record {
    std::mutex mutex;
    std::vector<std::string> lines;
};

// Never destroyed: drags may run while static destructors do.
Record& dragRecord() {
    // C++ initialises this function-local static once, even when the first callers arrive
    // together.
    static Record* r = new Record;
    return *r;
}

}  // namespace

namespace oleimpl {

void record(const std::string& line) {
    Record& r = dragRecord();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.lines.push_back(line);
}

std::string windowName(HWND hwnd) {
    WCHAR name[256] = {};
    // GetClassNameW answers the units it copied (0 on failure), and that count bounds the
    // conversion. The last byte of utf8 is never written, so it stays zero-terminated.
    const int length = GetClassNameW(hwnd, name, 256);
    char utf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, name, length, utf8, sizeof(utf8) - 1, nullptr, nullptr);
    // A window of class Button with control id 4 gives "Button#4".
    return std::string(utf8) + "#" + std::to_string(GetDlgCtrlID(hwnd));
}

std::string effectNames(DWORD effects) {
    static constexpr struct {
        DWORD effect;
        const char* name;
    } kNames[] = {{DROPEFFECT_COPY, "copy"}, {DROPEFFECT_MOVE, "move"}, {DROPEFFECT_LINK, "link"}};
    std::string names;
    // Bits are named in the fixed order copy, move, link: 3 gives "copy+move", and 0 or
    // DROPEFFECT_SCROLL alone gives "none".
    for (const auto& n : kNames)
        if (effects & n.effect) names += (names.empty() ? "" : "+") + std::string(n.name);
    return names.empty() ? "none" : names;
}

Hover::~Hover() { let(); }

// Gives back the reference the current hit holds and resets the effect; enter calls it first so a
// previous target is not kept.
void Hover::let() {
    if (hit_.target) hit_.target->Release();
    hit_ = TargetHit{};
    effect_ = DROPEFFECT_NONE;
}

std::string Hover::at(POINTL screen) const {
    POINT p{screen.x, screen.y};
    // Converts the point into the hovered window's client pixels, which is how the record shows
    // points.
    ScreenToClient(hit_.window, &p);
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

DWORD Hover::enter(TargetHit hit, IDataObject* data, DWORD keys, POINTL at, DWORD allowed) {
    let();
    // hit_ takes over the reference the given hit carries, and let() releases it later.
    hit_ = hit;
    DWORD effect = allowed;
    // effect starts as the allowed set and the target narrows it. Masking with allowed keeps the
    // target from adding effects: allowed copy with an answer of copy+move gives copy.
    const bool entered = SUCCEEDED(hit_.target->DragEnter(data, keys, at, &effect));
    effect_ = entered ? effect & allowed : DROPEFFECT_NONE;
    record("enter " + windowName(hit_.window) + " " + this->at(at) + " -> " + effectNames(effect_));
    // A refused DragEnter is still recorded, as none, and then the hit is cleared and its
    // reference released.
    if (!entered) let();
    return effect_;
}

DWORD Hover::over(DWORD keys, POINTL at, DWORD allowed) {
    if (!active()) return DROPEFFECT_NONE;
    DWORD effect = allowed;
    effect_ = SUCCEEDED(hit_.target->DragOver(keys, at, &effect)) ? effect & allowed : DROPEFFECT_NONE;
    record("over " + windowName(hit_.window) + " " + this->at(at) + " -> " + effectNames(effect_));
    return effect_;
}

void Hover::leave() {
    if (!active()) return;
    record("leave " + windowName(hit_.window));
    // The leave is recorded before DragLeave runs, and the hit is released only after it returns.
    hit_.target->DragLeave();
    let();
}

DWORD Hover::drop(IDataObject* data, DWORD keys, POINTL at, DWORD allowed) {
    if (!active()) return DROPEFFECT_NONE;
    DWORD effect = allowed;
    // The window name and point are built before Drop runs, so the record shows the window as it
    // stood when the drop arrived.
    const std::string where = windowName(hit_.window) + " " + this->at(at);
    const DWORD dropped = SUCCEEDED(hit_.target->Drop(data, keys, at, &effect)) ? effect & allowed : DROPEFFECT_NONE;
    record("drop " + where + " -> " + effectNames(dropped));
    // A drop ends the hover; the target gets no DragLeave after it.
    let();
    return dropped;
}

}  // namespace oleimpl

namespace win32::testing {

std::vector<std::string> dragEvents() {
    Record& r = dragRecord();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Answers a copy made under the lock, so later records do not change what the caller holds.
    return r.lines;
}

void clearDragEvents() {
    Record& r = dragRecord();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.lines.clear();
}

}  // namespace win32::testing
