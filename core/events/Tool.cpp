/*
 * Implements tool handles over a shared record kept through SharedRecord in the core globals' tool
 * registry, keyed by the host tool handle. A handle-based constructor does not create a tool; it
 * attaches to an already registered record or stays empty. Almost every accessor starts with
 * ZEL_TOOL_IMPL, which fetches the tool's implementation and returns a fallback when the handle is
 * empty. The per-event callback accessors and the boolean queries are generated by the macros
 * further down.
 */
#include "core/events/Tool.h"

#include <sdk/ai_tool.h>

#include "aip/EnumConverters.h"
#include "aip/PluginGlobals.h"
#include "aip/art/HitData.h"
#include "core/art/HitData.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/events/detail/__IntToolData.h"
#include "core/events/detail/__IntToolSubclass.h"
#include "core/geo/ArtboardPoint.h"
#include "core/ui/ModalDialog.h"

namespace zel::core {

namespace {

using ToolRecords = SharedRecord<__IntToolData, &PluginGlobals::tools, &__IntToolData::handle>;

// Option values are masked to the low nine bits both when read and when written, so any higher
// bits passed to setOptions are dropped.
constexpr std::uint32_t kOptionBits = 0x1FF;
// When a tool's iconKind equals this value, the icon accessors use the second row of the icon
// table.
constexpr std::int32_t kSecondIconKind = 20;

// Converts aip points into public ArtboardPoints one by one, keeping their order.
std::vector<ArtboardPoint> publicPoints(const std::vector<zel::aip::ArtboardPoint>& points) {
    std::vector<ArtboardPoint> result;
    result.reserve(points.size());
    for (const auto& point : points) result.emplace_back(point);
    return result;
}

// Reverse conversion, copying the aip point that each public point wraps.
std::vector<zel::aip::ArtboardPoint> implPoints(const std::vector<ArtboardPoint>& points) {
    std::vector<zel::aip::ArtboardPoint> result;
    result.reserve(points.size());
    for (const auto& point : points) result.push_back(*point.impl());
    return result;
}

// The tool keeps its own copy of the dialog and frees any earlier copy, so the caller's dialog may
// go away afterwards.
void storeDialog(ModalDialog*& slot, const ModalDialog& dialog) {
    delete slot;
    slot = new ModalDialog(dialog);
}

}  // namespace

Tool::Tool() : data_(ToolRecords::fresh()) {}

Tool::Tool(ToolHandle handle) : data_(ToolRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || handle == nullptr) return;
    // Only a tool already in the registry can be found. For an unknown handle this object keeps
    // its fresh, empty record.
    if (__IntToolData* registered = ToolRecords::shareRegistered(*globals, handle)) {
        // The fresh record made in the initializer is dropped in favour of the shared, registered
        // one.
        delete data_;
        data_ = registered;
    }
}

Tool::Tool(const Tool& other) : data_(ToolRecords::share(other.data_)) {}

Tool::~Tool() { ToolRecords::release(data_); }

void Tool::destroy() {
    if (data_ == nullptr || data_->impl == nullptr) return;
    // Unregistering happens only when the globals exist. The implementation is deleted and the
    // record cleared in either case, which empties every copy.
    if (PluginGlobals* globals = zel::aip::coreGlobals()) ToolRecords::unregister(*globals, data_);
    delete data_->impl;
    data_->impl = nullptr;
    data_->handle = nullptr;
}

Tool& Tool::operator=(const Tool& other) {
    ToolRecords::assign(data_, other.data_);
    return *this;
}

bool Tool::operator==(const Tool& other) const {
    return ToolRecords::equal(
        data_, other.data_, [](const __IntToolData& record) { return record.impl == nullptr; },
        [](const __IntToolData& mine, const __IntToolData& theirs) {
            // Two non-empty tools are equal when their implementations report the same host
            // handle.
            return mine.impl->handle() == theirs.impl->handle();
        });
}

// Declares a local impl and returns fallback when the tool is empty. Void methods pass no
// argument, which gives a plain return.
#define ZEL_TOOL_IMPL(fallback)          \
    __IntToolSubclass* impl = this->impl(); \
    if (impl == nullptr) return fallback

ToolHandle Tool::aiToolHandle() const {
    ZEL_TOOL_IMPL(nullptr);
    return impl->handle();
}

std::int32_t Tool::number() const {
    // An empty tool reports number -2.
    ZEL_TOOL_IMPL(-2);
    return impl->number();
}

__IntToolSubclass* Tool::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

