// The simulated host application: the suites it offers through "SP Basic Suite", the
// plug-ins it has loaded, the ledger of what the plug-ins hold, fault injection and the
// trace. See host/HOST.md for the behaviour and the trace format.
//
// Suite functions are plain C functions without a context argument, so they reach the
// application through Application::current(): the newest Application alive in the
// process. One application at a time is the normal case (each test case makes its own and
// destroys it before the next).
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <sdk/ai_colors.h>
#include <sdk/ai_handles.h>
#include <sdk/ai_notifier.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>
#include <sdk/sp_interface.h>

#include <aihost/errors.h>
#include <aihost/art.h>
#include <aihost/art_styles.h>
#include <aihost/colors.h>
#include <aihost/handles.h>
#include <aihost/ledger.h>
#include <aihost/panel_views.h>
#include <aihost/profile.h>
#include <aihost/resource_specs.h>

namespace aihost {

// One artboard of a document made by Application::newDocument: host units, y up
// (top above bottom). The default one has its top-left corner at the artwork's origin, as
// the rulers have it: art on it has v below 0, art above it v above 0.
struct ArtboardSpec {
    AIRealRect bounds{0, 0, 612, -792};
    std::string name = "Artboard 1";
    AIRealPoint rulerOrigin{0, 0};
};

// The one view of a document: what part of the artwork it shows in its window. A point p
// of the artwork (y up) shows at round(R(-rotation) (p - center) zoom, y flipped) + the
// window's half size; the rotation point is only kept and given back.
struct ViewSpec {
    AIRealPoint center{306, -396};  // artwork coordinates; the default artboard's centre
    AIReal zoom = 1.0;              // window pixels per artwork unit, above 0
    AIRealPoint rotationPoint{306, -396};
    AIReal rotation = 0.0;         // degrees, counter-clockwise
    std::int32_t screenMode = 0;   // host codes 0 to 4
    std::int32_t width = 1024;     // the window, pixels
    std::int32_t height = 768;
};

struct DocumentSpec {
    std::string name = "Untitled-1";
    std::string path;  // the full path of its file; "" unsaved
    bool modified = false;
    std::vector<ArtboardSpec> artboards{ArtboardSpec{}};
    std::int32_t activeArtboard = 0;
    AIReal scale = 1.0;  // document units per host unit
    ViewSpec view;       // its one view
    std::vector<LayerSpec> layers{LayerSpec{}};  // frontmost first; by default one "Layer 1"
    std::vector<CustomColorSpec> customColors;   // names unique, oldest first
    std::vector<ArtStyleSpec> artStyles;         // named styles, names unique, oldest first
    DictionarySpec dictionary;                   // the document's dictionary
    // Gradients and patterns (symbols and brushes among them), names unique, oldest first.
    std::vector<GradientSpec> gradients;
    std::vector<PatternSpec> patterns;
    // Named text styles, the normal one of each kind first.
    std::vector<TextStyleSpec> charStyles{TextStyleSpec{kNormalCharStyle, {}}};
    std::vector<TextStyleSpec> paraStyles{TextStyleSpec{kNormalParaStyle, {}}};
};

// The art a user action changed, by UUID (see fireArtObjectsChanged).
struct ArtChangeLists {
    std::vector<std::array<std::uint8_t, 16>> inserted, removed, modified;
};
// One symbol of a symbol set change and what happened to it (see fireSymbolSetChanged).
struct SymbolChange {
    AIPatternHandle symbol = nullptr;
    std::int32_t code = 0;
};

// A host preference set before the application starts (aihost --host-pref).
struct PresetPreference {
    std::string prefix;  // "" for none
    std::string suffix;
    std::variant<bool, std::int32_t, double> value;
};

// What tests and the command line configure.
struct Settings {
    // Unload plug-in modules (FreeLibrary) when the application is destroyed.
    bool unloadModules = true;
    // At most this many messages are dispatched by one pumpMessages() call, so a
    // message that posts itself again cannot hang the host.
    int messageLoopLimit = 10000;

