// The lowest plug-in layer: what the plug-in holds from the host directly (its handle
// and name, the counted lock that keeps it loaded, the event registry, resources and
// debug streams) and the innermost work of each lifecycle phase. Upper layers call its
// phases directly, so it always runs innermost; the host's messages reach its virtual
// handlers, so the most derived override runs first.
#pragma once
#include <windows.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

#include <cstdint>
#include <map>
#include <memory>
#include <iosfwd>
#include <string>

namespace zel::aip {

class EventRegistry;
class BaseTool;

// The cursor-snap control string for the host's smart-snap state and the four switches.
std::string cursorSnapControl(bool smartSnap, bool af, bool l, bool pm, bool g);

class BasePlugin {
public:
    // Result codes of the phases.
    static constexpr std::uint32_t kLockRefused = 1000;
    static constexpr std::uint32_t kNameRefused = 1001;
    static constexpr std::uint32_t kUnlockRefused = 4000;

    BasePlugin(SPPluginRef pluginRef, const std::string& name);
    virtual ~BasePlugin();
    BasePlugin(const BasePlugin&) = delete;
    BasePlugin& operator=(const BasePlugin&) = delete;

    // The first-constructed object of this class, or null.
    static BasePlugin* instance();

    // The module that holds this code, or null when it cannot be told.
    virtual HMODULE moduleHandle() const;
    virtual SPPluginRef pluginRef() const { return pluginRef_; }
    // The plug-in file's full path and its file-name part, UTF-8; empty without the
    // host's suites. A host error in the conversions raises ai::Error.
    virtual std::string filePath() const;
    virtual std::string fileName() const;
    virtual bool filePathTest() const;
    virtual std::string name() const { return name_; }
    // Stores the name and passes it to the host, whose answer is not examined.
    virtual void setName(const std::string& name);
    // The host's option word of the plug-in; 0 when the host gives none.
    virtual std::int32_t options() const;
    virtual AIErr setOptions(std::int32_t options);
    // Made on first use; deleted by the shutdown phase, null from then on.
    virtual EventRegistry* eventRegistry();

    virtual std::uint32_t startup();
    virtual std::uint32_t postStartup();
    virtual std::uint32_t preShutdown();
    virtual std::uint32_t shutdown();

    virtual bool isStartingUp() const { return startingUp_; }
    virtual bool isStartedUp() const { return startedUp_; }
    virtual bool isPostStartingUp() const { return postStartingUp_; }
    virtual bool isPostStartedUp() const { return postStartedUp_; }
    virtual bool isPreShuttingDown() const { return preShuttingDown_; }
    virtual bool isPreShutDown() const { return preShutDown_; }
    virtual bool isShuttingDown() const { return shuttingDown_; }
    virtual bool isShutDown() const { return shutDown_; }

    // The counted lock that keeps the host from unloading the plug-in: only the first
    // lock and the matching last unlock ask the host.
    virtual bool lock();
    virtual bool unlock();

    // This system makes no implementation menu items or tools: the globals' maps stay
    // empty, so the menu and tool handlers find nothing to pass their event to.
    virtual void menuGo() {}
    virtual void menuUpdate() {}
    virtual BaseTool* currentTool() const { return currentTool_; }
    // A tool going away stops being the current one.
    void forgetTool(const BaseTool* tool) {
        if (currentTool_ == tool) currentTool_ = nullptr;
    }
    // Takes back the changes of the current step (the host's undo of the step so far).
    virtual AIErr undoChanges();

    // A resource of the plug-in file: on success `data` holds its bytes followed by a 0
    // byte and `length` their count.
    virtual bool resourceByName(std::int32_t type, const std::string& name, std::unique_ptr<char[]>& data,
                                std::int32_t& length);
    virtual bool resourceById(std::int32_t type, std::int16_t id, std::unique_ptr<char[]>& data,
                              std::int32_t& length);
    // The stream registered under the name, or null.
    virtual std::ostream* debugStream(const std::string& name) const;
    // The first stream registered under a name stays; the streams are not owned.
    virtual void registerDebugStream(const std::string& name, std::ostream* stream);

    // The host's tool messages, passed on to the selected tool; without one they do
    // nothing. Mouse and cursor events are snapped before the tool sees them, and every
    // drag step but the first, and the mouse-up, take back the previous step's changes.
    virtual void toolSelect();
    virtual void toolDeselect();
    virtual void toolReselect() {}
    virtual void toolMouseUp();
    virtual void toolMouseDown();
    virtual void toolMouseDrag();
    virtual void toolTrackCursor();
    virtual void toolIncreaseDiameter();
    virtual void toolDecreaseDiameter();
    virtual void toolEditOptions();

    // Writes the text to the "StartupLog" debug stream, when there is one, and flushes it.
    void log(const std::string& text) const;

    // Read by the tool events' snapping; all on from construction.
    bool snapSwitchAF = true;
    bool snapSwitchL = true;
    bool snapSwitchPM = true;
    bool snapSwitchG = true;

protected:
    // The top layer's object is the instance of every layer.
    static void setInstance(BasePlugin* plugin);
    // What needs the host's suites: they can only be counted once the whole globals
    // chain exists, which the upper layers' constructors complete, so the top layer
    // calls this at the end of its own constructor.
    void connectToHost();

private:
    bool loadResource(std::int32_t type, std::int16_t id, const std::string& name, std::unique_ptr<char[]>& data,
                      std::int32_t& length);
    // The name step of start-up: false when the host refused the name.
    bool passNameToHost();
    void subscribeToHost();
    // Hands the current tool the host's snapping of the last tool message's cursor.
    void snapCursor();

    std::map<std::string, std::ostream*>* debugStreams_ = nullptr;
    SPPluginRef pluginRef_;
    std::string name_;
    bool startingUp_ = false;
    bool startedUp_ = false;
    bool postStartingUp_ = false;
    bool postStartedUp_ = false;
    bool preShuttingDown_ = false;
    bool preShutDown_ = false;
    bool shuttingDown_ = false;
    bool shutDown_ = false;
    EventRegistry* eventRegistry_ = nullptr;
    BaseTool* currentTool_ = nullptr;
    std::int32_t dragCount_ = 0;
    std::int32_t lockCount_ = 0;
    SPAccessRef accessRef_ = nullptr;
};

}  // namespace zel::aip