bool Tool::isEmpty() const { return data_ == nullptr || data_->impl == nullptr; }

bool Tool::selected() const {
    ZEL_TOOL_IMPL(false);
    AIToolHandle selected = nullptr;
    // True only when the tool has a host handle, the tool suite is loaded, the host reports the
    // selected tool without error, and that tool is this one.
    return impl->handle() != nullptr && sAITool != nullptr && sAITool->GetSelectedTool(&selected) == kNoErr &&
           selected == impl->handle();
}

void Tool::select() {
    ZEL_TOOL_IMPL();
    // Does nothing when the tool has no host handle or the suite is missing.
    if (impl->handle() != nullptr && sAITool != nullptr) sAITool->SetSelectedTool(impl->handle());
}

std::uint32_t Tool::options() const {
    ZEL_TOOL_IMPL(0);
    return static_cast<std::uint32_t>(impl->options()) & kOptionBits;
}

void Tool::setOptions(std::uint32_t options) {
    ZEL_TOOL_IMPL();
    impl->setOptions(static_cast<std::int32_t>(options & kOptionBits));
}

std::string Tool::title() const {
    ZEL_TOOL_IMPL({});
    return impl->title;
}

void Tool::setTitle(const std::string& title) {
    ZEL_TOOL_IMPL();
    impl->title = title;
}

std::string Tool::tooltip() const {
    ZEL_TOOL_IMPL({});
    return impl->tooltip;
}

void Tool::setTooltip(const std::string& tooltip) {
    ZEL_TOOL_IMPL();
    impl->tooltip = tooltip;
}

std::int32_t Tool::iconKind() const {
    ZEL_TOOL_IMPL(0);
    return impl->iconKind;
}

std::uint16_t Tool::iconId() const {
    ZEL_TOOL_IMPL(0);
    // The comparison picks the row: iconKind 20 reads icons[1][0], and any other kind, such as 0,
    // reads icons[0][0]. Column 0 holds the main icon and column 1 the second icon.
    return impl->icons[impl->iconKind == kSecondIconKind][0];
}

void Tool::setIconId(std::uint16_t id) {
    ZEL_TOOL_IMPL();
    impl->icons[impl->iconKind == kSecondIconKind][0] = id;
}

std::uint16_t Tool::secondIconId() const {
    ZEL_TOOL_IMPL(0);
    return impl->icons[impl->iconKind == kSecondIconKind][1];
}

void Tool::setSecondIconId(std::uint16_t id) {
    ZEL_TOOL_IMPL();
    impl->icons[impl->iconKind == kSecondIconKind][1] = id;
}

ArtboardPoint Tool::location() const {
    // An empty tool reports the origin.
    ZEL_TOOL_IMPL(ArtboardPoint(0, 0));
    return ArtboardPoint(impl->location);
}

void Tool::setLocation(const ArtboardPoint& point) {
    ZEL_TOOL_IMPL();
    impl->location = *point.impl();
}

std::vector<ArtboardPoint> Tool::trackedPoints() const {
    ZEL_TOOL_IMPL({});
    return publicPoints(impl->trackedPoints);
}

std::vector<ArtboardPoint> Tool::secondTrackedPoints() const {
    ZEL_TOOL_IMPL({});
    return publicPoints(impl->secondTrackedPoints);
}

namespace {

HitData* hitTestOf(const __IntToolSubclass& impl, const zel::aip::ArtboardPoint& point, std::int32_t request,
                   double tolerance) {
    // The core request code is translated to the host's before the test. The aip hit data is
    // copied into a new public HitData and then deleted, and the caller owns the returned object.
    zel::aip::HitData* hit = impl.hitTestAt(point, zel::aip::coreHitRequestToHost(request), tolerance);
    auto* result = new HitData(*hit);
    delete hit;
    return result;
}

HitData* hitTestOfPoint(const __IntToolSubclass* impl, const std::vector<zel::aip::ArtboardPoint>& points,
                        std::uint32_t index, std::int32_t request, double tolerance) {
    // An empty tool or an index past the end of the list gives null. For example, index 3 on a
    // list of three points returns null.
    if (impl == nullptr || index >= points.size()) return nullptr;
    return hitTestOf(*impl, points[index], request, tolerance);
}

}  // namespace

HitData* Tool::hitTestTrackedPoint(std::uint32_t index, std::int32_t request, double tolerance) const {
    ZEL_TOOL_IMPL(nullptr);
    return hitTestOfPoint(impl, impl->trackedPoints, index, request, tolerance);
}

