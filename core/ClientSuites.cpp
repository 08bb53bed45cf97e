/*
 * Holds host suites a client acquires by name and version, and uses them for art names, art types
 * and action playback. acquire records each granted suite in held_, suite() looks up a record by
 * name, and releaseAll hands every record back with its stored version. The name readers share
 * forEachOwnName, which fetches both suites and one reusable host string, then feeds each art's
 * name to a callback. Every operation that needs an absent suite gives up before calling the host.
 */
#include "core/ClientSuites.h"

#include <sdk/ai_action_manager.h>
#include <sdk/ai_art.h>
#include <sdk/ai_unicode_string.h>

#include "aip/SuitePointers.h"
#include "core/detail/ClientHostStrings.h"

namespace zel::core {

namespace {

// The art's own name read into the host string, then out of it; a made-up one is not read.
std::optional<std::string> ownNameThrough(const AIArtSuite& arts, const AIUnicodeStringSuite& strings,
                                          AIUnicodeStringRef host, ArtHandle art) {
    // isDefault marks a name the host generated rather than one the art carries. A failed read and
    // a generated name both give nullopt.
    ASBoolean isDefault = false;
    if (arts.GetArtName(art, host, &isDefault) != kNoErr || isDefault) return std::nullopt;
    return detail::utf8Of(strings, host);
}

}  // namespace

bool ClientSuites::acquire(const std::string& name, std::int32_t version) {
    // Lookup is by name only, so a second request with a different version returns true and is
    // never sent to the host.
    if (holds(name)) return true;
    if (sSPBasic == nullptr) return false;
    const void* granted = nullptr;
    // A refusal or a null grant leaves nothing recorded, so releaseAll never releases it.
    if (sSPBasic->AcquireSuite(name.c_str(), version, &granted) != kNoErr || granted == nullptr) return false;
    held_.push_back({name, version, granted});
    return true;
}

bool ClientSuites::holds(const std::string& name) const { return suite(name) != nullptr; }

void ClientSuites::releaseAll() {
    // Without the basic suite the list is cleared and nothing is released.
    if (sSPBasic != nullptr)
        for (const Held& held : held_) sSPBasic->ReleaseSuite(held.name.c_str(), held.version);
    held_.clear();
}

const void* ClientSuites::suite(const std::string& name) const {
    // Linear search that returns the first record with a matching name.
    for (const Held& held : held_)
        if (held.name == name) return held.suite;
    return nullptr;
}

// Calls `each(art suite, index, own name)` for every art in turn, the names read through one
// host string, until `each` answers false; false then, or when either suite is not held or the
// host made no string.
template <class Each>
bool ClientSuites::forEachOwnName(const std::vector<ArtHandle>& arts, Each each) const {
    const auto* artSuite = static_cast<const AIArtSuite*>(suite(kAIArtSuite));
    const auto* strings = static_cast<const AIUnicodeStringSuite*>(suite(kAIUnicodeStringSuite));
    if (artSuite == nullptr || strings == nullptr) return false;
    // An empty list returns true before any host string is made.
    if (arts.empty()) return true;
    const detail::ClientHostString host(*strings, "");
    if (host.get() == nullptr) return false;
    for (std::size_t i = 0; i < arts.size(); ++i)
        if (!each(*artSuite, i, ownNameThrough(*artSuite, *strings, host.get(), arts[i]))) return false;
    return true;
}

std::vector<std::optional<std::string>> ClientSuites::ownArtNames(const std::vector<ArtHandle>& arts) const {
    // The vector is pre-sized, so entries the walk never reaches stay nullopt. The walk's result
    // is ignored.
    std::vector<std::optional<std::string>> names(arts.size());
    forEachOwnName(arts, [&](const AIArtSuite&, std::size_t i, std::optional<std::string> name) {
        names[i] = std::move(name);
        return true;
    });
    return names;
}

std::optional<std::vector<ClientSuites::TypedName>> ClientSuites::typedOwnArtNames(const std::vector<ArtHandle>& arts) const {
    std::vector<TypedName> typed(arts.size());
    const bool read = forEachOwnName(arts, [&](const AIArtSuite& artSuite, std::size_t i, std::optional<std::string> name) {
        typed[i].name = std::move(name);
        // A failed type read stops the walk. For example, with three arts where the second fails,
        // forEachOwnName returns false and the whole result is nullopt.
        return artSuite.GetArtType(arts[i], &typed[i].type) == kNoErr;
    });
    if (!read) return std::nullopt;
    return typed;
}

std::int32_t ClientSuites::playAction(const std::string& event, std::int32_t dialogMode,
                                      const std::vector<StringParameter>& strings) const {
    const auto* actions = static_cast<const AIActionManagerSuite*>(suite(kAIActionManagerSuite));
    if (actions == nullptr) return kSPSuiteNotFoundError;
    AIActionParamValueRef block = nullptr;
    // If creating the block fails there is nothing to delete, so its error is returned directly.
    if (const AIErr made = actions->NewActionParamValue(&block); made != kNoErr) return made;
    AIErr result = kNoErr;
    for (const StringParameter& parameter : strings) {
        result = actions->SetString(block, parameter.first, parameter.second.c_str());
        // The first failing SetString stops the loop, and its error then skips the play.
        if (result != kNoErr) break;
    }
    if (result == kNoErr) result = actions->PlayActionEvent(event.c_str(), dialogMode, block);
    // The block is deleted on every path after it was made, whether or not a set or the play
    // succeeded.
    actions->DeleteActionParamValue(block);
    return result;
}

}  // namespace zel::core
