// The platform text field: typed keys and the events they fire with their last key,
// Enter, Tab and the loss of the focus, texts set by code, the field's height in dialogs
// and when it is placed again, the disabled colours, drops, and Enter, Escape and Tab in
// a running modal dialog.
#include <aihost/errors.h>
#include <ole/testing_drag_drop.h>
#include <win32/testing_modal.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "aip/Illustrator.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"
#include "zel_pui/Sources/widgets/TabOrder.h"
#include "zel_pui/Sources/widgets/TextEntryPainting.h"
#include "zel_pui/Sources/widgets/TextField.h"

namespace {

using widgettest::Calls;
using zel::aip::Point;
using zel::aip::Size;
using zel::pui::ModalDialog;
using zel::pui::TextField;

// What one callback saw: the event, the last key and the field's text.
struct Seen {
    // Only event, key and text are compared; from is left out so expected values can be written
    // without a field pointer.
    std::string event, key, text;
    const TextField* from = nullptr;
    bool operator==(const Seen& other) const {
        return event == other.event && key == other.key && text == other.text;
    }
};

// Fixture whose fields_ owns every field made by field(). TearDown removes each field still in a
// window before freeing it. It also expects no modal handler to be left pending and no modal event
// left unconsumed, then resets the modal test state.
class TextFields : public widgettest::Widgets {
protected:
    void TearDown() override {
        for (auto& field : fields_) {
            if (field->window() != nullptr) field->window()->removeWidget(field.get());
        }
        fields_.clear();
        EXPECT_EQ(win32::testing::pendingModalHandlers(), 0u);
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        win32::testing::resetModal();
        widgettest::Widgets::TearDown();
    }

    // A field placed in the test window (or not placed, for a dialog), whose value
    // callbacks record what they see.
    TextField* field(const std::string& text = "", zel::pui::Window* in = nullptr, double x = 10) {
        // A field is placed only when a window is given; dialog tests leave it unplaced and add it
        // to the dialog themselves.
        auto* made = new TextField(Point(x, 10), 80, text);
        fields_.emplace_back(made);
        made->setValueChangingCallback(new Calls([this, made] { record("changing", *made); }));
        made->setValueChangedCallback(new Calls([this, made] { record("changed", *made); }));
        if (in != nullptr) in->addWidget(made);
        return made;
    }

    // lastKey() is read during the event because the field clears it afterwards.
    void record(const std::string& event, TextField& source) { seen.push_back({event, source.lastKey(), source.text(), &source}); }

    static HWND control(const TextField* field) { return field->platformWindow()->GetSafeHwnd(); }

