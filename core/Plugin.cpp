/*
 * Implements the plug-in handle over a private record. When given a host handle, the constructor
 * also builds the intermediate layer and the dispatcher inside that record. Every public method
 * first asks layer() and gives its empty result, or does nothing, when there is no layer. A single
 * file-level pointer holds the instance the entry point registers, and the destructor clears it
 * only when it points at the object being destroyed. Option bits, undo kinds and resources are
 * translated here between the client's values and the layer's.
 */
#include "core/Plugin.h"

#include <sdk/ai_undo.h>

#include <memory>

#include "aip/text/HostText.h"
#include "aip/SuitePointers.h"
#include "core/detail/__IntPluginData.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/detail/__IntPluginSubclass.h"

namespace zel::core {

namespace {

// Set only through setInstance and cleared by the destructor of that same object.
Plugin* theInstance = nullptr;

// Asks the layer for a resource and, when it has one, replaces `data` by its bytes.
template <class Load>
bool copyResource(Load load, std::vector<char>& data) {
    std::unique_ptr<char[]> bytes;
    std::int32_t length = 0;
    // When the layer has no resource, false is returned and `data` is not touched.
    if (!load(bytes, length)) return false;
    // The bytes are copied so the caller's vector owns them; the layer's buffer is freed with
    // delete[] when `bytes` leaves scope.
    data.assign(bytes.get(), bytes.get() + length);
    return true;
}

}  // namespace

__IntDispatcherHolder::~__IntDispatcherHolder() { delete dispatcher; }

__IntPluginData::~__IntPluginData() {
    // The layer is deleted before the dispatcher holder, and its pointer is nulled in between.
    delete plugin;
    plugin = nullptr;
    delete dispatcherHolder;
}

Plugin::Plugin(SPPluginRef pluginRef, const std::string& name) : data_(new __IntPluginData) {
    // A null host handle returns before the layer and dispatcher are made, so the getters take
    // their empty branches.
    if (pluginRef == nullptr) return;
    data_->plugin = new __IntPluginSubclass(pluginRef, name);
    data_->dispatcherHolder = new __IntDispatcherHolder{__IntDispatcherData::create()};
}

Plugin::~Plugin() {
    delete data_;
    // Nulling data_ makes layer() see no layer if the object is used during the rest of its
    // destruction.
    data_ = nullptr;
    // Only this object's own registration is cleared; another registered instance stays.
    if (theInstance == this) theInstance = nullptr;
}

Plugin* Plugin::instance() { return theInstance; }

void Plugin::setInstance(Plugin* plugin) { theInstance = plugin; }

__IntPluginSubclass* Plugin::layer() const { return data_ == nullptr ? nullptr : data_->plugin; }

SPPluginRef Plugin::pluginRef() const { return layer() ? layer()->pluginRef() : nullptr; }
std::string Plugin::filePath() const { return layer() ? layer()->filePath() : std::string(); }
std::string Plugin::fileName() const { return layer() ? layer()->fileName() : std::string(); }
std::string Plugin::name() const { return layer() ? layer()->name() : std::string(); }

void Plugin::setName(const std::string& name) {
    if (layer()) layer()->setName(name);
}

// Gives the host's bits 1 and 2 as a number from 0 to 3. For example, a host word of 6 gives 3,
// and a word of 5 gives (5>>1)&3 = 2.
std::int32_t Plugin::options() const { return layer() ? (layer()->options() >> 1) & 3 : 0; }

void Plugin::setOptions(std::int32_t options) {
    // Only the low two bits are kept and shifted up one place: 3 becomes 6, and 5 becomes (5&3)*2
    // = 2.
    if (layer()) layer()->setOptions((options & 3) * 2);
}

// Without a layer the holder is hidden, even if the record still has one.
__IntDispatcherHolder* Plugin::dispatcher() const { return layer() ? data_->dispatcherHolder : nullptr; }

void Plugin::undoChanges() {
    if (layer()) layer()->undoChanges();
}

bool Plugin::setUndoKind(std::int32_t kind) {
    if (!layer() || sAIUndo == nullptr) return false;
    ASInt32 hostKind = 0;
    // Only 10, 20 and 30 reach the host; any other kind returns false before SetKind is called.
    switch (kind) {
        case 10: hostKind = kAIStandardUndoContext; break;
        case 20: hostKind = kAISilentUndoContext; break;
        case 30: hostKind = kAIAppendUndoContext; break;
        default: return false;
    }
    return sAIUndo->SetKind(hostKind) == kNoErr;
}

void Plugin::setUndoText(const std::string& undoText, const std::string& redoText) {
    if (!layer() || sAIUndo == nullptr) return;
    // Both converted strings are temporaries, so they last until SetUndoTextUS returns.
    sAIUndo->SetUndoTextUS(zel::aip::utf8ToUnicodeString(undoText).ref(),
                           zel::aip::utf8ToUnicodeString(redoText).ref());
}

bool Plugin::resourceByName(std::int32_t type, const std::string& name, std::vector<char>& data) {
    if (!layer()) return false;
    // The lambda's auto& parameters take copyResource's unique_ptr<char[]> and int32_t, which the
    // layer fills.
    return copyResource([&](auto& bytes, auto& length) { return layer()->resourceByName(type, name, bytes, length); },
                        data);
}

bool Plugin::resourceById(std::int32_t type, std::int16_t id, std::vector<char>& data) {
    if (!layer()) return false;
    return copyResource([&](auto& bytes, auto& length) { return layer()->resourceById(type, id, bytes, length); },
                        data);
}

// The snap switches live in the layer. Without it they read false and writes are dropped.
bool Plugin::snapSwitchAF() const { return layer() && layer()->snapSwitchAF; }
bool Plugin::snapSwitchL() const { return layer() && layer()->snapSwitchL; }
bool Plugin::snapSwitchPM() const { return layer() && layer()->snapSwitchPM; }
bool Plugin::snapSwitchG() const { return layer() && layer()->snapSwitchG; }

void Plugin::setSnapSwitchAF(bool on) {
    if (layer()) layer()->snapSwitchAF = on;
}
void Plugin::setSnapSwitchL(bool on) {
    if (layer()) layer()->snapSwitchL = on;
}
void Plugin::setSnapSwitchPM(bool on) {
    if (layer()) layer()->snapSwitchPM = on;
}
void Plugin::setSnapSwitchG(bool on) {
    if (layer()) layer()->snapSwitchG = on;
}

// Each phase query comes from the layer, and without a layer every phase reads false.
bool Plugin::isStartingUp() const { return layer() && layer()->isStartingUp(); }
bool Plugin::isStartedUp() const { return layer() && layer()->isStartedUp(); }
bool Plugin::isPostStartingUp() const { return layer() && layer()->isPostStartingUp(); }
bool Plugin::isPostStartedUp() const { return layer() && layer()->isPostStartedUp(); }
bool Plugin::isPreShuttingDown() const { return layer() && layer()->isPreShuttingDown(); }
bool Plugin::isPreShutDown() const { return layer() && layer()->isPreShutDown(); }
bool Plugin::isShuttingDown() const { return layer() && layer()->isShuttingDown(); }
bool Plugin::isShutDown() const { return layer() && layer()->isShutDown(); }

std::ostream* Plugin::debugStream(const std::string& name) const {
    return layer() ? layer()->debugStream(name) : nullptr;
}

void Plugin::registerDebugStream(const std::string& name, std::ostream* stream) {
    if (layer()) layer()->registerDebugStream(name, stream);
}

}  // namespace zel::core
