// "AI Panel Suite" 4: panels the host frames for a plug-in (see aihost/panels.h).
#include <sdk/ai_panel.h>

#include <aihost/application.h>
#include <aihost/panels.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

// From 0 to kMaxPanelExtent in both directions (not NaN).
bool validSize(AIRealPoint size) {
    // Each comparison is false for NaN, so NaN in either axis fails. Both ends are inclusive: {0,
    // 0} and {kMaxPanelExtent, kMaxPanelExtent} pass, while {-1, 10} fails.
    return size.h >= 0 && size.v >= 0 && size.h <= kMaxPanelExtent && size.v <= kMaxPanelExtent;
}

AIErr Create(HostCall& call, SPPluginRef plugin, AIUnicodeStringRef id, AIUnicodeStringRef title, ASInt32 states,
             AIRealPoint size, AIBoolean resizable, AIPanelFlyoutMenuRef flyout, AIPanelUserData userData,
             AIPanelRef* panel) {
    Application& app = call.app();
    Panels& panels = Panels::of(app);
    UnicodeStrings& strings = UnicodeStrings::of(app);
    const HostString* idText = strings.find(id);
    const HostString* titleText = strings.find(title);
    // Every check comes before the panel is made, so a failing call creates nothing. The plug-in
    // and both strings must be live, the out pointer non-null, states at least 1 and the size in
    // range. The flyout must be null or a menu Panels still holds.
    if (!app.plugin(plugin) || !idText || !titleText || states < 1 || !validSize(size) || !panel ||
        (flyout && !panels.findMenu(flyout)))
        return kBadParameterErr;
    // The record carries the plug-in, the title text, the resizable flag, the flyout and the user
    // data; the size goes to create separately.
    HostPanel made;
    made.plugin = plugin;
    made.title = titleText->text;
    made.resizable = resizable != 0;
    made.flyout = flyout;
    made.userData = userData;
    *panel = panels.create(std::move(made), size);
    call.outHandle(*panel);
    return kNoErr;
}

// The identifier and title by their texts, as other suites show host strings.
void recordCreate(HostCall& call, SPPluginRef plugin, AIUnicodeStringRef id, AIUnicodeStringRef title, ASInt32 states,
                  AIRealPoint size, AIBoolean resizable, AIPanelFlyoutMenuRef flyout, AIPanelUserData, AIPanelRef*) {
    UnicodeStrings& strings = UnicodeStrings::of(call.app());
    // Trace recorder for Create: the plug-in handle, both strings rendered by traced, states, then
    // width and height, followed by resizable and the flyout handle. The user data and the out
    // pointer are not shown.
    call.handle(plugin).arg(strings.traced(id)).arg(strings.traced(title)).num(states).real(size.h).real(size.v);
    call.num(resizable).handle(flyout);
}

AIErr Destroy(HostCall& call, AIPanelRef panel) {
    // Whatever Panels::destroy refuses answers kBadParameterErr.
    return Panels::of(call.app()).destroy(panel) ? kNoErr : kBadParameterErr;
}

AIErr GetPlatformWindow(HostCall& call, AIPanelRef panel, AIWindowRef* window) {
    const HostPanel* found = Panels::of(call.app()).find(panel);
    // A panel whose client is null answers kBadParameterErr; otherwise the client pointer is
    // handed out as the window reference.
    if (!found || !window || !found->client) return kBadParameterErr;
    *window = static_cast<AIWindowRef>(found->client);
    call.outHandle(*window);
    return kNoErr;
}

AIErr Show(HostCall& call, AIPanelRef panel, AIBoolean show) {
    Panels& panels = Panels::of(call.app());
    if (!panels.find(panel)) return kBadParameterErr;
    // The shown state is changed through Panels::setShown rather than by writing the record
    // directly; any non-zero show counts as true.
    panels.setShown(panel, show != 0);
    return kNoErr;
}

AIErr IsShown(HostCall& call, AIPanelRef panel, AIBoolean* shown) {
    const HostPanel* found = Panels::of(call.app()).find(panel);
    if (!found || !shown) return kBadParameterErr;
    *shown = found->shown ? 1 : 0;
    call.outNum(*shown);
    return kNoErr;
}