    std::vector<Seen> seen;

private:
    std::vector<std::unique_ptr<TextField>> fields_;
};

// Each field is typed into fresh. "x😀" must give exactly two keys, the emoji as one key.
// Value-changing events that carry no key are skipped, so only keyed ones are compared.
TEST_F(TextFields, EachTypedCharacterFiresOneValueChangingWithItsKey) {
    const struct Case {
        std::string typed;
        std::vector<std::string> keys;
    } cases[] = {{"a", {"a"}}, {"é", {"é"}}, {"x😀", {"x", "😀"}}};
    for (const Case& c : cases) {
        TextField* entry = field("", window.get());
        seen.clear();
        entry->focus();
        win32::testing::typeText(c.typed);
        host.pumpMessages();
        std::vector<std::string> keys;
        for (const Seen& s : seen) {
            EXPECT_EQ(s.event, "changing") << c.typed;
            if (!s.key.empty()) keys.push_back(s.key);
        }
        EXPECT_EQ(keys, c.keys) << c.typed;
        EXPECT_EQ(entry->text(), c.typed);
        EXPECT_EQ(entry->lastKey(), "") << "cleared after the event";
        // Removed from the window here; fields_ still owns it and frees it in TearDown.
        window->removeWidget(entry);
    }
}

// A typed character reaches the field in its window procedure, which no exception may leave:
// while the host cannot convert text the character is typed all the same, without its key.
TEST_F(TextFields, ACharacterTheHostCannotConvertIsTypedWithoutItsKey) {
    TextField* entry = field("", window.get());
    entry->focus();
    // Makes InitializeUTF16 fail until clearFaults below, so the key cannot be converted while the
    // character is typed.
    host.failFunction("AI Unicode String Suite", "InitializeUTF16", aihost::kInjectedFailureErr, -1);
    win32::testing::typeText("a");
    host.pumpMessages();
    host.clearFaults();
    // Exactly one value-changing event, with an empty key, while the text still gains the
    // character.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event, "changing");
    EXPECT_EQ(seen[0].key, "");
    EXPECT_EQ(entry->text(), "a");
}

// The control measures its line in WM_NCCALCSIZE through the host's strings: when the host
// fails there, the error stays in the window procedure, the control keeps a client area
// (its whole window) and measures its line again once the host can.
TEST_F(TextFields, AHostErrorWhileTheControlSizesItsClientAreaStaysInItsWindowProcedure) {
    // The first measure gives a client area smaller than the window. With GetUTF16Buffer failing,
    // a frame change must not throw out of SetWindowPos. The window procedure logs the error with
    // the shown prefix and the client area falls back to the whole window. A second frame change
    // once the host works measures the line again.
    TextField* entry = field("Abc", window.get());
    const auto clientHeight = [&] {
        RECT client{};
        ::GetClientRect(control(entry), &client);
        return client.bottom - client.top;
    };
    const auto frameChanged = [&] {
        ::SetWindowPos(control(entry), nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const LONG measured = clientHeight();
    RECT whole{};
    ::GetWindowRect(control(entry), &whole);
    ASSERT_LT(measured, whole.bottom - whole.top);

    // Cleared so the prefix check sees only output from this frame change.
    win32::testing::clearDebugOutput();
    host.failFunction("AI Unicode String Suite", "GetUTF16Buffer", aihost::kInjectedFailureErr, -1);
    EXPECT_NO_THROW(frameChanged());
    host.clearFaults();
    EXPECT_EQ(win32::testing::debugOutput().rfind("Uncaught exception in window procedure: ", 0), 0u)
        << win32::testing::debugOutput();
    EXPECT_EQ(clientHeight(), whole.bottom - whole.top);

    frameChanged();
    EXPECT_EQ(clientHeight(), measured);
    EXPECT_EQ(entry->text(), "Abc");
}

// Neither setText nor removing and placing the field again may fire any value callback, even while
// the field has the focus.
TEST_F(TextFields, TextSetByCodeFiresNothing) {
    TextField* entry = field("start", window.get());
    entry->focus();
    entry->setText("Grüße 😀");
    window->removeWidget(entry);
    window->addWidget(entry);  // placing it again sets the control's text again
    host.pumpMessages();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(entry->text(), "Grüße 😀");
}

// Enter fires value-changing and then value-changed, both with the key "\n", and the text stays
// "ab".
TEST_F(TextFields, EnterOutsideADialogCommitsWithoutInsertingALineBreak) {
    TextField* entry = field("ab", window.get());
    entry->focus();
    win32::testing::pressKey(VK_RETURN);
    host.pumpMessages();
    EXPECT_EQ(seen, (std::vector<Seen>{{"changing", "\n", "ab"}, {"changed", "\n", "ab"}}));
    EXPECT_EQ(entry->lastKey(), "");
}

// Tab fires value-changing with "\t" and then moves the focus. The loss of the focus fires
// value-changed with no key, and no tab is inserted. A TabOrder then overrides placement order:
// first, third, second, and Shift+Tab walks back.
TEST_F(TextFields, TabCommitsAndMovesTheFocus) {
    TextField* first = field("one", window.get(), 10);
    TextField* second = field("two", window.get(), 100);
    TextField* third = field("three", window.get(), 200);
    // Without a tab order the focus follows the order the fields were placed in.
    first->focus();
    seen.clear();
    win32::testing::pressKey(VK_TAB);
    host.pumpMessages();
    EXPECT_TRUE(second->hasFocus());
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Seen{"changing", "\t", "one"}));
    EXPECT_EQ(seen[1], (Seen{"changed", "", "one"})) << "the loss of the focus commits, with no key";
    EXPECT_EQ(first->text(), "one") << "no tab inserted";

    // A tab order decides, and Shift+Tab goes back.
    zel::pui::TabOrder order;
    order.append(first);
    order.append(third);
    order.append(second);
    first->focus();
    win32::testing::pressKey(VK_TAB);
    EXPECT_TRUE(third->hasFocus());
    seen.clear();
    win32::testing::pressKey(VK_TAB, win32::testing::Shift);
    EXPECT_TRUE(first->hasFocus());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].key, "\t");
    // Each field's tab order is cleared before the local order goes out of scope, since the fields
    // live on until TearDown.
    for (TextField* entry : {first, second, third}) entry->setTabOrder(nullptr);
}

