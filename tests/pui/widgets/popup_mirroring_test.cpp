// A pop-up's clones: events on them reach the source widgets and the client's callbacks,
// the clones then follow whatever those callbacks changed, in the source panel's order,
// and a callback that takes the pop-up or its source away leaves nothing dangling.
#include "popup_fixture.h"
#include "tree_fixture.h"
#include "zel_pui/Sources/widgets/EntryData.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"
#include "zel_pui/Sources/widgets/Slider.h"
#include "zel_pui/Sources/widgets/TabOrder.h"

namespace {

using zel::pui::BorderlessPanel;
using zel::pui::Checkbox;
using zel::pui::RadioButton;

// Adds two helpers to the pop-up fixture: opening the opener label's pop-up with a click, and
// reading a text field's selection as a pair.
class PopupMirroring : public widgettest::Popups {
protected:
    BorderlessPanel* open() {
        // The click is what opens the pop-up, so the result is null if it opened nothing; callers
        // check it with ASSERT_NE before using it.
        clickOn(opener);
        return opener->livePopup();
    }

    // The caret of a focused text field: (start, length) of its selection.
    static std::pair<std::int32_t, std::int32_t> caret(const zel::pui::TextField& entry) {
        // Starting both at -1 means a selection() call that fills nothing shows as (-1, -1), which
        // no real caret can match.
        std::int32_t start = -1, length = -1;
        entry.selection(start, length);
        return {start, length};
    }
};

TEST_F(PopupMirroring, TheClonesFollowTheSourcePanelsOrderAndState) {
    // State changed before opening must reach the clones: the checkbox starts checked and the
    // button disabled, and both are checked after the loop.
    snap->setState(1);
    apply->setEnabled(false);
    BorderlessPanel* popup = open();
    ASSERT_NE(popup, nullptr);
    // The expected order is the source panel's: checkbox, the three radios, the button, the text
    // field and the label, seven in all.
    zel::pui::Widget* sources[] = {snap, radios[0], radios[1], radios[2], apply, field, moreLabel};
    // Matching the sizes first keeps the indexed loop below from running past the clones list.
    ASSERT_EQ(popup->clones().size(), std::size(sources));
    for (std::size_t i = 0; i < std::size(sources); ++i) {
        SCOPED_TRACE(i);
        const auto& [clone, source] = popup->clones()[i];
        EXPECT_EQ(source, sources[i]);
        EXPECT_EQ(clone->type(), source->type());
        EXPECT_EQ(clone->text(), source->text());
        // Inside the pop-up's 3-point margin.
        EXPECT_DOUBLE_EQ(clone->frame().origin.x, source->frame().origin.x + 3);
        // A source at (10, 20) would sit at (13, 23) in the pop-up, the margin added on each axis.
        EXPECT_DOUBLE_EQ(clone->frame().origin.y, source->frame().origin.y + 3);
    }
    EXPECT_EQ(cloneIn<Checkbox>(popup, snap)->state(), 1);
    EXPECT_FALSE(cloneIn<zel::pui::Button>(popup, apply)->enabled());
}

TEST_F(PopupMirroring, AClickOnACloneRunsTheSourcesCallbackAndTheClonesFollowItsChanges) {
    int read = -1;
    // The callback reads the source's state and changes three other things; each change must show
    // in the pop-up once the forwarded click returns.
    snap->setClickCallback(new widgettest::Calls([this, &read] {
        read = snap->state();
        radios[2]->setEnabled(false);
        apply->setText("Stop");
        // Resizing the source panel resizes the pop-up: 250 x 120 becomes 256 x 126, the 3-point
        // margin on every side.
        swatches->setSize(zel::aip::Size(250, 120));
    }));
    BorderlessPanel* popup = open();
    // Taken before the click so the pop-up's left and top can be shown unchanged by the resize.
    const RECT before = screenRect(popup);
    clickOn(cloneIn<Checkbox>(popup, snap));
    EXPECT_EQ(read, 1) << "the source is checked before the client's callback runs";
    // After the forwarded click, currentClickedWidget names the source, not the clone that was
    // clicked.
    EXPECT_EQ(zel::pui::currentClickedWidget(), snap);
    EXPECT_FALSE(cloneIn<RadioButton>(popup, radios[2])->enabled());
    EXPECT_EQ(cloneIn<zel::pui::Button>(popup, apply)->text(), "Stop");
    const RECT after = screenRect(popup);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, 256);
    EXPECT_EQ(after.bottom - after.top, 126);
}

