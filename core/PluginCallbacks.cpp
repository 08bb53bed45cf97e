// What the client hands the plug-in object to keep: callbacks, dialogs and menu items,
// stored as the plug-in's own copies in the intermediate layer.
#include "core/menus/MenuItem.h"
#include "core/Plugin.h"
#include "core/detail/__IntPluginSubclass.h"
#include "core/ui/ModalDialog.h"

namespace zel::core {

namespace {

// Replaces a stored handle by a copy of the given one, which shares its dialog or item.
template <class Handle>
void storeCopy(Handle*& slot, const Handle& handle) {
    delete slot;
    // Nulling the slot before allocating means that if the copy throws, the slot is left empty
    // rather than pointing at the object just deleted.
    slot = nullptr;
    slot = new Handle(handle);
}

}  // namespace

// Expands to a getter and setter pair for one callback slot of the layer. With no layer the getter
// answers null and the setter does nothing. Otherwise storeCallback deletes the old callback and
// stores a clone of the new one.
#define ZEL_PLUGIN_CALLBACK(getter, setter, slot)                        \
    Callback* Plugin::getter() const { return layer() ? layer()->slot : nullptr; } \
    void Plugin::setter(const Callback& callback) {                      \
        if (layer()) storeCallback(layer()->slot, callback);             \
    }
// Gives two pairs per tool event: false picks the slot run before the lower layers handle the
// event, true the one run after. toolCallback must yield an assignable pointer, since
// storeCallback takes the slot by reference. For example, Select gives beforeSelectCallback, which
// reads toolCallback(ToolEvent::Select, false).
#define ZEL_PLUGIN_TOOL_CALLBACKS(Event)                                                                 \
    ZEL_PLUGIN_CALLBACK(before##Event##Callback, setBefore##Event##Callback,                             \
                        toolCallback(ToolEvent::Event, false))                                           \
    ZEL_PLUGIN_CALLBACK(after##Event##Callback, setAfter##Event##Callback, toolCallback(ToolEvent::Event, true))

ZEL_PLUGIN_CALLBACK(startupCallback, setStartupCallback, startupCallback)
ZEL_PLUGIN_CALLBACK(postStartupCallback, setPostStartupCallback, postStartupCallback)
ZEL_PLUGIN_CALLBACK(preShutdownCallback, setPreShutdownCallback, preShutdownCallback)
ZEL_PLUGIN_CALLBACK(shutdownCallback, setShutdownCallback, shutdownCallback)
ZEL_PLUGIN_CALLBACK(menuGoCallback, setMenuGoCallback, menuGoCallback)
ZEL_PLUGIN_CALLBACK(menuUpdateCallback, setMenuUpdateCallback, menuUpdateCallback)
ZEL_PLUGIN_CALLBACK(uiBrightnessCallback, setUiBrightnessCallback, uiBrightnessCallback)
ZEL_PLUGIN_TOOL_CALLBACKS(Select)
ZEL_PLUGIN_TOOL_CALLBACKS(Deselect)
ZEL_PLUGIN_TOOL_CALLBACKS(Reselect)
ZEL_PLUGIN_TOOL_CALLBACKS(TrackCursor)
ZEL_PLUGIN_TOOL_CALLBACKS(MouseDown)
ZEL_PLUGIN_TOOL_CALLBACKS(MouseDrag)
ZEL_PLUGIN_TOOL_CALLBACKS(MouseUp)
ZEL_PLUGIN_TOOL_CALLBACKS(DecreaseDiameter)
ZEL_PLUGIN_TOOL_CALLBACKS(IncreaseDiameter)
ZEL_PLUGIN_TOOL_CALLBACKS(EditOptions)

#undef ZEL_PLUGIN_TOOL_CALLBACKS
#undef ZEL_PLUGIN_CALLBACK

ModalDialog* Plugin::aboutDialog() const { return layer() ? layer()->aboutDialog : nullptr; }
ModalDialog* Plugin::preferencesDialog() const { return layer() ? layer()->preferencesDialog : nullptr; }
// currentTool is the layer's own Tool object, overwritten in place on select and deselect, so this
// pointer stays the same for the layer's life.
Tool* Plugin::currentTool() const { return layer() ? layer()->currentTool : nullptr; }
MenuItem* Plugin::aboutMenuItem() const { return layer() ? layer()->aboutMenuItem : nullptr; }
MenuItem* Plugin::preferencesMenuItem() const { return layer() ? layer()->preferencesMenuItem : nullptr; }

// The dialog and menu item copies stay owned by the layer, which deletes them in its destructor.
// Before that, pre-shutdown destroys the dialogs and shutdown destroys the menu items.
void Plugin::setAboutDialog(const ModalDialog& dialog) {
    if (layer()) storeCopy(layer()->aboutDialog, dialog);
}
void Plugin::setPreferencesDialog(const ModalDialog& dialog) {
    if (layer()) storeCopy(layer()->preferencesDialog, dialog);
}
void Plugin::setAboutMenuItem(const MenuItem& item) {
    if (layer()) storeCopy(layer()->aboutMenuItem, item);
}
void Plugin::setPreferencesMenuItem(const MenuItem& item) {
    if (layer()) storeCopy(layer()->preferencesMenuItem, item);
}

}  // namespace zel::core
