// "AI Panel Flyout Menu Suite" 2: the flyout menus of panels (see aihost/panels.h). Items
// are numbered from 1 in every entry, IsSeparator included.
#include <sdk/ai_panel_flyout_menu.h>

#include <aihost/application.h>
#include <aihost/panels.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>

namespace aihost {
namespace {

// Item n (from 1) of a live menu, or null.
HostFlyoutItem* itemOf(HostCall& call, AIPanelFlyoutMenuRef menu, ASUInt32 item) {
    HostFlyoutMenu* found = Panels::of(call.app()).findMenu(menu);
    // Numbers run from 1, so with three items only 1 to 3 pass, and item 3 reads items[2]; item 0
    // is stopped here before item - 1 could wrap the unsigned value to a huge index.
    if (!found || item < 1 || item > found->items.size()) return nullptr;
    return &found->items[item - 1];
}

AIErr Create(HostCall& call, AIPanelFlyoutMenuRef* menu) {
    // The out pointer is checked before createMenu, so a null pointer leaves no menu made.
    if (!menu) return kBadParameterErr;
    *menu = Panels::of(call.app()).createMenu();
    call.outHandle(*menu);
    return kNoErr;
}

AIErr Destroy(HostCall& call, AIPanelFlyoutMenuRef menu) {
    // Whatever destroyMenu refuses answers kBadParameterErr; nothing else is checked here.
    return Panels::of(call.app()).destroyMenu(menu) ? kNoErr : kBadParameterErr;
}

AIErr GetItemCount(HostCall& call, AIPanelFlyoutMenuRef menu, ASUInt32* count) {
    const HostFlyoutMenu* found = Panels::of(call.app()).findMenu(menu);
    // A dead menu or a null count pointer answers kBadParameterErr without writing anything.
    if (!found || !count) return kBadParameterErr;
    *count = ASUInt32(found->items.size());
    call.outNum(*count);
    return kNoErr;
}

// The new item's number must be the one it gets: the count plus 1.
AIErr append(HostCall& call, AIPanelFlyoutMenuRef menu, ASUInt32 item, HostFlyoutItem made) {
    HostFlyoutMenu* found = Panels::of(call.app()).findMenu(menu);
    // With two items only 3 is accepted: 2 would insert and 5 would leave a gap, and both are
    // refused, so the items stay numbered 1 to n with no holes. The item is pushed only after both
    // the menu and the number pass.
    if (!found || item != found->items.size() + 1) return kBadParameterErr;
    found->items.push_back(std::move(made));
    return kNoErr;
}

AIErr AppendItem(HostCall& call, AIPanelFlyoutMenuRef menu, ASUInt32 item, AIUnicodeStringRef text) {
    const HostString* found = UnicodeStrings::of(call.app()).find(text);
    // The string is looked up before the menu, so an unknown string answers kBadParameterErr
    // whatever the menu or number.
    if (!found) return kBadParameterErr;
    HostFlyoutItem made;
    made.text = found->text;
    return append(call, menu, item, std::move(made));
}

void recordAppendItem(HostCall& call, AIPanelFlyoutMenuRef menu, ASUInt32 item, AIUnicodeStringRef text) {
    // Trace recorder for AppendItem: the menu handle, the item number, and the string as traced
    // renders it rather than its raw reference.
    call.handle(menu).num(item).arg(UnicodeStrings::of(call.app()).traced(text));
}

AIErr AppendSeparator(HostCall& call, AIPanelFlyoutMenuRef menu, ASUInt32 item) {
    HostFlyoutItem made;
    made.separator = true;
    // Separators start disabled, and SetItemEnabled refuses separators, so a separator stays
    // disabled.
    made.enabled = false;
    return append(call, menu, item, std::move(made));
}

AIErr RemoveItem(HostCall& call, AIPanelFlyoutMenuRef menu, ASUInt32 item) {
    HostFlyoutMenu* found = Panels::of(call.app()).findMenu(menu);
    // Same range rule as itemOf, repeated here because the erase needs the menu's vector and not
    // just the item.
    if (!found || item < 1 || item > found->items.size()) return kBadParameterErr;
    // Later items move down one: removing item 2 of 4 makes the old item 3 the new item 2, so
    // numbers the caller still holds shift.
    found->items.erase(found->items.begin() + std::ptrdiff_t(item - 1));
    return kNoErr;
}

// A separator can be neither enabled nor marked.
AIErr SetItemEnabled(HostCall& call, AIPanelFlyoutMenuRef menu, ASUInt32 item, AIBoolean enabled) {
    HostFlyoutItem* found = itemOf(call, menu, item);
    if (!found || found->separator) return kBadParameterErr;
    // Any non-zero enabled counts as true.
    found->enabled = enabled != 0;
    return kNoErr;
}

AIErr SetItemMark(HostCall& call, AIPanelFlyoutMenuRef menu, ASUInt32 item, ASInt32 mark) {
    HostFlyoutItem* found = itemOf(call, menu, item);
    // Only the none and check marks are accepted. Any other value, like a separator or a bad item,
    // answers kBadParameterErr and leaves the mark as it was.
    if (!found || found->separator ||
        (mark != kAIPanelFlyoutMenuItemMark_NONE && mark != kAIPanelFlyoutMenuItemMark_CHECK))
        return kBadParameterErr;
    found->mark = mark;
    return kNoErr;
}

AIErr GetItemMark(HostCall& call, AIPanelFlyoutMenuRef menu, ASUInt32 item, ASInt32* mark) {
    const HostFlyoutItem* found = itemOf(call, menu, item);
    // No separator test here, so a separator's stored mark is returned too.
    if (!found || !mark) return kBadParameterErr;
    *mark = found->mark;
    call.outNum(*mark);
    return kNoErr;
}

AIErr IsSeparator(HostCall& call, AIPanelFlyoutMenuRef menu, ASUInt32 item, AIBoolean* separator) {
    const HostFlyoutItem* found = itemOf(call, menu, item);
    if (!found || !separator) return kBadParameterErr;
    *separator = found->separator ? 1 : 0;
    call.outNum(*separator);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& panelFlyoutMenuSuite() {
    using T = AIPanelFlyoutMenuSuite;
    static T table{};
    // Built once on the first call; later calls return the same definition and table.
    // releases(kFlyoutMenu) is chained straight after the Destroy entry.
    static const SuiteDef def = SuiteBuilder(table, kAIPanelFlyoutMenuSuite, kAIPanelFlyoutMenuSuiteVersion)
                                    .fn<&T::Create, &Create>("Create")
                                    .fn<&T::Destroy, &Destroy>("Destroy")
                                    .releases(ledger_kind::kFlyoutMenu)
                                    .fn<&T::GetItemCount, &GetItemCount>("GetItemCount")
                                    .fn<&T::AppendItem, &AppendItem, &recordAppendItem>("AppendItem")
                                    .fn<&T::AppendSeparator, &AppendSeparator>("AppendSeparator")
                                    .fn<&T::RemoveItem, &RemoveItem>("RemoveItem")
                                    .fn<&T::SetItemEnabled, &SetItemEnabled>("SetItemEnabled")
                                    .fn<&T::SetItemMark, &SetItemMark>("SetItemMark")
                                    .fn<&T::GetItemMark, &GetItemMark>("GetItemMark")
                                    .fn<&T::IsSeparator, &IsSeparator>("IsSeparator")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