AIErr GetUserData(HostCall& call, AIPanelRef panel, AIPanelUserData* userData) {
    const HostPanel* found = Panels::of(call.app()).find(panel);
    // The user data given to Create is returned as stored; unlike the other getters, nothing is
    // passed to an out call.
    if (!found || !userData) return kBadParameterErr;
    *userData = found->userData;
    return kNoErr;
}

// A null list, a negative count or more than four ids fails; a count of 0 is accepted.
bool validIcons(const AIPanelIconIDs* icons) { return icons && icons->count >= 0 && icons->count <= 4; }

AIErr SetIcons(HostCall& call, AIPanelRef panel, const AIPanelIconIDs* light, const AIPanelIconIDs* dark) {
    HostPanel* found = Panels::of(call.app()).find(panel);
    // Both lists are checked before either is stored, so one bad list leaves both old lists in
    // place.
    if (!found || !validIcons(light) || !validIcons(dark)) return kBadParameterErr;
    found->lightIcons = *light;
    found->darkIcons = *dark;
    return kNoErr;
}

// The two lists as their ids: "light [2501, 2503, 2502], dark [...]".
void recordIcons(HostCall& call, AIPanelRef panel, const AIPanelIconIDs* light, const AIPanelIconIDs* dark) {
    const auto list = [](const char* theme, const AIPanelIconIDs* icons) {
        // For example, light {count 2, ids 7, 9} reads "light [7, 9]", a null list reads "light
        // null", and a count of 5 reads "light invalid". Ids are read only after validIcons
        // passes, so no more than four are touched.
        if (!validIcons(icons)) return std::string(theme) + (icons ? " invalid" : " null");
        std::string text = std::string(theme) + " [";
        for (ASInt32 i = 0; i < icons->count; ++i) text += (i ? ", " : "") + std::to_string(icons->ids[i]);
        return text + "]";
    };
    call.handle(panel).arg(list("light", light)).arg(list("dark", dark));
}

// Answers the width and height stored on the panel, converted to AIReal. GetPlatformContentSize in
// the table answers through this same function, so the two always agree.
AIErr GetPlatformSize(HostCall& call, AIPanelRef panel, AIRealPoint* size) {
    const HostPanel* found = Panels::of(call.app()).find(panel);
    if (!found || !size) return kBadParameterErr;
    *size = {AIReal(found->width), AIReal(found->height)};
    call.outReal(size->h).outReal(size->v);
    return kNoErr;
}

// Unlike GetPlatformSize, the size comes from Panels::pointSize applied to the panel record.
AIErr GetSize(HostCall& call, AIPanelRef panel, AIRealPoint* size) {
    Panels& panels = Panels::of(call.app());
    const HostPanel* found = panels.find(panel);
    if (!found || !size) return kBadParameterErr;
    *size = panels.pointSize(*found);
    call.outReal(size->h).outReal(size->v);
    return kNoErr;
}

AIErr SetMinimumSize(HostCall& call, AIPanelRef panel, AIRealPoint size) {
    HostPanel* found = Panels::of(call.app()).find(panel);
    if (!found || !validSize(size)) return kBadParameterErr;
    // Stored as given once validSize passes; SetMaximumSize below works the same way on the
    // maximum.
    found->minimum = size;
    return kNoErr;
}

AIErr SetMaximumSize(HostCall& call, AIPanelRef panel, AIRealPoint size) {
    HostPanel* found = Panels::of(call.app()).find(panel);
    if (!found || !validSize(size)) return kBadParameterErr;
    found->maximum = size;
    return kNoErr;
}

AIErr SetSize(HostCall& call, AIPanelRef panel, AIRealPoint size) {
    Panels& panels = Panels::of(call.app());
    if (!panels.find(panel) || !validSize(size)) return kBadParameterErr;
    // The size is handed to Panels::requestSize rather than written into the record.
    panels.requestSize(panel, size);
    return kNoErr;
}

