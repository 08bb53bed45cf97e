/*
 * Turns answer strings such as "ok" or "key:tab" into DialogAnswer values and replays them against
 * modal loops in test runs. ModalAnswerer hooks the modal loop on construction and unhooks it on
 * destruction. Each time a loop asks, it takes the next queued answer and records it against any
 * alert that window shows. When a snapshot directory is set, it pictures each window once per
 * appearance, and with no answers left it cancels the dialog.
 */
#include <aihost/modal_answers.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>

#include <win32/testing_modal.h>
#include <win32/testing_paint.h>

#include <aihost/alerts.h>
#include <aihost/application.h>
#include <aihost/pointer_input.h>
#include <aihost/snapshots.h>
#include <aihost/utf.h>

#include "whole_number.h"

namespace aihost {

namespace {

struct KeyName {
    const char* name;
    int virtualKey;
};

// The names key: accepts; namedKey's error message lists them too, so both must change together.
constexpr KeyName kKeys[] = {
    {"enter", VK_RETURN},   {"escape", VK_ESCAPE}, {"tab", VK_TAB},   {"space", VK_SPACE},
    {"backspace", VK_BACK}, {"delete", VK_DELETE}, {"up", VK_UP},     {"down", VK_DOWN},
    {"left", VK_LEFT},      {"right", VK_RIGHT},   {"home", VK_HOME}, {"end", VK_END},
};

// Assumes text starts with prefix; every caller checks that first.
std::string after(const std::string& text, const std::string& prefix) { return text.substr(prefix.size()); }

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

int namedKey(const std::string& name) {
    for (const KeyName& key : kKeys)
        if (name == key.name) return key.virtualKey;
    throw std::invalid_argument(
        "not a key name (enter, escape, tab, space, backspace, delete, up, down, "
        "left, right, home, end): " +
        name);
}

// A click needs a non-empty caption, while type: may carry empty text, and an advance: value goes
// through wholeNumber bounded by kMaxAdvanceMilliseconds. The whole text is kept as given, and
// that is what an alert records as its answer.
DialogAnswer parseDialogAnswer(const std::string& text) {
    if (text == "ok") return {DialogAnswer::Kind::Ok, "", 0, text};
    if (text == "cancel") return {DialogAnswer::Kind::Cancel, "", 0, text};
    if (startsWith(text, "click:") && text.size() > 6) return {DialogAnswer::Kind::Click, after(text, "click:"), 0, text};
    if (startsWith(text, "type:")) return {DialogAnswer::Kind::Type, after(text, "type:"), 0, text};
    if (startsWith(text, "advance:")) {
        const auto ms = wholeNumber(after(text, "advance:"), Application::kMaxAdvanceMilliseconds);
        if (!ms) throw std::invalid_argument("not advance: with a whole number of milliseconds: " + text);
        return {DialogAnswer::Kind::Advance, "", 0, text, *ms};
    }
    if (startsWith(text, "key:")) {
        const std::string name = after(text, "key:");
        return {DialogAnswer::Kind::Key, name, namedKey(name), text};
    }
    throw std::invalid_argument("not ok, cancel, click:CAPTION, type:TEXT, key:NAME or advance:MS: " + text);
}


ModalAnswerer::ModalAnswerer(Application& app, std::vector<DialogAnswer> answers, std::string snapshotDir)
    : app_(app), answers_(answers.begin(), answers.end()), snapshotDir_(std::move(snapshotDir)) {
    install();
}

ModalAnswerer::~ModalAnswerer() { win32::testing::resetModal(); }

void ModalAnswerer::install() {
    win32::testing::onModal([this](win32::testing::ModalScope& loop) { answer(loop); });
}

void ModalAnswerer::answer(win32::testing::ModalScope& loop) {
    install();  // for the next loop that goes idle, this one or one it opens
    // A drag that a --drag started runs the rest of that --drag, not a dialog answer.
    if (loop.kind() == win32::detail::ModalKind::DragAndDrop) {
        // A pending drag rest runs at most once, since exchange empties it; a drag loop with
        // nothing pending is answered like a dialog.
        if (std::function<void()> rest = std::exchange(DragInProgress::of(app_).rest, nullptr)) {
            rest();
            return;
        }
    }
    const HWND window = loop.window();
    const std::string title = loop.title();
    // insert reports a window as new only once until it is erased below.
    if (!snapshotDir_.empty() && pictured_.insert(window).second) picture(window, title);
    std::optional<ShownAlert> alert = shownAlert(window);
    const auto note = [&](const std::string& answer) {
        if (!alert) return;
        alert->answer = answer;
        ShownAlerts::of(app_).alerts.push_back(*alert);
    };
    if (answers_.empty()) {
        note("cancel (no answer)");
        app_.trace("modal " + utf::quote(title) + " cancelled: no answer");
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        loop.end(IDCANCEL);
    } else {
        const DialogAnswer next = answers_.front();
        answers_.pop_front();
        note(next.given);
        switch (next.kind) {
            case DialogAnswer::Kind::Ok:
                loop.key(VK_RETURN);
                break;
            case DialogAnswer::Kind::Cancel:
                loop.key(VK_ESCAPE);
                break;
            case DialogAnswer::Kind::Key:
                loop.key(next.virtualKey);
                break;
            case DialogAnswer::Kind::Type:
                loop.type(next.text);
                break;
            case DialogAnswer::Kind::Advance:
                loop.advance(next.milliseconds);
                break;
            case DialogAnswer::Kind::Click:
                // A missing button is only traced; the answer is still used up.
                if (!loop.clickButton(next.text))
                    app_.trace("modal " + utf::quote(title) + ": no button " + utf::quote(next.text));
                break;
        }
    }
    // A loop that has ended is pictured again when it runs again.
    if (!IsWindow(window) || !IsWindowVisible(window)) pictured_.erase(window);
}

void ModalAnswerer::picture(HWND window, const std::string& title) {
    std::error_code error;
    // A directory that cannot be made is not reported here; the failed snapshot is traced below.
    std::filesystem::create_directories(snapshotDir_, error);
    // The running count keeps files in the order shown, as in "modal-3-<title>.png".
    const std::string file = "modal-" + std::to_string(++pictures_) + "-" + titleForFileName(title) + ".png";
    const std::string path = (std::filesystem::path(snapshotDir_) / file).string();
    if (!win32::testing::snapshot(window, path))
        app_.trace("modal " + utf::quote(title) + ": cannot write " + utf::quote(path));
}

}  // namespace aihost
