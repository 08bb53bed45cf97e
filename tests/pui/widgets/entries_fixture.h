// Entries widgets on the widgets fixture: a list widget of a given platform type that
// counts its reloads and reads its stored index as a popup menu does, and entry records
// that report whether they are still alive.
#pragma once
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "pui/widgets/widget_fixture.h"
#include "zel_pui/Sources/widgets/EntriesWidget.h"

namespace widgettest {

// A record that knows whether it has been deleted.
class Tracked : public zel::pui::EntryData<void*> {
public:
    explicit Tracked(const std::string& id, const std::string& value = "")
        : EntryData(id, value.empty() ? id + " text" : value, false, true) {
        live().insert(this);
    }
    Tracked(const Tracked& other) : EntryData(other) { live().insert(this); }
    ~Tracked() override { live().erase(this); }
    BaseEntryData* clone() const override { return new Tracked(*this); }

    static bool alive(const void* record) { return live().count(record) != 0; }

private:
    static std::set<const void*>& live() {
        static std::set<const void*> records;
        return records;
    }
};

class ListProbe : public zel::pui::EntriesWidget {
public:
    explicit ListProbe(std::int32_t type = zel::pui::kPopupMenuType, const std::string& text = "")
        : Widget(type, zel::aip::Rect(0, 0, 100, 20), text), EntriesWidget(zel::aip::Rect(0, 0, 100, 20), text) {}

    Widget* clone() const override { return new ListProbe(type(), ""); }
    // As the popup menu answers it without a control.
    std::int32_t currentIndex() override { return storedIndex(); }
    void reloadEntries() override { ++reloads; }

    using EntriesWidget::storedID;
    using EntriesWidget::storedIndex;
    using EntriesWidget::storedValue;

    // The ids in display order; "(null)" for a null record.
    std::vector<std::string> ids() {
        std::vector<std::string> result;
        for (const zel::pui::BaseEntryData* record : *entries()) result.push_back(record ? record->id() : "(null)");
        return result;
    }

    // Lists a fresh record per id; the records belong to the widget.
    void fill(const std::vector<std::string>& idsToList) {
        for (const std::string& id : idsToList) pushEntry(new Tracked(id));
        reloads = 0;
    }

    int reloads = 0;
};

using Ids = std::vector<std::string>;

// A record vector of the given pointers, in order.
inline zel::pui::EntryRecords records(std::initializer_list<zel::pui::BaseEntryData*> pointers) {
    zel::pui::EntryRecords result;
    for (zel::pui::BaseEntryData* record : pointers) result.pushBack(record);
    return result;
}

}  // namespace widgettest