HitData* Tool::hitTestSecondTrackedPoint(std::uint32_t index, std::int32_t request, double tolerance) const {
    ZEL_TOOL_IMPL(nullptr);
    return hitTestOfPoint(impl, impl->secondTrackedPoints, index, request, tolerance);
}

HitData* Tool::hitTest(std::int32_t request, double tolerance) const {
    ZEL_TOOL_IMPL(nullptr);
    // Tests at the tool's current location rather than at a tracked point.
    return hitTestOf(*impl, impl->location, request, tolerance);
}

// Generates a getter and setter per tool event. The getter returns the pointer the tool keeps. The
// setter frees the stored callback and stores a clone, so the tool owns its callbacks.
#define ZEL_TOOL_CALLBACK(getter, setter, event)                \
    Callback* Tool::getter() const {                            \
        ZEL_TOOL_IMPL(nullptr);                                 \
        return impl->callback(ToolEvent::event);                \
    }                                                           \
    void Tool::setter(const Callback& callback) {               \
        ZEL_TOOL_IMPL();                                        \
        Callback*& slot = impl->callback(ToolEvent::event);     \
        delete slot;                                            \
        slot = cloneCallback(callback);                         \
    }

// One getter and setter pair for each tool event the tool can call back on.
ZEL_TOOL_CALLBACK(selectCallback, setSelectCallback, Select)
ZEL_TOOL_CALLBACK(reselectCallback, setReselectCallback, Reselect)
ZEL_TOOL_CALLBACK(deselectCallback, setDeselectCallback, Deselect)
ZEL_TOOL_CALLBACK(trackCursorCallback, setTrackCursorCallback, TrackCursor)
ZEL_TOOL_CALLBACK(mouseDownCallback, setMouseDownCallback, MouseDown)
ZEL_TOOL_CALLBACK(mouseDragCallback, setMouseDragCallback, MouseDrag)
ZEL_TOOL_CALLBACK(mouseUpCallback, setMouseUpCallback, MouseUp)
ZEL_TOOL_CALLBACK(decreaseDiameterCallback, setDecreaseDiameterCallback, DecreaseDiameter)
ZEL_TOOL_CALLBACK(increaseDiameterCallback, setIncreaseDiameterCallback, IncreaseDiameter)
ZEL_TOOL_CALLBACK(editOptionsCallback, setEditOptionsCallback, EditOptions)

#undef ZEL_TOOL_CALLBACK

void Tool::setTrackedPoints(const std::vector<ArtboardPoint>& points, const std::vector<ArtboardPoint>& secondPoints) {
    ZEL_TOOL_IMPL();
    // Both lists are converted and passed together, so a single call replaces both.
    impl->setTrackedPoints(implPoints(points), implPoints(secondPoints));
}

// Generates boolean queries that return false for an empty tool and otherwise ask the
// implementation.
#define ZEL_TOOL_QUERY(query)      \
    bool Tool::query() const {     \
        ZEL_TOOL_IMPL(false);      \
        return impl->query();      \
    }

ZEL_TOOL_QUERY(mouseIsDown)
ZEL_TOOL_QUERY(hasTrackedPoints)
ZEL_TOOL_QUERY(hasSecondTrackedPoints)
ZEL_TOOL_QUERY(hasDialog)
ZEL_TOOL_QUERY(hasSecondDialog)

#undef ZEL_TOOL_QUERY

ModalDialog* Tool::dialog() const {
    ZEL_TOOL_IMPL(nullptr);
    // The returned dialog stays owned by the tool and is freed by the next setDialog call.
    return impl->dialog;
}

void Tool::setDialog(const ModalDialog& dialog) {
    ZEL_TOOL_IMPL();
    // The second dialog, set in setSecondDialog below, is stored the same way in its own slot.
    storeDialog(impl->dialog, dialog);
}

ModalDialog* Tool::secondDialog() const {
    ZEL_TOOL_IMPL(nullptr);
    return impl->secondDialog;
}

void Tool::setSecondDialog(const ModalDialog& dialog) {
    ZEL_TOOL_IMPL();
    storeDialog(impl->secondDialog, dialog);
}

bool Tool::flag() const {
    // An empty tool reports false.
    ZEL_TOOL_IMPL(false);
    return impl->flag;
}

void Tool::setFlag(bool flag) {
    ZEL_TOOL_IMPL();
    impl->flag = flag;
}

#undef ZEL_TOOL_IMPL

}  // namespace zel::core
