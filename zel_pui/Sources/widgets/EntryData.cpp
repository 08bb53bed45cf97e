/*
 * Out-of-line constructor and defaulted destructors of the entry records; the image and SVG id
 * blocks start zeroed.
 */
#include "zel_pui/Sources/widgets/EntryData.h"

namespace zel::pui {

BaseEntryData::BaseEntryData(const std::string& id, const std::string& value, bool editable, bool enabled)
    : id_(id), value_(value), editable_(editable), enabled_(enabled) {}

BaseEntryData::~BaseEntryData() = default;

EntryData<void*>::~EntryData() = default;

}  // namespace zel::pui
