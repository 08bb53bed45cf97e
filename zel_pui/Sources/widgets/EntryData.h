// The platform side of a list or popup entry: one row of a list-like control. The
// records are shared by pointer between the public entry that owns them and the entries
// widget that shows them, so who deletes a record is settled by each operation of the
// widget (EntriesWidget.h).
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace zel::pui {

// The ten PNG ids of a row's picture, in the order of the public image ids (light 1x to
// 4x, then dark), and the two SVG ids (light, dark), kept as plain blocks.
using EntryImageIDs = std::array<std::uint16_t, 10>;
using EntrySVGIDs = std::array<std::uint16_t, 2>;
static_assert(sizeof(EntryImageIDs) == 20 && sizeof(EntrySVGIDs) == 4);

class BaseEntryData {
public:
    // Both id blocks zero.
    BaseEntryData(const std::string& id, const std::string& value, bool editable, bool enabled);
    BaseEntryData(const BaseEntryData& other) = default;
    BaseEntryData& operator=(const BaseEntryData&) = delete;
    virtual ~BaseEntryData();

    // The key: lookups compare ids byte for byte.
    virtual std::string id() const { return id_; }
    virtual void setID(const std::string& id) { id_ = id; }
    // The text shown for the row.
    virtual std::string value() const { return value_; }
    virtual void setValue(const std::string& value) { value_ = value; }
    // Whether the row's label may be edited in place (list views only).
    virtual bool editable() const { return editable_; }
    virtual void setEditable(bool editable) { editable_ = editable; }
    virtual EntryImageIDs imageIDs() const { return imageIDs_; }
    virtual void setImageIDs(const EntryImageIDs& ids) { imageIDs_ = ids; }
    virtual EntrySVGIDs svgIDs() const { return svgIDs_; }
    virtual void setSVGIDs(const EntrySVGIDs& ids) { svgIDs_ = ids; }
    // A disabled row is drawn grey and cannot be chosen.
    virtual bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    // A new record of the same class with every field copied; the caller owns it.
    virtual BaseEntryData* clone() const = 0;

private:
    std::string id_;
    std::string value_;
    bool editable_;
    EntryImageIDs imageIDs_{};
    EntrySVGIDs svgIDs_{};
    bool enabled_;
};

template <class UserData>
class EntryData;

// A record with the client's user data pointer, which it never owns: a clone shares the
// pointee.
template <>
class EntryData<void*> : public BaseEntryData {
public:
    EntryData(const std::string& id, const std::string& value, bool editable, bool enabled, void* userData = nullptr)
        : BaseEntryData(id, value, editable, enabled), userData_(userData) {}
    EntryData(const EntryData& other) = default;
    ~EntryData() override;

    virtual void* userData() const { return userData_; }
    virtual void setUserData(void* userData) { userData_ = userData; }
    BaseEntryData* clone() const override { return new EntryData(*this); }

private:
    void* userData_;
};

}  // namespace zel::pui
