// The client's view of the plug-in as a whole: one object per plug-in, created by the
// entry point at the first start-up call and deleted after the shutdown call. A thin
// handle over a private record that owns the intermediate layer and the dispatcher.
// Without the intermediate layer (a null host handle) getters give their empty result
// and setters do nothing.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/HostHandles.h"

namespace zel::core {

class __IntPluginSubclass;
struct __IntDispatcherHolder;
struct __IntPluginData;
class ModalDialog;
class MenuItem;
class Tool;

// A getter returning the stored clone (kept by the plug-in) and a setter storing a clone.
#define ZEL_PLUGIN_CALLBACK(getter, setter) \
    virtual Callback* getter() const;       \
    virtual void setter(const Callback& callback);
#define ZEL_PLUGIN_TOOL_CALLBACKS(Event)                                  \
    ZEL_PLUGIN_CALLBACK(before##Event##Callback, setBefore##Event##Callback) \
    ZEL_PLUGIN_CALLBACK(after##Event##Callback, setAfter##Event##Callback)

class Plugin {
public:
    Plugin(PluginRef pluginRef, const std::string& name);
    virtual ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // The object the entry point created; null before the first start-up call and after shutdown.
    static Plugin* instance();
    static void setInstance(Plugin* plugin);

    virtual PluginRef pluginRef() const;
    virtual std::string filePath() const;
    virtual std::string fileName() const;
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    // The host's option bits 1 and 2 as a value from 0 to 3.
    virtual std::int32_t options() const;
    // Replaces the host's whole option word by the value's two bits.
    virtual void setOptions(std::int32_t options);
    // Null once the shutdown phase has deleted the dispatcher.
    virtual __IntDispatcherHolder* dispatcher() const;
    // The tool the host selected last, an empty tool when none is; the plug-in keeps it.
    virtual Tool* currentTool() const;
    virtual void undoChanges();
    // Kinds 10, 20 and 30; false, without asking the host, for any other.
    virtual bool setUndoKind(std::int32_t kind);
    virtual void setUndoText(const std::string& undoText, const std::string& redoText);
    // Replace `data` by the resource's bytes; false, with `data` untouched, when there is none.
    virtual bool resourceByName(std::int32_t type, const std::string& name, std::vector<char>& data);
    virtual bool resourceById(std::int32_t type, std::int16_t id, std::vector<char>& data);
    // Which parts of the host's cursor snapping the tool events use.
    virtual bool snapSwitchAF() const;
    virtual void setSnapSwitchAF(bool on);
    virtual bool snapSwitchL() const;
    virtual void setSnapSwitchL(bool on);
    virtual bool snapSwitchPM() const;
    virtual void setSnapSwitchPM(bool on);
    virtual bool snapSwitchG() const;
    virtual void setSnapSwitchG(bool on);

    virtual bool isStartingUp() const;
    virtual bool isStartedUp() const;
    virtual bool isPostStartingUp() const;
    virtual bool isPostStartedUp() const;
    virtual bool isPreShuttingDown() const;
    virtual bool isPreShutDown() const;
    virtual bool isShuttingDown() const;
    virtual bool isShutDown() const;

    virtual std::ostream* debugStream(const std::string& name) const;
    // The first stream registered under a name stays; the plug-in does not own it.
    virtual void registerDebugStream(const std::string& name, std::ostream* stream);

    ZEL_PLUGIN_CALLBACK(startupCallback, setStartupCallback)
    ZEL_PLUGIN_CALLBACK(postStartupCallback, setPostStartupCallback)
    ZEL_PLUGIN_CALLBACK(preShutdownCallback, setPreShutdownCallback)
    ZEL_PLUGIN_CALLBACK(shutdownCallback, setShutdownCallback)
    ZEL_PLUGIN_CALLBACK(menuGoCallback, setMenuGoCallback)
    ZEL_PLUGIN_CALLBACK(menuUpdateCallback, setMenuUpdateCallback)
    ZEL_PLUGIN_CALLBACK(uiBrightnessCallback, setUiBrightnessCallback)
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

    // The plug-in keeps its own copies of the handles, sharing the caller's dialog or item;
    // the dialogs' windows go at pre-shutdown, the items at shutdown.
    virtual ModalDialog* aboutDialog() const;
    virtual void setAboutDialog(const ModalDialog& dialog);
    virtual ModalDialog* preferencesDialog() const;
    virtual void setPreferencesDialog(const ModalDialog& dialog);
    virtual MenuItem* aboutMenuItem() const;
    virtual void setAboutMenuItem(const MenuItem& item);
    virtual MenuItem* preferencesMenuItem() const;
    virtual void setPreferencesMenuItem(const MenuItem& item);

    // The lifecycle phases, run by the entry point only.
    std::uint32_t startup();
    std::uint32_t postStartup();
    std::uint32_t preShutdown();
    std::uint32_t shutdown();

private:
    __IntPluginSubclass* layer() const;
    void registerFrameworkNotifiers();
    void registerCustomArtGroup();
    void deleteDispatcher();

    __IntPluginData* data_;
};

#undef ZEL_PLUGIN_TOOL_CALLBACKS
#undef ZEL_PLUGIN_CALLBACK

}  // namespace zel::core