AIErr SetFlyoutMenu(HostCall& call, AIPanelRef panel, AIPanelFlyoutMenuRef flyout) {
    Panels& panels = Panels::of(call.app());
    HostPanel* found = panels.find(panel);
    // A null flyout detaches any menu; a non-null one must be a menu Panels still finds.
    if (!found || (flyout && !panels.findMenu(flyout))) return kBadParameterErr;
    found->flyout = flyout;
    return kNoErr;
}

AIErr Move(HostCall& call, AIPanelRef panel, AIPoint origin) {
    Panels& panels = Panels::of(call.app());
    if (!panels.find(panel)) return kBadParameterErr;
    // Only the panel is checked; the origin is passed to Panels::move as given.
    panels.move(panel, origin);
    return kNoErr;
}

// The four procedure setters differ only in the field they set.
template <auto Field, class Proc>
AIErr setProcedure(HostCall& call, AIPanelRef panel, Proc proc) {
    HostPanel* found = Panels::of(call.app()).find(panel);
    if (!found) return kBadParameterErr;
    // Field is a pointer to a HostPanel member, chosen in the table below. A null proc is stored
    // like any other, clearing that callback slot.
    found->*Field = proc;
    return kNoErr;
}

// The procedure as ptr (one of the plug-in's functions) or null.
template <class Proc>
void recordProcedure(HostCall& call, AIPanelRef panel, Proc proc) {
    // Only whether a procedure was given is traced, never its address.
    call.handle(panel).arg(proc ? "ptr" : "null");
}

}  // namespace

namespace suites {
const SuiteDef& panelSuite() {
    using T = AIPanelSuite;
    static T table{};
    // Built once on the first call. Each of the four procedure setters is setProcedure with its
    // own HostPanel member, and releases(kPanel) follows the Destroy entry.
    static const SuiteDef def =
        SuiteBuilder(table, kAIPanelSuite, kAIPanelSuiteVersion)
            .fn<&T::Create, &Create, &recordCreate>("Create")
            .fn<&T::Destroy, &Destroy>("Destroy")
            .releases(ledger_kind::kPanel)
            .fn<&T::GetPlatformWindow, &GetPlatformWindow>("GetPlatformWindow")
            .fn<&T::Show, &Show>("Show")
            .fn<&T::IsShown, &IsShown>("IsShown")
            .fn<&T::GetUserData, &GetUserData>("GetUserData")
            .fn<&T::SetIcons, &SetIcons, &recordIcons>("SetIcons")
            .fn<&T::GetPlatformSize, &GetPlatformSize>("GetPlatformSize")
            .fn<&T::SetMinimumSize, &SetMinimumSize>("SetMinimumSize")
            .fn<&T::GetSize, &GetSize>("GetSize")
            .fn<&T::SetMaximumSize, &SetMaximumSize>("SetMaximumSize")
            .fn<&T::GetPlatformContentSize, &GetPlatformSize>("GetPlatformContentSize")
            .fn<&T::SetSize, &SetSize>("SetSize")
            .fn<&T::SetFlyoutMenu, &SetFlyoutMenu>("SetFlyoutMenu")
            .fn<&T::Move, &Move>("Move")
            .fn<&T::SetFlyoutMenuPreOpenProc, &setProcedure<&HostPanel::preOpenProc, AIPanelFlyoutMenuPreOpenProc>,
                &recordProcedure<AIPanelFlyoutMenuPreOpenProc>>("SetFlyoutMenuPreOpenProc")
            .fn<&T::SetFlyoutMenuProc, &setProcedure<&HostPanel::itemProc, AIPanelFlyoutMenuProc>,
                &recordProcedure<AIPanelFlyoutMenuProc>>("SetFlyoutMenuProc")
            .fn<&T::SetVisibilityChangedProc, &setProcedure<&HostPanel::visibilityProc, AIPanelVisibilityChangedProc>,
                &recordProcedure<AIPanelVisibilityChangedProc>>("SetVisibilityChangedProc")
            .fn<&T::SetSizeChangedProc, &setProcedure<&HostPanel::sizeProc, AIPanelSizeChangedProc>,
                &recordProcedure<AIPanelSizeChangedProc>>("SetSizeChangedProc")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
