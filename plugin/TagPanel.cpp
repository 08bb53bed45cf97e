// Building the tag panel: every control in table order, with its place, caption, tooltip and
// callbacks; the options group that the compact size hides; the tab order of the text fields;
// the text dialog and the preset manager dialog.
#include "plugin/TagPanel.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/Callback.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/TabOrder.h"
#include "plugin/TagPlugin.h"
#include "plugin/krv/Globals.h"

namespace tag {

namespace {

using zel::core::Point;
using zel::core::Rect;
using Action = zel::core::__Callback<Plugin>;
using Handler = void (Plugin::*)();

constexpr double kExpandedWidth = 280;
constexpr double kFullWidth = 268;  // a control across the panel
constexpr double kHalfWidth = 131;  // a check box beside its label field
constexpr double kFieldX = 143;
constexpr double kDateBoxTop = 336;
constexpr double kDateBoxHeight = 58;
// Where a control across the panel ends. A radio button beside another ends where the next
// begins, and the last of a row here, so that no caption lies under its neighbour or outside
// the panel and a click on a caption reaches its own button.
constexpr double kRowRight = 6 + kFullWidth;
// The controls in the date box end inside its border, as far from it as they begin.
constexpr double kDateBoxInnerRight = kRowRight - 8;
// How far the check box under the font list's field reaches over that field.
constexpr double kFontBreaksOverlap = 2;

// A dialog button whose only action is to end the dialog.
Action endsOnly(Plugin& plugin) { return Action(&plugin, static_cast<Handler>(nullptr)); }

zel::core::ModalDialog::ButtonOptions button(const Action& action) {
    return zel::core::ModalDialog::ButtonOptions(true, action, true, "");
}

// Places the table's rows: each goes into the panel and, unless told otherwise, into the
// options group; text fields join the tab order in the order they are placed.
class Rows {
public:
    Rows(TagPanel& tags, Plugin& plugin) : tags_(tags), plugin_(plugin) {}

    Action action(Handler handler) const { return Action(&plugin_, handler); }

    template <class Widget>
    Widget& place(Widget& widget, const std::string& tooltip, bool grouped = true) {
        if (!tooltip.empty()) widget.setTooltip(tooltip);
        tags_.panel.addWidget(widget);
        if (grouped) tags_.optionsGroup.addWidget(widget);
        return widget;
    }

    zel::core::Checkbox& box(zel::core::Checkbox& member, Point at, const std::string& caption, double width,
                             const std::string& tooltip, bool checked = false) {
        member = zel::core::Checkbox(at, caption, width, checked ? 1 : 0);
        member.setClickCallback(action(&Plugin::onOptionChanged));
        return place(member, tooltip);
    }

    zel::core::RadioButton& radio(zel::core::RadioButton& member, Point at, const std::string& caption, double width,
                                  Handler onClick = &Plugin::onOptionChanged, bool checked = false) {
        member = zel::core::RadioButton(at, caption, width, checked ? 1 : 0);
        member.setClickCallback(action(onClick));
        return place(member, "");
    }

    // One of the eight label fields: every edit copies the labels, a commit saves them.
    zel::core::TextField& labelField(zel::core::TextField& member, Point at, const std::string& text, double width,
                                     const std::string& tooltip = "") {
        member = zel::core::TextField(at, text, width);
        member.setValueChangingCallback(action(&Plugin::onLabelEdited));
        member.setValueChangedCallback(action(&Plugin::onOptionChanged));
        return field(member, tooltip);
    }

    zel::core::TextField& field(zel::core::TextField& member, const std::string& tooltip = "") {
        place(member, tooltip);
        tags_.panel.tabOrder()->pushBack(member);
        return member;
    }

    // A label only the panel holds.
    void label(Point at, const std::string& text, double width, const std::string& tooltip = "") {
        zel::core::Label made(at, text, width);
        place(made, tooltip);
    }

