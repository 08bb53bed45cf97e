// The platform record of one row of a column view. The public column entry owns it; the
// column view keeps a plain pointer to it, draws its cells and writes an edited text back.
#pragma once
#include <vector>

#include "zel_pui/Sources/widgets/ColumnCells.h"

namespace zel::pui {

class BaseColumnEntryData : public ColumnCells {
public:
    // The picture ids of the other kind stay empty.
    BaseColumnEntryData(const std::string& id, const ColumnTexts& texts, const ColumnImageIDs& imageIDs,
                        const ColumnEditable& editable, bool enabled);
    BaseColumnEntryData(const std::string& id, const ColumnTexts& texts, const ColumnSVGIDs& svgIDs,
                        const ColumnEditable& editable, bool enabled);
    BaseColumnEntryData(const BaseColumnEntryData& other) = default;
    ~BaseColumnEntryData() override;

    // A new record of the same class; the caller owns it.
    virtual BaseColumnEntryData* clone() const = 0;
};

// A row record with the client's user data, one pointer per column, never dereferenced
// or owned: a clone shares the pointees.
class ColumnEntryData : public BaseColumnEntryData {
public:
    using BaseColumnEntryData::BaseColumnEntryData;
    ColumnEntryData(const ColumnEntryData& other) = default;
    ~ColumnEntryData() override;

    BaseColumnEntryData* clone() const override { return new ColumnEntryData(*this); }
    virtual std::vector<void*>& userData() { return userData_; }
    virtual void setUserData(const std::vector<void*>& userData) { userData_ = userData; }

private:
    std::vector<void*> userData_;
};

}  // namespace zel::pui
