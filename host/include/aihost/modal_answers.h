// What the user answers to the plug-ins' modal loops in the aihost tool (--dialog): each
// loop that goes idle takes the next answer, in the order given, through the modal driver
// (win32/testing_modal.h). A loop left without an answer is cancelled, with the trace line
// `modal "<title>" cancelled: no answer`. With a snapshot folder, each loop is pictured
// once, when it first goes idle, as DIR/modal-<n>-<title>.png.
#pragma once
#include <deque>
#include <set>
#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace win32::testing {
class ModalScope;
}

namespace aihost {

class Application;

struct DialogAnswer {
    enum class Kind { Ok, Cancel, Click, Type, Key, Advance };
    Kind kind = Kind::Ok;
    std::string text;    // the caption of Click, the text of Type
    int virtualKey = 0;  // of Key
    std::string given;   // the answer as written (ok, click:Yes ...)
    std::int64_t milliseconds = 0;  // of Advance: time passes inside the loop, which goes on
};

// The virtual key of enter, escape, tab, space, backspace, delete, up, down, left, right,
// home or end; std::invalid_argument for any other name.
int namedKey(const std::string& name);

// ok, cancel, click:CAPTION, type:TEXT, key:NAME (enter, escape, tab, space, backspace,
// delete, up, down, left, right, home, end) or advance:MS (a whole number of milliseconds up
// to Application::kMaxAdvanceMilliseconds); std::invalid_argument otherwise.
DialogAnswer parseDialogAnswer(const std::string& text);

// Answers every modal loop of a session while it exists.
class ModalAnswerer {
public:
    ModalAnswerer(Application& app, std::vector<DialogAnswer> answers, std::string snapshotDir);
    ~ModalAnswerer();  // leaves no handler behind
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

private:
    // Stays queued in the driver: each idle loop takes it and it queues itself again.
    void install();
    void answer(win32::testing::ModalScope& loop);
    void picture(HWND window, const std::string& title);

    Application& app_;
    std::deque<DialogAnswer> answers_;
    std::string snapshotDir_;
    std::set<HWND> pictured_;  // loops running that have their picture
    int pictures_ = 0;
};

}  // namespace aihost
