// The Windows popup menu: a drop-down choice list over an owner-drawn combo box in
// drop-down-list style. Beyond a plain combo box:
// - an entry whose value is exactly "-" is a separator: a row of dashes, forced disabled;
// - disabled rows are drawn grey, cannot be clicked in the opened list, are skipped by
//   type-ahead, and a disabled row the combo box accepts another way (the keyboard in a
//   closed list) is undone: the last accepted enabled row comes back and no value-changed
//   event ever names the disabled one;
// - a blank entry ("ZELBlankEntry") can be added and chosen to show that nothing is;
// - the row height follows the kind of window and its UI scale.
// The menu works without a control too (a panel's flyout list is never placed): every
// entry and choice operation keeps the stored state, which placing the menu replays.
#pragma once
#include <cstdint>
#include <string>

#include "aip/geo/Point.h"
#include "zel_pui/Sources/widgets/ComboChoiceWidget.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"

namespace zel::pui {

class WinMfcPopupMenu;

// The id of the entry that shows that nothing is chosen.
extern const char* const kBlankEntryID;
// The value that makes an entry a separator, and what the separator shows instead.
extern const char* const kSeparatorValue;
extern const char* const kSeparatorText;

class PopupMenu : public ComboChoiceWidget<WinMfcPopupMenu>,
                  public FocusableWidget,
                  public BlurrableWidget,
                  public ValueChangedWidget,
                  public CustomEventsWidget {
public:
    // The frame clients see is (origin, width, 22); the control sits one point right of
    // and below it. The menu lists the records from then on; an initial index outside
    // them chooses nothing.
    PopupMenu(const zel::aip::Point& origin, double width, const EntryRecords& records, std::int32_t initialIndex);
    // Cloned records, frame, text, current index and value-changed callback; focus, blur
    // and mouse callbacks start afresh.
    PopupMenu(const PopupMenu& other);
    ~PopupMenu() override;

    // The entry list of a panel's flyout menu: never placed in a window.
    static PopupMenu* createFlyoutMenu(const EntryRecords& records);

    Widget* clone() const override { return new PopupMenu(*this); }

    // Appends the blank entry unless it is listed, then makes it current.
    virtual bool selectBlankEntry();
    // Removes and deletes the blank entry when listed, then makes index 0 current.
    virtual bool removeBlankEntry();

    // Rebuilds the native list; nothing is selected afterwards until a choice is set.
    void reloadEntries() override;

    // An empty text chooses nothing; any other selects the first row beginning with it.
    void setText(const std::string& text) override;
    // Places the menu and replays the stored choice: id, else index, else value.
    void setWindow(Window* window) override;
    void attachToWindow(Window* window) override;

    // Whether the row at the index may be chosen: true for an index beyond the entries.
    bool isEntryEnabled(std::int32_t index) const;
    // The blank entry's record is the menu's own, not a client entry's: a list that drops it
    // without deleting the client's records still deletes that one. A record handed back
    // (pop, remove) is the caller's.
    void replaceEntries(const EntryRecords& records, bool deleteOld) override;
    BaseEntryData* popEntry() override;
    BaseEntryData* removeEntry(const std::string& id) override;

private:
    // The accepted row follows too: the undo of a refused choice goes back to it.
    void selectNative(std::int32_t index) override;
    // Forgets the blank entry's record once it is no longer the menu's own to delete.
    BaseEntryData* handedBack(BaseEntryData* record);

    // The blank entry the menu made and still lists; null otherwise. Compared, never read:
    // the clients' records of the old list may be gone when a new list replaces it.
    BaseEntryData* blank_ = nullptr;
};

}  // namespace zel::pui