TEST_F(PopupMirroring, RadioClonesFormOneGroupInTheSourcesOrder) {
    BorderlessPanel* popup = open();
    RadioButton* third = cloneIn<RadioButton>(popup, radios[2]);
    // Only the third clone's group is read; checking that its members are all three clones in
    // order covers the other two.
    ASSERT_NE(third->group(), nullptr);
    const auto& members = third->group()->members();
    ASSERT_EQ(members.size(), 3u);
    int i = 0;
    // i walks radios 0 to 2 in step with the group's members, so the group must list the clones in
    // the sources' order.
    for (RadioButton* member : members) EXPECT_EQ(member, cloneIn<RadioButton>(popup, radios[i++]));
    clickOn(third);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Only index 2 is expected on, state 1, in both the source radios and their clones; the
        // other two read 0.
        const int expected = k == 2 ? 1 : 0;
        EXPECT_EQ(radios[k]->state(), expected);
        EXPECT_EQ(cloneIn<RadioButton>(popup, radios[k])->state(), expected);
    }
}

TEST_F(PopupMirroring, TabFromACloneFollowsTheSourceTabOrder) {
    zel::pui::TabOrder order;  // not the panel's order, nor the widgets' addresses
    order.append(field);
    order.append(apply);
    order.append(snap);
    BorderlessPanel* popup = open();
    zel::pui::TextField* clone = cloneIn<zel::pui::TextField>(popup, field);
    // Tab from the field's clone must reach apply's clone: apply follows field in this TabOrder,
    // while in the panel's order apply comes before field and moreLabel follows it.
    ASSERT_NE(clone->tabOrder(), nullptr);
    clone->focus();
    win32::testing::pressKey(VK_TAB);
    // The key message has to be dispatched before focus is read, so the queue is pumped first.
    host.pumpMessages();
    EXPECT_TRUE(cloneIn<zel::pui::Button>(popup, apply)->hasFocus());
}

TEST_F(PopupMirroring, TypingInAClonedFieldUpdatesTheSourceAtEveryKeyAndKeepsTheCaret) {
    std::vector<std::string> seen;
    // The changing callback records the source's text at each call, so it shows whether the source
    // was updated before the callback ran.
    field->setValueChangingCallback(new widgettest::Calls([this, &seen] { seen.push_back(field->text()); }));
    int commits = 0;
    field->setValueChangedCallback(widgettest::counting(commits));
    BorderlessPanel* popup = open();
    zel::pui::TextField* clone = cloneIn<zel::pui::TextField>(popup, field);
    // Selecting everything first makes the typed text replace what the field held, so the source
    // reads "a" and then "ab".
    clone->setSelection(0, zel::pui::LinkedText::kToTheEnd);
    win32::testing::typeText("ab");
    host.pumpMessages();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab"}));
    // Following the source's text must not move the clone's caret: it stays at start 2, length 0,
    // just after "ab".
    EXPECT_EQ(caret(*clone), std::make_pair(2, 0));
    // Return commits: the changed callback fires once, and source and clone both hold "ab".
    win32::testing::pressKey(VK_RETURN);
    host.pumpMessages();
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(clone->text(), "ab");
}