    // The application itself (HOST.md, "The application's own suites").
    std::int32_t majorVersion = 28;
    std::int32_t minorVersion = 0;
    std::int32_t revisionVersion = 0;
    std::string userName = "aihost user";  // UTF-8
    std::string organization;              // UTF-8
    std::string locale = "en_US";          // of the user interface; its language code comes from the host's table
    std::optional<double> uiScale;         // stored as the preference "UIPreferences/appScaleFactor" when set
    // Stored in the host's preferences, in order, when the store is first used (after the
    // file is read, so they win over it).
    std::vector<PresetPreference> presetPreferences;
    UIBrightness brightness = UIBrightness::MediumDark;
    // (panel, colour kind) -> colour, in place of the brightness level's own.
    std::map<std::pair<bool, std::int32_t>, AIAlphaFirstColor> themeColors;
    std::vector<FontSpec> fonts = defaultFonts();
    std::map<std::int32_t, std::string> folders;  // folder kind -> path
    bool browserAvailable = true;
    // The answer of the cursor snap's question whether smart snapping is on.
    bool smartSnap = true;
    // Whether the host tells subscribers of "AI Art Objects Changed Notifier" which art
    // changed (Application::fireArtObjectsChanged).
    bool notifyArtChanges = true;
    // Where the host keeps its preferences file; empty: nowhere, they live in memory only.
    std::string settingsFolder;
};

// A module that cannot be loaded as a plug-in: file missing, not a module, no
// PluginMain, no or invalid property list.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PluginState { Loaded, Started, ShutDown };

struct PluginInfo {
    SPPluginRef ref = nullptr;
    std::string name;                              // current name (SetPluginName changes it)
    std::string path;                              // full path of the module file
    PluginMainProc main = nullptr;
    void* module = nullptr;                        // HMODULE; null for attached plug-ins
    std::map<std::string, std::string> properties; // the property list (PiPL), key -> value
    void* globals = nullptr;                       // header field at offset 16, kept between calls
    PluginState state = PluginState::Loaded;
    std::deque<std::string> names;                 // every name handed out stays valid while the plug-in lives
};

// The results of a whole session, each the first non-zero result among the plug-ins
// (0 when every plug-in answered 0).
struct SessionResult {
    SPErr startup = 0;
    SPErr applicationStarted = 0;
    SPErr applicationShutdown = 0;
    SPErr shutdown = 0;
};

// A suite by name and version.
struct SuiteVersion {
    std::string name;
    std::int32_t version = 0;
};

// How many times the plug-ins called one suite function.
struct FunctionCalls {
    std::string suite;
    std::string function;
    std::int64_t count = 0;
};

// References into a document's objects that were still outstanding when it closed: the
// host dropped them (HOST.md, "The ledger").
struct DroppedReference {
    std::string kind;
    std::string key;
    std::int64_t count = 0;
    std::string document;  // the document's label, document#<id>
};

// A placeholder entry of a suite table that a plug-in called.
struct UnimplementedCall {
    std::string suite;
    int entry;  // counted from 1
};

class Application {
public:
    explicit Application(Settings settings = {}, std::ostream* trace = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The newest application alive, or null.
    static Application* current();

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    // ---- trace ----------------------------------------------------------------
    void setTrace(std::ostream* out) { trace_ = out; }
    bool tracing() const { return trace_ != nullptr; }
    // Writes one trace line, indented by two spaces per message being sent.
    void trace(std::string_view line);

    // ---- ledger ---------------------------------------------------------------
    Ledger& ledger() { return ledger_; }
    const Ledger& ledger() const { return ledger_; }

    // ---- suites ---------------------------------------------------------------
    // The basic suite passed in every message record.
    SPBasicSuite* basicSuite() const;
    // What "SP Basic Suite"'s AcquireSuite does, callable by tests: grants or refuses,
    // counts, traces. *suite is written only when granted.
    SPErr acquireSuite(const char* name, std::int32_t version, const void** suite);
    SPErr releaseSuite(const char* name, std::int32_t version);

    // ---- fault injection (HOST.md, "Fault injection") -------------------------
    // AcquireSuite of (name, version) answers kSPSuiteNotFoundError while refused.
    void refuseSuite(std::string_view name, std::int32_t version, bool refuse = true);
    // The same for every version of the suite.
    void refuseAllVersions(std::string_view name, bool refuse = true);
    bool refused(std::string_view name, std::int32_t version) const;
    // Calls of a suite function an injected failure answers, counted from the moment it is
    // injected: `count` calls from the `first`-th on (count -1: every call from the
    // `first`-th on).
    struct FailedCalls {
        int first = 1;
        int count = 1;
    };
    // Those calls of a suite function answer `code` without doing anything. The suite name
    // and the function name must be known to the host (std::invalid_argument otherwise);
    // the basic suite's own functions count too. A count of 0 withdraws the failure.
    void failFunction(std::string_view suite, std::string_view function, SPErr code, FailedCalls calls);
    // The next `times` calls (-1: every call from now on).
    void failFunction(std::string_view suite, std::string_view function, SPErr code, int times = 1) {
        failFunction(suite, function, code, FailedCalls{1, times});
    }
    // One call of a suite function by a plug-in: counts it and answers the injected failure
    // it is to answer, if any. The names must live as long as the application (the suite
    // tables' own names).
    std::optional<SPErr> onCall(std::string_view suite, std::string_view function);
    void clearFaults();
    const std::vector<UnimplementedCall>& unimplementedCalls() const { return unimplemented_; }
    void noteUnimplemented(std::string_view suite, int entry);

    // ---- what the plug-ins used ------------------------------------------------
    // Every implemented suite function called, in the order of its first call, with the
    // number of calls (injected failures included).
    const std::vector<FunctionCalls>& calls() const { return calls_; }
    // The same calls made once the host had begun to quit (from the application's shutdown
    // notification on): each function called then, in the order of its first call, with
    // the number of those calls, its last ones.
    std::vector<FunctionCalls> callsAtShutdown() const;
    // Every suite granted by AcquireSuite, in the order first granted.
    const std::vector<SuiteVersion>& acquiredSuites() const { return acquired_; }
    // References the host kept because it refused to take them back (an injected failure
    // of a function that releases, such as ReleaseSuite or Destroy), by ledger kind.
    const std::map<std::string, std::int64_t, std::less<>>& refusedReleases() const { return refusedReleases_; }
    // The outstanding references the plug-ins answer for: of each ledger kind, those
    // beyond the releases the host refused; none once the host refused to release a
    // plug-in's lock, which keeps that plug-in loaded with all it holds.
    std::int64_t pluginOutstanding() const;

    // ---- plug-ins -------------------------------------------------------------
    // Loads a plug-in module (LoadLibraryW), reads its property list (resource "PiPL" 16000)
    // and finds its entry point. Throws LoadError.
    SPPluginRef loadPlugin(const std::string& path);
    // Adds a plug-in whose PluginMain lives in this process (framework tests). The file
    // spec is `path`, or the running executable when empty.
    SPPluginRef attachPlugin(PluginMainProc main, std::string name, std::string path = {});
    std::vector<SPPluginRef> plugins() const;
    PluginInfo* plugin(SPPluginRef ref);
    const PluginInfo* plugin(SPPluginRef ref) const;

    // ---- messages -------------------------------------------------------------
    // Fills the common header of `record` (SPCheck at 0, self at 8, globals at 16,
    // basic suite at 24), calls the plug-in's PluginMain and returns its result
    // (kThrewErr when it let an exception out). Keeps the globals field the
    // plug-in left in the header for its next message. `record` must start with an
    // SPMessageData. Throws std::invalid_argument for a plug-in handle the host does not know.
    SPErr send(SPPluginRef plugin, const char* caller, const char* selector, void* record);

    // Messages to every plug-in, in load order; each returns the first non-zero result.
    SPErr startup();              // ("SP Interface", "Startup"), SPMessageData
    SPErr applicationStarted();   // ("AI Notifier", "AI Notify"), "AI Application Started Notifier"
    SPErr applicationShutdown();  // ("AI Notifier", "AI Notify"), "AI Application Shutdown Notifier"
    SPErr shutdown();             // ("SP Interface", "Shutdown"), SPMessageData
    // One plug-in at a time.
    SPErr startup(SPPluginRef plugin);
    SPErr notify(SPPluginRef plugin, const char* notifierName, AINotifierHandle notifier = nullptr,
                 void* notifyData = nullptr);
    SPErr shutdown(SPPluginRef plugin);
    // startup, applicationStarted, applicationShutdown, shutdown, with the message loop
    // run after each; `whileRunning` (what the user does) runs between application started
    // and application shutdown, and the user quits: every open document is closed
    // (closeAllDocuments) before application shutdown.
    SessionResult runSession(const std::function<void()>& whileRunning = {});

    // The host's loop: first sends ("AI Timer", "AI Go") for every host timer that is due
    // on the clock, then runs the message loop (PeekMessageW/DispatchMessageW) until the
    // queue is empty or settings().messageLoopLimit messages were dispatched; returns how
    // many messages the loop dispatched.
    int pumpMessages();

    // ---- what a user does (HOST.md, "User actions") ----------------------------
    // Lets `milliseconds` of time pass on the stand-in clock (switching it to manual when it
    // follows real time): Windows timers and host timers fire in the order they fall due,
    // and the loop runs after each. Negative, above kMaxAdvanceMilliseconds, or past the
    // end of the host's timer clock: std::invalid_argument, and no time passes.
    void advanceTime(std::int64_t milliseconds);
    // Ten years of 365 days: far beyond any session, far below where the clocks overflow.
    static constexpr std::int64_t kMaxAdvanceMilliseconds = 10LL * 365 * 24 * 60 * 60 * 1000;
    // Sends ("AI Notifier", "AI Notify") to every active subscriber of the host notifier
    // `name` (in the order they subscribed), each with its own notifier handle.
    SPErr fireNotifier(std::string_view name, void* notifyData = nullptr);
    // "AI Art Objects Changed Notifier" with the UUIDs of the art a user action inserted,
    // removed and modified; nothing is sent (kNoErr) while settings().notifyArtChanges is off.
    SPErr fireArtObjectsChanged(const ArtChangeLists& lists);
    // "AI Art Symbol Set Detailed Change Notifier" with the symbols changed and a code each.
    SPErr fireSymbolSetChanged(const std::vector<SymbolChange>& entries);
    // The user chooses an item: ("AI Menu", "AI Go") to the item's plug-in. A disabled item
    // sends nothing and answers kMenuItemDisabledErr. An unknown item (or no item of that
    // host name): std::invalid_argument.
    SPErr chooseMenuItem(AIMenuItemHandle item);
    SPErr chooseMenuItem(std::string_view itemName);
    // ("AI Menu", "AI Update") for every item that wants updates, in the order added.
    SPErr updateMenus();
    // ("AI Annotation", "AI Draw") to every active annotator, in the order added, for the
    // current document's view, with a drawer of its own (see aihost/annotators.h); nothing
    // without a document.
    SPErr drawAnnotations();
    // ("AI Annotation", "AI Invalidate") to every active annotator, in the order added, for
    // the current document's view, without a drawer: its annotations must be drawn anew.
    // Nothing without a document.
    SPErr invalidateAnnotations();
    // The user clicks a tool in the palette (see aihost/tools.h): ("AI Tool", "AI Deselect")
    // to the plug-in of the tool selected so far, then ("AI Tool", "AI Select") to the new
    // one's; ("AI Tool", "AI Reselect") when it is already selected. An unknown tool:
    // std::invalid_argument. deselectTool leaves no tool selected.
    SPErr selectTool(AIToolHandle tool);
    SPErr deselectTool();

    // Panels of the plug-ins (HOST.md, "Panels"), as the user handles them. A dead panel
    // handle, or a panel without a flyout menu for the flyout actions: std::invalid_argument.
    std::vector<PanelView> panels();  // the live panels, in the order created
    AIPanelRef findPanel(std::string_view title);  // the first live panel of that title, or null
    // Shows or hides the frame as the user's toggling does; the visibility procedure runs
    // when that changes it.
    void showPanel(AIPanelRef panel);
    void hidePanel(AIPanelRef panel);
    // The close box: hides the panel (the visibility procedure runs); the panel lives on.
    void closePanel(AIPanelRef panel);
    // A drag of the panel's edge to a client size in points: only a resizable panel
    // takes it (false otherwise, and nothing changes), clamped to its minimum and maximum;
    // then the size procedure runs.
    bool resizePanel(AIPanelRef panel, AIReal width, AIReal height);
    // Opens the flyout menu: the pre-open procedure runs, then the items as they are.
    std::vector<FlyoutItemView> openFlyout(AIPanelRef panel);
    // Chooses item n (from 1) of the flyout menu: the item procedure runs with n. A
    // separator or a disabled item runs nothing and answers false. No such item:
    // std::invalid_argument.
    bool chooseFlyoutItem(AIPanelRef panel, std::int32_t item);
    // The user picks another brightness: the setting changes, the panels repaint, and
    // "AI UI Brightness Changed Notifier" goes out.
    SPErr setBrightness(UIBrightness level);

    // Documents. The new document becomes the current one. Unknown documents or artboard
    // indices: std::invalid_argument.
    AIDocumentHandle newDocument(const DocumentSpec& spec = {});
    // The user's document actions (HOST.md, "User actions"): each is traced and sends the
    // host's notifications in the host's order through fireNotifier, and answers the first
    // non-zero result of those messages. Unknown documents: std::invalid_argument, nothing
    // sent.
    //
    // Opens the document file at `path` (see HOST.md, "Document files"): its name is the
    // file's name, its path the file's absolute path, its modified flag clear; it becomes
    // current; then "AI Document Opened Notifier" and "AI Document Changed Notifier". A file
    // that cannot be read or is not a document: DocumentFileError (an std::invalid_argument),
    // nothing opened and nothing sent.
    AIDocumentHandle openDocument(const std::string& path);
    // When another document becomes current: "AI Document Changed Notifier".
    SPErr activateDocument(AIDocumentHandle document);
    // Before Save, the file written at the document's own path, the modified flag cleared,
    // After Save. A document without a file: std::invalid_argument, nothing sent (save it as
    // a file). A write that fails: DocumentFileError after Before Save, no After Save, the
    // document unchanged.
    SPErr saveDocument(AIDocumentHandle document);
    // The same with Before and After Save As; after the write the document's file is `path`
    // (its name the file's name) and its flag clear.
    SPErr saveDocumentAs(AIDocumentHandle document, const std::string& path);
    // The same with Before and After Save A Copy As; the document keeps its file and flag.
    SPErr saveDocumentCopy(AIDocumentHandle document, const std::string& path);
    // Before Print, the document drawn into `picture` (.png or .svg, see renderDocument),
    // After Print; the flag stays as the plug-ins left it. Another extension:
    // std::invalid_argument before anything is sent; a picture that cannot be written:
    // RenderError, no After Print.
    SPErr printDocument(AIDocumentHandle document, const std::string& picture);
    // "AI Document About To Close Notifier", the document goes (unsaved changes discarded,
    // no question asked), "AI Document Closed Notifier", then "AI Document Changed Notifier"
    // when another document became current.
    SPErr closeDocument(AIDocumentHandle document);
    // What quitting does before the application's shutdown: closes every open document,
    // the most recently opened first (runSession calls it).
    SPErr closeAllDocuments();

    // A document file opened or written without the user: no notification, and the
    // document is what the file says (its name, path and flag included) and stays as it is
    // when written. A file that cannot be read, written, or is not a document:
    // DocumentFileError, nothing opened and the file at `path` kept.
    AIDocumentHandle readDocumentFile(const std::string& path);
    void writeDocumentFile(AIDocumentHandle document, const std::string& path);
    AIDocumentHandle currentDocument();  // null when none is open
    std::size_t documentCount();
    // Artboards of a document, changed as a user would; returns the new artboard's index.
    std::int32_t addArtboard(AIDocumentHandle document, const ArtboardSpec& spec);
    void removeArtboard(AIDocumentHandle document, std::int32_t index);
    void setArtboard(AIDocumentHandle document, std::int32_t index, const ArtboardSpec& spec);
    void setActiveArtboard(AIDocumentHandle document, std::int32_t index);

    // References the host dropped because their document closed, in the order dropped.
    const std::vector<DroppedReference>& referencesDroppedAtClose() const { return droppedAtClose_; }
    // Takes every outstanding reference of (kind, key) off the ledger as dropped with the
    // document, and traces it.
    void dropAtClose(std::string_view kind, std::string_view key, AIDocumentHandle document);

    // How many times PluginMain let an exception out.
    int pluginExceptions() const { return pluginExceptions_; }

    // ---- state of the suites --------------------------------------------------
    // Each suite file keeps its state in a component of its own type, created on first
    // use (constructed from the Application when it has such a constructor) and
    // destroyed with the application.
    struct Component {
        virtual ~Component() = default;
        // The document is about to close: the component lets go of what refers into it.
        virtual void documentClosing(AIDocumentHandle) {}
    };
    template <class T>
    T& component() {
        static_assert(std::is_base_of_v<Component, T>);
        // Suites ask for their state on every call: a slot per component type, fixed for
        // the process, finds it without hashing the type.
        static const std::size_t slot = nextComponentSlot();
        if (slot < componentSlots_.size() && componentSlots_[slot] != nullptr)
            return static_cast<T&>(*componentSlots_[slot]);
        std::unique_ptr<Component> made;
        if constexpr (std::is_constructible_v<T, Application&>)
            made = std::make_unique<T>(*this);
        else
            made = std::make_unique<T>();
        T& result = static_cast<T&>(*made);
        if (slot >= componentSlots_.size()) componentSlots_.resize(slot + 1, nullptr);
        componentSlots_[slot] = made.get();
        components_.push_back(std::move(made));
        return result;
    }

private:
    SPErr broadcast(SPErr (Application::*one)(SPPluginRef));
    SPErr deliver(SPPluginRef plugin, const char* caller, const char* selector, void* record, std::string_view detail);
    SPErr notifyStarted(SPPluginRef p);
    SPErr notifyShutdown(SPPluginRef p);
    // Whether host-initiated messages (notifications, timers, menus) may go to the plug-in:
    // it is loaded and has not shut down.
    bool reachable(SPPluginRef plugin);
    // ("AI Annotation", "AI Draw" or "AI Invalidate") to every active annotator.
    SPErr sendAnnotations(bool draw);
    // ("AI Tool", selector) to the tool's plug-in, with an event-less tool record.
    SPErr sendToolMessage(AIToolHandle tool, const char* selector);
    // Sends ("AI Timer", "AI Go") for every timer due on the clock.
    void deliverDueTimers();
    // Lets time pass on the manual clock, running the Windows message loop as timers fall due.
    void runLoopFor(std::int64_t milliseconds);
    SPPluginRef addPlugin(PluginInfo info);

    Settings settings_;
    std::ostream* trace_ = nullptr;
    int depth_ = 0;
    Ledger ledger_;
    HandleTable<PluginInfo> plugins_{"plugin"};
    struct Refusal {
        std::string name;
        std::optional<std::int32_t> version;  // none: every version
    };
    std::vector<Refusal> refused_;
    struct Fault {
        SPErr code;
        std::int64_t first;
        std::int64_t last;  // -1: no last call
        std::int64_t calls = 0;  // since the fault was injected
    };
    std::map<std::pair<std::string, std::string>, Fault, std::less<>> faults_;
    std::vector<FunctionCalls> calls_;
    // Marks the moment the host begins to quit, once.
    void noteQuitting();
    bool quitting_ = false;
    // The count of each function in calls_ when the host began to quit; empty before.
    std::vector<std::int64_t> countsAtQuit_;
    std::map<std::pair<std::string_view, std::string_view>, std::size_t> callIndex_;
    // The same index by where the names lie: the trampolines pass the suite tables' own
    // names, so a call is counted without comparing them.
    struct CallSite {
        std::string_view suite;
        std::string_view function;
        bool operator==(const CallSite& other) const {
            return suite.data() == other.suite.data() && suite.size() == other.suite.size() &&
                   function.data() == other.function.data() && function.size() == other.function.size();
        }
    };
    struct CallSiteHash {
        std::size_t operator()(const CallSite& site) const {
            const std::hash<const void*> hash;
            return hash(site.suite.data()) * 31 + hash(site.function.data());
        }
    };
    std::unordered_map<CallSite, std::size_t, CallSiteHash> callSiteIndex_;
    std::vector<SuiteVersion> acquired_;
    std::map<std::string, std::int64_t, std::less<>> refusedReleases_;
    std::vector<UnimplementedCall> unimplemented_;
    std::vector<DroppedReference> droppedAtClose_;
    int pluginExceptions_ = 0;
    // Destroyed newest first, before the ledger and the plug-ins.
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> componentSlots_;  // by the slot of the component's type
    static std::size_t nextComponentSlot();
};

}  // namespace aihost