    static void group(zel::core::RadioButtonGroup& group, std::initializer_list<zel::core::RadioButton*> members) {
        for (zel::core::RadioButton* member : members) group.addRadioButton(*member);
    }

private:
    TagPanel& tags_;
    Plugin& plugin_;
};

// One of the preset icons: light 1x, 1.5x, 2x from `first`, the dark ones five ids later.
zel::core::Label& presetIcon(Rows& rows, zel::core::Label& member, double x, std::uint16_t first, Handler onClick,
                             const std::string& tooltip, bool grouped) {
    const auto id = [first](int offset) { return static_cast<std::uint16_t>(first + offset); };
    member = zel::core::Label(Rect(x, 36, 20, 14),
                              zel::core::ImageWithRolloverIDs(id(0), id(2), id(1), id(5), id(7), id(6)));
    member.setImageFlag(true);
    member.setClickCallback(rows.action(onClick));
    return rows.place(member, tooltip, grouped);
}

void placeTopRows(TagPanel& t, Rows& rows) {
    constexpr const char* kAutoUpdateTip = "Select whether to enable Plaqet automatic tag updates";
    t.autoUpdateButton = zel::core::Button(
        Rect(6, 8, 30, 16),
        zel::core::ImageWithRolloverIDs(24010, 24012, 24011, 24013, 24014, 24015, 24017, 24016, 24018, 24019));
    t.autoUpdateButton.setClickCallback(rows.action(&Plugin::onAutoUpdateToggled));
    t.autoUpdateButton.setDoubleClickCallback(rows.action(&Plugin::onAutoUpdateToggled));
    rows.place(t.autoUpdateButton, kAutoUpdateTip, false);
    t.autoUpdateLabel = zel::core::Label(Point(39, 10), "Auto updates", 83);
    t.autoUpdateLabel.setBold(true);
    rows.place(t.autoUpdateLabel, kAutoUpdateTip, false);
    t.updateButton = zel::core::Button(Point(120, 6), "Update", 48);
    t.updateButton.setClickCallback(rows.action(&Plugin::onUpdateClicked));
    rows.place(t.updateButton, "Click this button to update the Plaqet information in the document", false);
    t.expandButton = zel::core::Button(Point(176, 6), "Expand", 54);
    t.expandButton.setClickCallback(rows.action(&Plugin::onExpandClicked));
    rows.place(t.expandButton, "Click this button to expand or contract the size of this panel", false);

    // The three preset icons end as far inside the compact width as the popup begins, so
    // none is cut off there.
    constexpr double kIconStep = 24;
    constexpr double kFirstIcon = kCompactWidth - 6 - 20 - 2 * kIconStep;
    t.presetPopup = zel::core::PopupMenu(Point(6, 32), kFirstIcon - 6 - 6, t.presetEntries, -1);
    t.presetPopup.setValueChangedCallback(rows.action(&Plugin::onPresetChosen));
    rows.place(t.presetPopup, "Choose from predefined settings", false);
    presetIcon(rows, t.newPresetIcon, kFirstIcon, 18000, &Plugin::onNewPreset,
               "Click to save the current settings as a new preset", false);
    presetIcon(rows, t.renamePresetIcon, kFirstIcon + kIconStep, 18010, &Plugin::onRenamePreset,
               "Click to rename the current preset", false);
    // The delete icon alone of the three is hidden with the options.
    presetIcon(rows, t.deletePresetIcon, kFirstIcon + 2 * kIconStep, 18020, &Plugin::onDeletePreset,
               "Click to delete the current preset", true);

    rows.radio(t.createNewRadio, Point(6, 66), "Create new text or swatch art if needed", kFullWidth,
               &Plugin::onCreateModeChanged);
    rows.radio(t.updateOnlyRadio, Point(6, 84), "Update only existing text or swatch art", kFullWidth,
               &Plugin::onCreateModeChanged);
    Rows::group(t.createModeGroup, {&t.createNewRadio, &t.updateOnlyRadio});
    rows.box(t.everyDocumentBox, Point(6, 114), "Use these settings for every document", kFullWidth,
             "Leave unchecked if you want different settings for each document");
    zel::core::Divider divider(Point(6, 138), kFullWidth, zel::core::Divider::Horizontal);
    rows.place(divider, "");
}

void placeDocumentRows(TagPanel& t, Rows& rows) {
    rows.box(t.docNameBox, Point(6, 150), "Document name", kHalfWidth, "Include document name in tag text");
    rows.labelField(t.docNameField, Point(kFieldX, 147), "Document name: ", kHalfWidth);
    rows.box(t.truncateBox, Point(26, 174), "Truncate document name", 175,
             "Only show the first N characters of the document name");
    t.truncateLengthField = zel::core::TextField(Point(181, 171), "8", 30);
    t.truncateLengthField.setValueChangingCallback(rows.action(&Plugin::onTruncateLengthEdited));
    rows.field(t.truncateLengthField);
    zel::core::Label characters(Point(t.truncateLengthField.frame().right() + 4, 174), "characters", kHalfWidth);
    characters.setLinkedTextField(t.truncateLengthField);
    rows.place(characters, "", false);
    rows.box(t.hideExtensionBox, Point(26, 192), "Hide file name extension", kFullWidth,
             "Remove the file name extension from the document name");
    rows.box(t.docPathBox, Point(6, 216), "Document path", kHalfWidth, "Include document path in tag text");
    rows.labelField(t.docPathField, Point(kFieldX, 213), "Document path: ", kHalfWidth);
    rows.box(t.userNameBox, Point(6, 240), "User name", kHalfWidth, "Include user name in tag text");
    rows.labelField(t.userNameField, Point(kFieldX, 237), "User name: ", kHalfWidth);
    rows.radio(t.fullNameRadio, Point(26, 264), "Full user name", 126 - 26);
    rows.radio(t.initialsRadio, Point(126, 264), "User initials", 218 - 126);
    rows.radio(t.noUserNameRadio, Point(218, 264), "None", kRowRight - 218);
    Rows::group(t.userNameGroup, {&t.fullNameRadio, &t.initialsRadio, &t.noUserNameRadio});
}

void placeDateRows(TagPanel& t, Rows& rows) {
    rows.box(t.saveDateBox, Point(6, 288), "Save date", kHalfWidth, "Include date saved in tag text");
    rows.labelField(t.saveDateField, Point(kFieldX, 285), "Save date: ", kHalfWidth);
    rows.box(t.printDateBox, Point(6, 312), "Print date", kHalfWidth, "Include date printed in tag text");
    rows.labelField(t.printDateField, Point(kFieldX, 309), "Print date: ", kHalfWidth);
    zel::core::Box dateBox(Rect(6, kDateBoxTop, kFullWidth, kDateBoxHeight), "Date format:");
    rows.place(dateBox, "", false);
    rows.radio(t.mdyRadio, Point(14, 354), "Month-Day-Year", kFieldX - 14);
    rows.radio(t.dmyRadio, Point(kFieldX, 354), "Day-Month-Year", kDateBoxInnerRight - kFieldX);
    rows.radio(t.customDateRadio, Point(14, 372), "Custom", kFieldX - 14, &Plugin::onCustomDateFormat);
    Rows::group(t.dateGroup, {&t.mdyRadio, &t.dmyRadio, &t.customDateRadio});
    rows.box(t.showTimeBox, Point(kFieldX, 372), "Show time of day", kDateBoxInnerRight - kFieldX, "", true);
}

// The rows below the date box, placed from its bottom down; the last row's y.
double placeListRows(TagPanel& t, Rows& rows) {
    double y = kDateBoxTop + kDateBoxHeight + 8;
    rows.box(t.spotNamesBox, Point(6, y), "Spot color names", kHalfWidth, "Include spot colors in tag text");
    rows.labelField(t.spotColorsField, Point(kFieldX, y - 3), "Spot colors: ", kHalfWidth);
    y += 18;
    rows.label(Point(26, y), "Separate color names with", kHalfWidth,
               "When spot colors are listed, they can be separated by either a comma, tab, or line break");
    y += 18;
    rows.radio(t.commaRadio, Point(26, y), "Comma", 100 - 26);
    rows.radio(t.tabRadio, Point(100, y), "Tab", 150 - 100);
    rows.radio(t.lineBreakRadio, Point(150, y), "Line break", kRowRight - 150, &Plugin::onOptionChanged, true);
    Rows::group(t.separatorGroup, {&t.commaRadio, &t.tabRadio, &t.lineBreakRadio});
    y += 18;
    rows.box(t.spotsInColorBox, Point(26, y), "Show spot names in color", kFullWidth, "");
    y += 18;
    rows.box(t.swatchesBox, Point(26, y), "Spot color swatches", kFullWidth,
             "Create and update path art swatches filled with the spot colors used");
    y += 18;
    rows.label(Point(26, y), "Ignore these spot colors", kHalfWidth);
    y += 16;
    rows.labelField(t.omittedColorsField, Point(26, y), gKrvGlobals.omittedColors, 248,
                    "Names of spot colors to ignore, separated by commas");
    y += 28;
    rows.box(t.listFontsBox, Point(6, y), "List document fonts", kHalfWidth, "List document fonts");
    rows.labelField(t.fontsField, Point(kFieldX, y - 3), "Fonts: ", kHalfWidth);
    y += 18;
    rows.box(t.fontBreaksBox, Point(26, y), "Line breaks between font names", kFullWidth, "");
    // This row follows the field above closer than the others do: its check box begins below
    // that field instead of covering its lower border.
    const Rect breaks = t.fontBreaksBox.frame();
    t.fontBreaksBox.setFrame(Rect(breaks.left(), breaks.top() + kFontBreaksOverlap, breaks.size.width,
                                  breaks.size.height - kFontBreaksOverlap));
    y += 24;
    rows.box(t.runScriptsBox, Point(6, y), "Run user scripts", kFullWidth, "");
    return y;
}

void buildDialogs(TagPanel& t, Plugin& plugin) {
    t.presetManagerDialog =
        zel::core::ModalDialog("Preset manager", zel::core::Size(340, 132), button(endsOnly(plugin)),
                               button(Action(&plugin, &Plugin::clearPresetManagerSelection)));
    t.presetManagerLabel = zel::core::Label(Point(20, 10), "Select a preset:", 260);
    t.presetManagerList = zel::core::ListView(Rect(20, 40, 300, 96));
    t.presetManagerDialog.addWidget(t.presetManagerLabel);
    t.presetManagerDialog.addWidget(t.presetManagerList);

    t.presetNameDialog = zel::core::ModalDialog("", zel::core::Size(300, 50), button(endsOnly(plugin)),
                                                button(Action(&plugin, &Plugin::onPresetNameCancelled)));
    t.presetNamePrompt = zel::core::Label(Point(20, 10), "", 260);
    t.presetNameField = zel::core::TextField(Point(20, 40), "", 260);
    t.presetNameDialog.addWidget(t.presetNamePrompt);
    t.presetNameDialog.addWidget(t.presetNameField);
}

}  // namespace

TagPanel::TagPanel(Plugin& plugin)
    : panel("Plaqet", zel::core::Size(kExpandedWidth, 86), false, false,
            zel::core::ImageIDs(16700, 0, 16701, 16704, 0, 16705)) {
    Rows rows(*this, plugin);
    placeTopRows(*this, rows);
    placeDocumentRows(*this, rows);
    placeDateRows(*this, rows);
    expandedWidth = kExpandedWidth;
    expandedHeight = placeListRows(*this, rows) + 24;
    buildDialogs(*this, plugin);
}

// The platform windows go first; the handles then let go of their records.
TagPanel::~TagPanel() {
    presetNameDialog.destroy();
    presetManagerDialog.destroy();
    panel.destroy();
}

}  // namespace tag