TEST_F(PopupMirroring, ACallbackThatTakesThePopUpOrItsSourceAwayLeavesNothingDangling) {
    // Each forwarded event: the source widget, where its client callback goes, and the input
    // on the clone that fires it.
    struct Event {
        const char* name;
        zel::pui::Widget* source;
        // install sets this kind of callback on the source, or clears it when given null.
        std::function<void(zel::core::Callback*)> install;
        std::function<void(BorderlessPanel*)> input;
    } events[] = {
        {"a click", snap, [this](zel::core::Callback* c) { snap->setClickCallback(c); },
         [this](BorderlessPanel* popup) { clickOn(cloneIn<Checkbox>(popup, snap)); }},
        {"a keystroke", field, [this](zel::core::Callback* c) { field->setValueChangingCallback(c); },
         [this](BorderlessPanel* popup) {
             cloneIn<zel::pui::TextField>(popup, field)->setSelection(0, zel::pui::LinkedText::kToTheEnd);
             win32::testing::typeText("a");
         }},
        {"a commit", field, [this](zel::core::Callback* c) { field->setValueChangedCallback(c); },
         [this](BorderlessPanel* popup) {
             cloneIn<zel::pui::TextField>(popup, field)->focus();
             win32::testing::pressKey(VK_RETURN);
         }},
    };
    // Each way a callback can take something away; popupGoes says whether the pop-up itself goes
    // or only the source widget leaves swatches.
    struct Removal {
        const char* name;
        bool popupGoes;
        std::function<void(zel::pui::Widget*)> act;
    } removals[] = {
        {"the opener is linked to another panel", true, [this](zel::pui::Widget*) { opener->setLinkedPanel(more); }},
        {"the opener is unlinked", true, [this](zel::pui::Widget*) { opener->setLinkedPanel(nullptr); }},
        {"the source widget leaves its panel", false, [this](zel::pui::Widget* source) { swatches->removeWidget(source); }},
    };
    // Every event is tried with every removal, nine cases, each starting with the opener linked to
    // swatches again.
    for (const Event& event : events) {
        for (const Removal& removal : removals) {
            SCOPED_TRACE(std::string(event.name) + ", " + removal.name);
            // Relinking to swatches undoes the previous case's change of link, so each case opens
            // a pop-up of the same panel.
            opener->setLinkedPanel(swatches);
            zel::pui::Widget* source = event.source;
            // The callback holds the removal by reference and the source by value; both arrays
            // live until the end of the test, past every case.
            event.install(new widgettest::Calls([&removal, source] { removal.act(source); }));
            BorderlessPanel* popup = open();
            ASSERT_NE(popup, nullptr);
            event.input(popup);
            host.pumpMessages();
            // When the pop-up goes, the opener holds none and nothing stays registered; when only
            // the source leaves, the pop-up stays both held and registered.
            EXPECT_EQ(opener->livePopup() == nullptr, removal.popupGoes);
            EXPECT_EQ(registered().empty(), removal.popupGoes);
            // Clearing the callback keeps this removal from running again when a later case fires
            // the same kind of event.
            event.install(nullptr);
            // A pop-up that stayed is closed and the source put back into swatches, so the next
            // case clones all widgets again.
            if (!removal.popupGoes) {
                popup->close();
                swatches->addWidget(source);
            }
            // Waiting 300 ms gets past the 0.2 s guard that stops a click on the opener from
            // reopening right after a close.
            elapse(300);
        }
    }
    // Last, the source panel itself goes inside the callback.
    snap->setClickCallback(new widgettest::Calls([this] {
        // The panel is deleted first and the opener unlinked after, both inside the click
        // forwarded from the clone; once the click returns nothing may stay registered.
        deletePanel(swatches);
        opener->setLinkedPanel(nullptr);
    }));
    opener->setLinkedPanel(swatches);
    clickOn(cloneIn<Checkbox>(open(), snap));
    EXPECT_TRUE(registered().empty());
}

TEST_F(PopupMirroring, EventsOfWidgetsThatAreNotItsClonesChangeNothing) {
    BorderlessPanel* popup = open();
    // With the source at 0, a forward that acted on it would show as a change; both checks below
    // expect it still 0.
    snap->setState(0);
    // The source itself, and a clone of another pop-up, reach this pop-up's forwarders.
    zel::pui::uiGlobals()->lastClicked = snap;
    // lastClicked is set directly, so the forwarder sees the source itself as the clicked widget
    // without a real click.
    popup->forwardCheckboxClick();
    EXPECT_EQ(snap->state(), 0);
    // A second pop-up cloning the same swatches panel outside the opener; its checkbox clone is
    // set to 1 so any copy of it to the source would be visible.
    BorderlessPanel other(false, zel::aip::Point(0, 0), zel::aip::Size(206, 106));
    other.setContents(swatches);
    Checkbox* foreign = cloneIn<Checkbox>(&other, snap);
    foreign->setState(1);
    zel::pui::uiGlobals()->lastClicked = foreign;
    popup->forwardCheckboxClick();
    EXPECT_EQ(snap->state(), 0);
}

TEST_F(PopupMirroring, SetContentsTwiceOrWithNothingKeepsOneCloneEachOrNone) {
    BorderlessPanel* popup = open();
    // Setting the same contents again replaces the clones rather than adding to them: still seven
    // clones and seven widgets in the pop-up's window.
    popup->setContents(swatches);
    EXPECT_EQ(popup->clones().size(), 7u);
    EXPECT_EQ(popup->window()->widgets()->size(), 7u);
    // Null contents leave no clones, no widgets in the window and no source panel.
    popup->setContents(nullptr);
    EXPECT_TRUE(popup->clones().empty());
    EXPECT_TRUE(popup->window()->widgets()->isEmpty());
    EXPECT_EQ(popup->sourcePanel(), nullptr);
}

TEST_F(PopupMirroring, AClonedLabelLinksToTheCloneOfItsFieldOnly) {
    // Two extra labels in swatches: this one linked to field, which is cloned as well, and the
    // next linked to a field outside the panel.
    auto* linked = own(swatches, new zel::pui::Label(zel::aip::Point(10, 85), 40, "Name"));
    linked->setLinkedTextField(field);
    zel::pui::TextField outside(zel::aip::Point(0, 0), 40, "elsewhere");
    auto* unlinked = own(swatches, new zel::pui::Label(zel::aip::Point(60, 85), 40, "Other"));
    unlinked->setLinkedTextField(&outside);
    BorderlessPanel* popup = open();
    // The linked label's clone must point at the field's clone, compared as LinkedText; the other
    // label's clone links to nothing, not to the outside field.
    EXPECT_EQ(cloneIn<zel::pui::Label>(popup, linked)->linkedTextField(),
              static_cast<zel::pui::LinkedText*>(cloneIn<zel::pui::TextField>(popup, field)));
    EXPECT_EQ(cloneIn<zel::pui::Label>(popup, unlinked)->linkedTextField(), nullptr);
    // outside is a local that ends with the test while the label stays in swatches; unlinking
    // leaves the label no pointer to it.
    unlinked->setLinkedTextField(nullptr);
}

