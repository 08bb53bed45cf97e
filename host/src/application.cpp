/*
 * Hosts plug-ins for tests. It loads them from modules or attaches them by entry point, then
 * delivers messages to them with a trace indented by nesting depth. Suites are handed out through
 * acquireSuite and releaseSuite, and a ledger counts what plug-ins still hold. Every host function
 * passes through onCall, which counts calls per suite function and can inject error codes set by
 * failFunction. Suite refusals work the same way. Applications form a process-wide stack whose top
 * is current(). runSession fixes the order: startup, started notifications, the caller's work,
 * document closing, shutdown notifications, then shutdown.
 */
#include <aihost/application.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include <aihost/property_list.h>
#include <aihost/suite.h>
#include <aihost/utf.h>

#include "platform_bridge.h"

namespace aihost {

namespace {

// Live applications in creation order; current() is the newest one, and each destructor removes
// its own entry.
std::vector<Application*>& liveApplications() {
    static std::vector<Application*> live;
    return live;
}

// A null C string is traced as the word null rather than as a quoted string.
std::string q(const char* text) { return text ? utf::quote(text) : "null"; }

std::string executablePath() {
    std::error_code ec;
    // Reads the Linux /proc link to the running executable; any error gives an empty path.
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

}  // namespace

Application::Application(Settings settings, std::ostream* trace) : settings_(std::move(settings)), trace_(trace) {
    liveApplications().push_back(this);
}

Application::~Application() {
    // Modules go first, while this application is still current: their static
    // destructors may still call the host.
    if (settings_.unloadModules) {
        auto& live = plugins_.live();
        // Frees modules in reverse order of addition and skips attached plug-ins, which have no
        // module. Clearing main makes deliver refuse and reachable() exclude the plug-in
        // afterwards.
        for (auto it = live.rbegin(); it != live.rend(); ++it) {
            if (!it->second.module) continue;
            trace("unload " + handles::label(it->second.ref) + " " + utf::quote(it->second.name));
            platform::freeModule(it->second.module);
            it->second.module = nullptr;
            it->second.main = nullptr;
        }
    }
    while (!components_.empty()) components_.pop_back();
    componentSlots_.clear();
    auto& apps = liveApplications();
    apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
}

Application* Application::current() {
    auto& apps = liveApplications();
    return apps.empty() ? nullptr : apps.back();
}

void Application::trace(std::string_view line) {
    if (!trace_) return;
    // Indents two spaces per nesting level, so a message sent from inside a plug-in at depth 1 is
    // traced with two spaces.
    std::string text(static_cast<std::size_t>(depth_) * 2, ' ');
    text += line;
    text += '\n';
    *trace_ << text << std::flush;
}

// ---- suites -------------------------------------------------------------------------

SPBasicSuite* Application::basicSuite() const {
    // The table is cached in a function-local static on the first call and shared by every
    // Application. findSuite must find the basic suite then, since its result is dereferenced
    // unchecked.
    static SPBasicSuite* basic = static_cast<SPBasicSuite*>(findSuite(kSPBasicSuite, kSPBasicSuiteVersion)->table);
    return basic;
}

// Checks run in this order: injected fault, null arguments, refusal, unknown suite. Only success
// writes *suite and adds a ledger entry. A name and version pair enters acquired_ once, however
// many times it is acquired.
SPErr Application::acquireSuite(const char* name, std::int32_t version, const void** suite) {
    const std::string head = "acquire " + q(name) + " " + std::to_string(version) + " -> ";
    if (auto code = onCall(kSPBasicSuite, "AcquireSuite")) {
        trace(head + formatCode(*code) + " injected");
        return *code;
    }
    if (!name || !suite) {
        trace(head + formatCode(kSPBadParameterError));
        return kSPBadParameterError;
    }
    if (refused(name, version)) {
        trace(head + formatCode(kSPSuiteNotFoundError) + " refused");
        return kSPSuiteNotFoundError;
    }
    const SuiteDef* def = findSuite(name, version);
    if (!def) {
        trace(head + formatCode(kSPSuiteNotFoundError));
        return kSPSuiteNotFoundError;
    }
    *suite = def->table;
    ledger_.add(ledger_kind::kSuite, Ledger::suiteKey(name, version));
    const bool first = std::none_of(acquired_.begin(), acquired_.end(), [&](const SuiteVersion& s) {
        return s.name == name && s.version == version;
    });
    if (first) acquired_.push_back({name, version});
    trace(head + "0");
    return kNoErr;
}

SPErr Application::releaseSuite(const char* name, std::int32_t version) {
    const std::string head = "release " + q(name) + " " + std::to_string(version) + " -> ";
    if (auto code = onCall(kSPBasicSuite, "ReleaseSuite")) {
        trace(head + formatCode(*code) + " injected");
        return *code;
    }
    // Releasing a known suite that the ledger does not hold, or that has already been released as
    // often as it was acquired, gives kSPBadParameterError, traced as "not held". An unknown suite
    // fails before the ledger is touched.
    SPErr result = kNoErr;
    if (!name)
        result = kSPBadParameterError;
    else if (!findSuite(name, version))
        result = kSPSuiteNotFoundError;
    else if (!ledger_.remove(ledger_kind::kSuite, Ledger::suiteKey(name, version)))
        result = kSPBadParameterError;
    trace(head + formatCode(result) + (result == kSPBadParameterError && name ? " not held" : ""));
    return result;
}

// ---- fault injection ----------------------------------------------------------------

void Application::refuseSuite(std::string_view name, std::int32_t version, bool refuse) {
    // Refusing twice or un-refusing an absent entry changes nothing. A refusal of one version and
    // a refusal of all versions are separate entries.
    auto it = std::find_if(refused_.begin(), refused_.end(),
                           [&](const Refusal& r) { return r.name == name && r.version == version; });
    if (refuse && it == refused_.end()) refused_.push_back({std::string(name), version});
    if (!refuse && it != refused_.end()) refused_.erase(it);
}

void Application::refuseAllVersions(std::string_view name, bool refuse) {
    auto it = std::find_if(refused_.begin(), refused_.end(),
                           [&](const Refusal& r) { return r.name == name && !r.version; });
    if (refuse && it == refused_.end()) refused_.push_back({std::string(name), std::nullopt});
    if (!refuse && it != refused_.end()) refused_.erase(it);
}

// An entry without a version refuses every version of that name.
bool Application::refused(std::string_view name, std::int32_t version) const {
    return std::any_of(refused_.begin(), refused_.end(),
                       [&](const Refusal& r) { return r.name == name && (!r.version || *r.version == version); });
}

// calls.first is 1-based. A count of 0 removes the fault, a negative count never ends it, and
// otherwise last is first + count - 1, so first 3 with count 2 fails calls 3 and 4. An unknown
// function throws.
void Application::failFunction(std::string_view suite, std::string_view function, SPErr code, FailedCalls calls) {
    if (!findFunction(suite, function))
        throw std::invalid_argument("aihost: no host function " + std::string(function) + " in suite \"" +
                                    std::string(suite) + "\"");
    if (calls.first < 1) throw std::invalid_argument("aihost: failFunction from call " + std::to_string(calls.first));
    const std::pair<std::string, std::string> key(suite, function);
    if (calls.count == 0) {
        faults_.erase(key);
        return;
    }
    const std::int64_t last = calls.count < 0 ? -1 : std::int64_t{calls.first} + calls.count - 1;
    faults_[key] = Fault{code, calls.first, last};
}

// A process-wide counter shared by all applications; being atomic, it hands out distinct slots
// even across threads.
std::size_t Application::nextComponentSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

// Every call is counted, with or without a fault. callSiteIndex_ caches the slot per call site,
// while callIndex_ keys by the copied names, so calls_ holds one entry per suite and function
// pair. Calls before fault.first pass. The call that reaches fault.last removes the fault. A
// failed function that releases something adds to the refused releases of that kind.
std::optional<SPErr> Application::onCall(std::string_view suite, std::string_view function) {
    const CallSite site{suite, function};
    auto known = callSiteIndex_.find(site);
    if (known == callSiteIndex_.end()) {
        const auto [counted, added] = callIndex_.try_emplace({suite, function}, calls_.size());
        if (added) calls_.push_back({std::string(suite), std::string(function), 0});
        known = callSiteIndex_.emplace(site, counted->second).first;
    }
    ++calls_[known->second].count;

    if (faults_.empty()) return std::nullopt;
    auto it = faults_.find(std::pair<std::string, std::string>(suite, function));
    if (it == faults_.end()) return std::nullopt;
    Fault& fault = it->second;
    const std::int64_t call = ++fault.calls;
    if (call < fault.first) return std::nullopt;
    const SPErr code = fault.code;
    if (call == fault.last) faults_.erase(it);
    if (const SuiteFunction* f = findFunction(suite, function); f && !f->releases.empty())
        ++refusedReleases_[std::string(f->releases)];
    return code;
}

// Call counts and refused releases are kept; only the faults and suite refusals go.
void Application::clearFaults() {
    faults_.clear();
    refused_.clear();
}

std::int64_t Application::pluginOutstanding() const {
    // A plug-in whose lock the host would not take back stays loaded, and keeps what a
    // loaded plug-in holds: none of it is the plug-in's to answer for.
    if (refusedReleases_.count(ledger_kind::kAccess) != 0) return 0;
    std::int64_t total = ledger_.total();
    // Each kind's refused releases excuse at most what the ledger still holds of it: 3 refused
    // with 1 held subtracts 1.
    for (const auto& [kind, refusedCount] : refusedReleases_) total -= std::min(refusedCount, ledger_.count(kind));
    return total;
}

void Application::noteUnimplemented(std::string_view suite, int entry) {
    unimplemented_.push_back({std::string(suite), entry});
}

// ---- plug-ins -----------------------------------------------------------------------

SPPluginRef Application::addPlugin(PluginInfo info) {
    // The plug-in's own name joins its list of names.
    info.names.push_back(info.name);
    SPPluginRef ref = plugins_.add<SPPluginRef>(std::move(info));
    // The handle is stored back into the entry, so plugins() can list handles from the table's
    // entries.
    plugins_.find(ref)->ref = ref;
    return ref;
}

SPPluginRef Application::loadPlugin(const std::string& path) {
    const std::string head = "load " + utf::quote(path) + " -> ";
    // Each failure frees the module if one is loaded, traces the reason and throws LoadError.
    auto fail = [&](void* module, const std::string& why) -> SPPluginRef {
        if (module) platform::freeModule(module);
        trace(head + "failed: " + why);
        throw LoadError(path + ": " + why);
    };
    std::error_code ec;
    // The path is made absolute and normalised lexically, without resolving symlinks.
    std::filesystem::path full = std::filesystem::absolute(path, ec).lexically_normal();
    if (ec || !std::filesystem::is_regular_file(full, ec)) return fail(nullptr, "no such file");

    std::string error;
    void* module = platform::loadModule(full.string(), &error);
    if (!module) return fail(nullptr, "cannot load the module: " + error);
    // The same module again (by any path) would be the same instance, its globals shared.
    for (const auto& [id, loaded] : plugins_.live())
        if (loaded.module == module) return fail(module, "already loaded as " + handles::label(loaded.ref));

    std::string text;
    if (!platform::readResource(module, kPropertyListType, kPropertyListId, &text))
        return fail(module, "no property list (resource \"PiPL\" 16000)");
    std::map<std::string, std::string> properties;
    try {
        properties = parsePropertyList(text);
    } catch (const PropertyListError& e) {
        return fail(module, e.what());
    }
    const auto name = properties.find("name");
    const auto entry = properties.find("entry");
    // Both name and entry must be present and non-empty, and the module must export the entry
    // symbol.
    if (name == properties.end() || name->second.empty()) return fail(module, "the property list has no name");
    if (entry == properties.end() || entry->second.empty()) return fail(module, "the property list has no entry");
    void* main = platform::findProc(module, entry->second.c_str());
    if (!main) return fail(module, "the module exports no " + entry->second);

    PluginInfo info;
    info.name = name->second;
    info.path = full.string();
    info.main = reinterpret_cast<PluginMainProc>(main);
    info.module = module;
    info.properties = std::move(properties);
    SPPluginRef ref = addPlugin(std::move(info));
    trace(head + handles::label(ref) + " " + utf::quote(name->second));
    return ref;
}

SPPluginRef Application::attachPlugin(PluginMainProc main, std::string name, std::string path) {
    if (!main) throw std::invalid_argument("aihost: attachPlugin without PluginMain");
    PluginInfo info;
    info.name = std::move(name);
    // Without a path, the plug-in records the running executable's path.
    info.path = path.empty() ? executablePath() : std::move(path);
    info.main = main;
    // Gives an attached plug-in the same name and entry properties a loaded one reads from its
    // property list.
    info.properties = {{"name", info.name}, {"entry", "PluginMain"}};
    const std::string shown = utf::quote(info.name);
    SPPluginRef ref = addPlugin(std::move(info));
    trace("attach " + shown + " -> " + handles::label(ref));
    return ref;
}

std::vector<SPPluginRef> Application::plugins() const {
    std::vector<SPPluginRef> out;
    for (const auto& [id, info] : plugins_.live()) out.push_back(info.ref);
    return out;
}

PluginInfo* Application::plugin(SPPluginRef ref) { return plugins_.find(ref); }
const PluginInfo* Application::plugin(SPPluginRef ref) const { return plugins_.find(ref); }

// ---- messages -----------------------------------------------------------------------

SPErr Application::send(SPPluginRef plugin, const char* caller, const char* selector, void* record) {
    return deliver(plugin, caller, selector, record, {});
}

// The record must begin with an SPMessageData header; the check value, self, globals and basic
// suite are filled in before main runs. An exception escaping main becomes kThrewErr and is
// counted, and it never propagates to the caller. The globals the plug-in left in the record are
// stored back for the next message.
SPErr Application::deliver(SPPluginRef ref, const char* caller, const char* selector, void* record,
                           std::string_view detail) {
    PluginInfo* info = plugin(ref);
    if (!info) throw std::invalid_argument("aihost: send to an unknown plug-in " + handles::label(ref));
    if (!info->main) throw std::invalid_argument("aihost: send to an unloaded plug-in " + handles::label(ref));
    if (!record) throw std::invalid_argument("aihost: send without a message record");
    auto* d = static_cast<SPMessageData*>(record);
    d->SPCheck = kSPValidSPMessageData;
    d->self = ref;
    d->globals = info->globals;
    d->basic = basicSuite();

    const std::string what = handles::label(ref) + " " + q(caller) + " " + q(selector);
    trace("send " + what + (detail.empty() ? "" : " ") + std::string(detail));
    const PluginMainProc main = info->main;
    SPErr result = kNoErr;
    std::string threw;
    ++depth_;
    try {
        result = main(caller, selector, record);
    } catch (const std::exception& e) {
        threw = e.what();
        result = kThrewErr;
    } catch (...) {
        threw = "unknown exception";
        result = kThrewErr;
    }
    --depth_;
    if (!threw.empty()) ++pluginExceptions_;

    // The plug-in may be gone only if a nested call removed it; look it up again.
    if ((info = plugin(ref)) != nullptr) {
        info->globals = d->globals;
        if (caller && selector && std::string_view(caller) == kSPInterfaceCaller) {
            // Startup and shutdown replies update the state; reachable() excludes a plug-in that
            // has shut down.
            if (std::string_view(selector) == kSPInterfaceStartupSelector) info->state = PluginState::Started;
            if (std::string_view(selector) == kSPInterfaceShutdownSelector) info->state = PluginState::ShutDown;
        }
    }
    trace("return " + what + " -> " + formatCode(result) + (threw.empty() ? "" : " threw " + utf::quote(threw)));
    return result;
}

bool Application::reachable(SPPluginRef ref) {
    const PluginInfo* info = plugin(ref);
    return info && info->main && info->state != PluginState::ShutDown;
}

// Walks a copy of the handle list and looks each plug-in up again, so plug-ins removed meanwhile
// are skipped. The first non-zero result is returned, but every remaining plug-in is still called.
SPErr Application::broadcast(SPErr (Application::*one)(SPPluginRef)) {
    SPErr first = kNoErr;
    for (SPPluginRef ref : plugins()) {
        if (!plugin(ref) || !plugin(ref)->main) continue;
        const SPErr r = (this->*one)(ref);
        if (first == kNoErr) first = r;
    }
    return first;
}

SPErr Application::startup(SPPluginRef ref) {
    SPMessageData record{};
    return deliver(ref, kSPInterfaceCaller, kSPInterfaceStartupSelector, &record, {});
}

SPErr Application::shutdown(SPPluginRef ref) {
    SPMessageData record{};
    return deliver(ref, kSPInterfaceCaller, kSPInterfaceShutdownSelector, &record, {});
}

SPErr Application::notify(SPPluginRef ref, const char* notifierName, AINotifierHandle notifier, void* notifyData) {
    AINotifierMessage record{};
    record.notifier = notifier;
    record.type = notifierName;
    record.notifyData = notifyData;
    return deliver(ref, kCallerAINotify, kSelectorAINotify, &record,
                   q(notifierName) + " notifier " + handles::label(notifier));
}

SPErr Application::notifyStarted(SPPluginRef ref) { return notify(ref, kAIApplicationStartedNotifier); }
SPErr Application::notifyShutdown(SPPluginRef ref) { return notify(ref, kAIApplicationShutdownNotifier); }

SPErr Application::startup() {
    return broadcast(static_cast<SPErr (Application::*)(SPPluginRef)>(&Application::startup));
}
SPErr Application::applicationStarted() { return broadcast(&Application::notifyStarted); }
// Quitting is noted before the notifications, so calls the plug-ins make while handling them count
// as calls at shutdown.
SPErr Application::applicationShutdown() {
    noteQuitting();
    return broadcast(&Application::notifyShutdown);
}
SPErr Application::shutdown() {
    noteQuitting();
    return broadcast(static_cast<SPErr (Application::*)(SPPluginRef)>(&Application::shutdown));
}

// Only the first call takes the snapshot of counts.
void Application::noteQuitting() {
    if (quitting_) return;
    quitting_ = true;
    for (const FunctionCalls& f : calls_) countsAtQuit_.push_back(f.count);
}

// Lists functions called more since quitting than before: a count of 5 at quit and 7 now gives 2.
// Functions first called after quitting compare against 0.
std::vector<FunctionCalls> Application::callsAtShutdown() const {
    std::vector<FunctionCalls> late;
    if (!quitting_) return late;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const std::int64_t before = i < countsAtQuit_.size() ? countsAtQuit_[i] : 0;
        if (calls_[i].count > before) late.push_back({calls_[i].suite, calls_[i].function, calls_[i].count - before});
    }
    return late;
}

SessionResult Application::runSession(const std::function<void()>& whileRunning) {
    SessionResult r;
    r.startup = startup();
    pumpMessages();
    r.applicationStarted = applicationStarted();
    pumpMessages();
    if (whileRunning) whileRunning();
    // Quitting closes the documents first, so nothing a plug-in does at shutdown lands in one.
    closeAllDocuments();
    r.applicationShutdown = applicationShutdown();
    pumpMessages();
    r.shutdown = shutdown();
    pumpMessages();
    return r;
}

int Application::pumpMessages() {
    // Timers that are due run before the platform loop. A count that reaches the limit is traced
    // as stopped at the limit.
    deliverDueTimers();
    bool quit = false;
    const int limit = settings_.messageLoopLimit;
    const int n = platform::pumpMessages(limit, &quit);
    if (n >= limit)
        trace("loop " + std::to_string(n) + " messages, stopped at the limit");
    else if (n > 0)
        trace("loop " + std::to_string(n) + " messages");
    if (quit) trace("loop quit");
    return n;
}

}  // namespace aihost
