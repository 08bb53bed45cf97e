/*
 * Builds handles for the predefined cursors. The type constructor looks up the type's table row,
 * makes a platform cursor from three consecutive picture ids and the row's hot spot, and only then
 * enters the shared record in the plugin globals' registry. Copies share that record through
 * CursorRecords, and each destructor releases its share. Equality hands the shared-record
 * comparison a test for empty records and a comparison by record id.
 */
#include "core/ui/Cursor.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/detail/__IntCursorData.h"
#include "core/ui/CursorTable.h"
#include "zel_pui/Sources/ui/Cursor.h"

namespace zel::core {

namespace {

// Source of container ids. The container constructor pre-increments it, so the first id is 1 and 0
// is never handed out.
std::uint32_t lastCursorId = 0;

using CursorRecords = SharedRecord<__IntCursorContainer, &PluginGlobals::cursors, &__IntCursorContainer::id>;

}  // namespace

// The data owns its platform cursor and deletes it with itself.
__IntCursorData::~__IntCursorData() { delete platformCursor; }

__IntCursorContainer::__IntCursorContainer() : id(++lastCursorId) {}

// The container is made before any check, so a handle left empty by the early return still has
// one; isEmpty, set and hotSpot dereference container_ without a null test.
Cursor::Cursor(std::int32_t type) : container_(CursorRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    const CursorRow* row = findCursorRow(type);
    if (globals == nullptr || row == nullptr) return;
    // The three pictures are consecutive ids starting at the row's first image: a first image of
    // 2505 gives 2505, 2506 and 2507.
    const zel::pui::ImageSet images{row->firstImage, std::uint16_t(row->firstImage + 1),
                                    std::uint16_t(row->firstImage + 2), 0, 0};
    const Point hotSpot(row->hotSpotX, row->hotSpotY);
    auto* platformCursor = new zel::pui::Cursor(images, zel::aip::Point(hotSpot.x, hotSpot.y));
    container_->data = new __IntCursorData(platformCursor, hotSpot);
    // Only a handle that got cursor data is entered, so empty handles never reach the registry.
    CursorRecords::enter(*globals, container_);
}

Cursor::Cursor(const Cursor& other) : container_(CursorRecords::share(other.container_)) {}

// After the globals are gone there is no registry entry left to withdraw, but the Windows
// cursors are still freed.
Cursor::~Cursor() { CursorRecords::release(container_); }

bool Cursor::isEmpty() const { return container_->data == nullptr || container_->data->platformCursor == nullptr; }

void Cursor::set() const {
    if (!isEmpty()) container_->data->platformCursor->set();
}

Point Cursor::hotSpot() const { return container_->data != nullptr ? container_->data->hotSpot : Point(0, 0); }

// Every handle has a container: it is made with the handle and dropped only with it.
bool Cursor::operator==(const Cursor& other) const {
    return CursorRecords::equal(
        container_, other.container_, [](const __IntCursorContainer& record) { return record.data == nullptr; },
        [](const __IntCursorContainer& mine, const __IntCursorContainer& theirs) { return mine.id == theirs.id; });
}

}  // namespace zel::core