// A value callback that calls the other event method must not run the other callback: the changed
// callback's valueChanging() and the changing callback's valueChanged() both leave inner at 0.
TEST_F(TextFields, NeitherValueCallbackRunsInsideTheOther) {
    TextField* entry = field("", window.get());
    int inner = 0;
    entry->setValueChangedCallback(new Calls([&] { entry->valueChanging(); }));
    entry->setValueChangingCallback(new Calls([&] { ++inner; }));
    entry->valueChanged();
    EXPECT_EQ(inner, 0);
    // Both callbacks are replaced here to test the reverse direction.
    entry->setValueChangingCallback(new Calls([&] { entry->valueChanged(); }));
    entry->setValueChangedCallback(new Calls([&] { ++inner; }));
    entry->valueChanging();
    EXPECT_EQ(inner, 0);
}

// A drop is refused with DROPEFFECT_NONE and reaches no callback until setAcceptsDrops(true). Then
// it is copied, and droppedText() read inside the drop callback holds the dropped string.
TEST_F(TextFields, DroppedTextReachesTheFieldWhileItAcceptsDrops) {
    TextField* entry = field("", window.get());
    std::vector<std::string> drops;
    entry->setDropCallback(new Calls([&] { drops.push_back(entry->droppedText()); }));
    EXPECT_EQ(win32::testing::dropText(control(entry), {5, 5}, "refused"), DWORD(DROPEFFECT_NONE));
    entry->setAcceptsDrops(true);
    EXPECT_EQ(win32::testing::dropText(control(entry), {5, 5}, "Grüße 😀"), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(drops, std::vector<std::string>{"Grüße 😀"});
}

TEST_F(TextFields, ADisabledFieldInALightThemeIsGreyedWithTheDisabledTextColour) {
    ASSERT_EQ(host.setBrightness(aihost::UIBrightness::Light), kNoErr);
    TextField* entry = field("off", window.get());
    EXPECT_EQ(zel::pui::textEntryBackground(*entry).asCOLORREF(), RGB(255, 255, 255));
    entry->setEnabled(false);
    // 255 x 0.83 is 211.65, which lands on 211.
    EXPECT_EQ(zel::pui::textEntryBackground(*entry).asCOLORREF(), RGB(211, 211, 211));  // 0.83 of white
    HDC dc = CreateCompatibleDC(nullptr);
    HBRUSH brush = nullptr;
    // The request must hand back a brush and set the DC's text colour; the brush returned through
    // the out parameter is deleted below.
    ASSERT_NE(zel::pui::textEntryColorRequest(*entry, dc, brush), nullptr);
    // 255 x 0.584 is 148.92, which lands on 148.
    EXPECT_EQ(GetTextColor(dc), RGB(148, 148, 148)) << "the disabled-text role, 0.584 grey";
    DeleteObject(brush);
    DeleteDC(dc);
}

// Collects the FrameRect records of one repaint. Unfocused there are two rings, the inner
// (1,1,81,19) and the outer (0,0,82,20). Focused there is a third record, the inner ring again,
// drawn in focus colour role 70.
TEST_F(TextFields, TheFrameRingsTheFieldAndTakesTheFocusColourWithTheFocus) {
    TextField* entry = field("framed", window.get());
    const auto frames = [&] {
        std::vector<std::string> found;
        for (const std::string& line : win32::testing::repaint(control(entry))) {
            if (line.find(" FrameRect ") != std::string::npos) found.push_back(line.substr(line.find(" FrameRect ") + 1));
        }
        return found;
    };
    const std::vector<std::string> unfocused = frames();
    ASSERT_EQ(unfocused.size(), 2u);  // the inner ring, then the outer one
    EXPECT_NE(unfocused[0].find("(1,1,81,19)"), std::string::npos) << unfocused[0];
    EXPECT_NE(unfocused[1].find("(0,0,82,20)"), std::string::npos) << unfocused[1];
    entry->focus();
    const std::vector<std::string> focused = frames();
    ASSERT_EQ(focused.size(), 3u);
    const zel::aip::Color focus = zel::aip::Illustrator::instance()->uiThemeColor(zel::pui::kPanelContext, 70);
    // Seven characters of "#rrggbb" plus the terminating zero.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", GetRValue(focus.asCOLORREF()), GetGValue(focus.asCOLORREF()),
                  GetBValue(focus.asCOLORREF()));
    EXPECT_NE(focused[2].find(std::string("(1,1,81,19) ") + colour), std::string::npos) << focused[2];
}