TEST_F(PopupMirroring, ATreeClonesExpansionAndSelectionReachTheSourceByIdPath) {
    auto* tree = own(swatches, new zel::pui::HierarchicalView(zel::aip::Rect(10, 90, 180, 60)));
    // Entries: A holding the child A1, and B.
    tree->setEntries(widgettest::treeRecords({widgettest::node("A", {widgettest::node("A1")}), widgettest::node("B")}),
                     true);
    std::string expanded;
    // The expand callback reads expandedEntry while it runs; afterwards the test checks that it is
    // null again.
    tree->setExpandCallback(new widgettest::Calls([&expanded, tree] {
        expanded = tree->expandedEntry() != nullptr ? tree->expandedEntry()->id() : "(none)";
    }));
    int changes = 0;
    tree->setValueChangedCallback(widgettest::counting(changes));
    BorderlessPanel* popup = open();
    auto* clone = cloneIn<zel::pui::HierarchicalView>(popup, tree);
    ASSERT_NE(clone, nullptr);
    clone->focus();
    win32::testing::pressKey(VK_DOWN);  // selects A
    host.pumpMessages();
    // A selection made on the clone reaches the source as the id path {"A"}.
    EXPECT_EQ(tree->selectedIDPath(), (zel::pui::TreeIDPath{"A"}));
    win32::testing::pressKey(VK_RIGHT);  // opens A
    host.pumpMessages();
    EXPECT_EQ(expanded, "A");
    EXPECT_TRUE(tree->entryAt({"A"})->expanded());
    EXPECT_EQ(tree->expandedEntry(), nullptr) << "only while the callback runs";
    EXPECT_TRUE(clone->entryAt({"A"})->expanded());
    win32::testing::pressKey(VK_DOWN);  // to A1
    host.pumpMessages();
    // Two selection changes, to A and then to A1, so the source's value-changed callback ran
    // twice; the expansion added none.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(tree->selectedIDPath(), (zel::pui::TreeIDPath{"A", "A1"}));
    EXPECT_EQ(clone->selectedIDPath(), (zel::pui::TreeIDPath{"A", "A1"}));
}

TEST_F(PopupMirroring, APopupMenuClonesChoiceReachesTheSource) {
    zel::pui::EntryRecords entries;
    for (const char* id : {"s", "m", "l"}) entries.pushBack(new zel::pui::EntryData<void*>(id, id, false, true));
    auto* menu = own(swatches, new zel::pui::PopupMenu(zel::aip::Point(100, 90), 60, entries, 0));
    std::string chosen;
    menu->setValueChangedCallback(new widgettest::Calls([&chosen, menu] { chosen = menu->currentID(); }));
    BorderlessPanel* popup = open();
    auto* clone = cloneIn<zel::pui::PopupMenu>(popup, menu);
    ASSERT_NE(clone, nullptr);
    // Index 2 is "l"; the clone's valueChanged forwards the choice, and the source's callback
    // reads "l" from the source menu.
    clone->setCurrentIndex(2);
    clone->valueChanged();  // what the control reports for the user's choice
    EXPECT_EQ(chosen, "l");
    EXPECT_EQ(clone->currentID(), "l");
}

TEST_F(PopupMirroring, ASliderClonesValueReachesTheSourceBeforeItsCallback) {
    // The slider starts at 0.25, which the clone must show once the pop-up opens.
    auto* slider = own(swatches, new zel::pui::Slider(zel::aip::Rect(10, 90, 100, 20), 0.25));
    double read = -1;
    slider->setValueChangingCallback(new widgettest::Calls([&read, slider] { read = slider->value(); }));
    BorderlessPanel* popup = open();
    auto* clone = cloneIn<zel::pui::Slider>(popup, slider);
    ASSERT_NE(clone, nullptr);
    EXPECT_DOUBLE_EQ(clone->value(), 0.25);
    clone->setValue(0.75);
    // valueChanging forwards 0.75 to the source before its callback runs, so the callback reads
    // 0.75, not 0.25.
    clone->valueChanging();  // what the trackbar reports while the thumb moves
    EXPECT_DOUBLE_EQ(read, 0.75);
    EXPECT_DOUBLE_EQ(slider->value(), 0.75);
}

}  // namespace
