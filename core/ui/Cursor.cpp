#include "core/ui/Cursor.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/ui/detail/__IntCursorData.h"
#include "core/ui/CursorTable.h"
#include "zel_pui/Sources/ui/Cursor.h"

namespace zel::core {

namespace {
std::uint32_t lastCursorId = 0;
}

__IntCursorData::~__IntCursorData() { delete platformCursor; }

__IntCursorContainer::__IntCursorContainer() : id(++lastCursorId) {}

Cursor::Cursor(std::int32_t type) : container_(new __IntCursorContainer) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    const CursorRow* row = findCursorRow(type);
    if (globals == nullptr || row == nullptr) return;
    const zel::pui::ImageSet images{row->firstImage, std::uint16_t(row->firstImage + 1),
                                    std::uint16_t(row->firstImage + 2), 0, 0};
    const Point hotSpot(row->hotSpotX, row->hotSpotY);
    auto* platformCursor = new zel::pui::Cursor(images, zel::aip::Point(hotSpot.x, hotSpot.y));
    container_->data = new __IntCursorData(platformCursor, hotSpot);
    globals->cursors.insert(container_->id, container_);
}

Cursor::Cursor(const Cursor& other) : container_(other.container_) { ++container_->useCount; }

Cursor::~Cursor() {
    if (--container_->useCount >= 1) return;
    // After the globals are gone there is no registry entry left to withdraw, but the
    // Windows cursors are still freed.
    if (PluginGlobals* globals = zel::aip::coreGlobals()) globals->cursors.remove(container_->id);
    delete container_;
}

bool Cursor::isEmpty() const { return container_->data == nullptr || container_->data->platformCursor == nullptr; }

void Cursor::set() const {
    if (!isEmpty()) container_->data->platformCursor->set();
}

Point Cursor::hotSpot() const { return container_->data != nullptr ? container_->data->hotSpot : Point(0, 0); }

// Every handle has a container: it is made with the handle and dropped only with it.
bool Cursor::operator==(const Cursor& other) const {
    if (container_->data == nullptr) return other.container_->data == nullptr;
    return other.container_->data != nullptr && other.container_->id == container_->id;
}

}  // namespace zel::core