class TextFieldsInDialogs : public TextFields {
protected:
    static HWND dialogWindow(const ModalDialog& dialog) { return dialog.mfcDialog()->GetSafeHwnd(); }
};

// Outside a dialog the frame rings span 20 pixels, so 23 is three more. Changing the justification
// places the control again, and its height must stay 23 rather than grow a second time. The frame
// reported to clients keeps its 18.
TEST_F(TextFieldsInDialogs, AFieldIsThreePointsTallerInADialogAndDoesNotGrowWhenPlacedAgain) {
    ModalDialog dialog("Fields", Size(300, 100));
    TextField* entry = field("x");
    dialog.addWidget(entry);
    const RECT placed = controlRect(*entry);
    EXPECT_EQ(placed.bottom - placed.top, 23);
    for (std::int32_t justification : {zel::pui::TextWidget::kCentre, zel::pui::TextWidget::kRight}) {
        entry->setJustification(justification);
        const RECT again = controlRect(*entry);
        EXPECT_EQ(again.bottom - again.top, 23) << justification;
    }
    EXPECT_EQ(entry->frame().size.height, 18) << "the frame clients see is unchanged";
    dialog.removeWidget(entry);
}

// Each key gets a new dialog with OK and Cancel shown. Enter must end runModal with result 1 and
// Escape with 2. The field keeps "keep", and the only value event may be the changed one from
// losing the focus.
TEST_F(TextFieldsInDialogs, EnterRunsOkAndEscapeRunsCancelWithoutInsertingAnything) {
    const struct Case {
        int key;
        std::int32_t result;
    } cases[] = {{VK_RETURN, 1}, {VK_ESCAPE, 2}};
    for (const Case& c : cases) {
        ModalDialog::ButtonOptions ok, cancel;
        ok.shown = cancel.shown = true;
        ModalDialog dialog("Fields", Size(300, 100), ok, cancel);
        TextField* entry = field("keep");
        dialog.addWidget(entry);
        // The handler runs once the dialog's modal loop is running; the key it sends ends
        // runModal.
        win32::testing::onModal([&](win32::testing::ModalScope& modal) {
            entry->focus();
            modal.key(c.key);
        });
        dialog.runModal();
        EXPECT_EQ(dialog.result(), c.result) << c.key;
        EXPECT_EQ(entry->text(), "keep") << c.key;
        for (const Seen& s : seen) EXPECT_EQ(s.event, "changed") << "only the loss of the focus commits";
        dialog.removeWidget(entry);
        seen.clear();
    }
}

// The dialog focuses the first field of the tab order when it runs. Tab moves to the second field,
// and the Enter at the end of "Köln\n" runs OK without entering the text. The name field's keyed
// value-changing events are its three typed letters and then the tab that left it.
TEST_F(TextFieldsInDialogs, TypingTabbingAndEnterDriveARunningDialog) {
    ModalDialog::ButtonOptions ok, cancel;
    ok.shown = cancel.shown = true;
    ModalDialog dialog("Name", Size(300, 100), ok, cancel);
    TextField* name = field("", nullptr, 10);
    TextField* place = field("", nullptr, 120);
    dialog.addWidget(name);
    dialog.addWidget(place);
    zel::pui::TabOrder order;
    order.append(name);
    order.append(place);
    win32::testing::onModal([&](win32::testing::ModalScope& modal) {
        EXPECT_TRUE(name->hasFocus()) << "the dialog focuses its first field";
        modal.type("Zoë");
        modal.key(VK_TAB);
        EXPECT_TRUE(place->hasFocus());
        modal.type("Köln\n");
    });
    dialog.runModal();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(name->text(), "Zoë");
    EXPECT_EQ(place->text(), "Köln");
    std::vector<std::string> nameKeys;
    for (const Seen& s : seen) {
        if (s.from == name && s.event == "changing" && !s.key.empty()) nameKeys.push_back(s.key);
    }
    EXPECT_EQ(nameKeys, (std::vector<std::string>{"Z", "o", "ë", "\t"}));
    // The tab orders are cleared before the local order is destroyed, as the fields outlive it
    // until TearDown.
    name->setTabOrder(nullptr);
    place->setTabOrder(nullptr);
    dialog.removeWidget(name);
    dialog.removeWidget(place);
}

}  // namespace
