/*
 * Recognises the style kinds of dictionary by their shape. Each test requires a fixed set of
 * member keys, and some also require a member to be an art color node or a nested dictionary that
 * passes another test. Stroke tests build on dash tests, and path tests build on fill and stroke
 * tests. Each probe wraps the member anew and frees the wrapper on return. A null dictionary fails
 * every test.
 */
#include "core/prefs/detail/StyleDictionaries.h"

#include <initializer_list>
#include <memory>

#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/ShapeTests.h"
#include "core/json/HeldNode.h"

namespace zel::core {

namespace {

using Member = std::unique_ptr<plat::PersistentData>;
using DictTest = bool (*)(const aip::PersistentDictionary*);

// Keys are probed in order and the first missing one ends the loop; the temporary unique_ptr frees
// each wrapper at once. An empty list gives true.
bool allPresent(const aip::PersistentDictionary& dict, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!Member(dict.wrapMember(key))) return false;
    }
    return true;
}

// A missing member gives false; otherwise the member's node, held for the check, decides.
bool isArtColorObject(const aip::PersistentDictionary& dict, const char* key) {
    const Member member(dict.wrapMember(key));
    if (!member) return false;
    const json::HeldNode held(member->node());
    return aip::isArtColorNode(held.get());
}

// The member is a host-side dictionary (not a value shape) that passes `test`.
bool isDictPassing(const aip::PersistentDictionary& dict, const char* key, DictTest test) {
    const Member member(dict.wrapMember(key));
    // Only a member that reports Dictionary and is the aip kind can be tested further; anything
    // else fails.
    if (!member || member->type() != plat::PersistentDataType::Dictionary) return false;
    const auto* nested = dynamic_cast<const aip::PersistentDictionary*>(member.get());
    return nested != nullptr && test(nested);
}

}  // namespace

bool isDashStyleMapDict(const aip::PersistentDictionary* dict) {
    return dict != nullptr && allPresent(*dict, {"__lensKn", "__ctKn", "__offKn"});
}

bool isDashStyleDict(const aip::PersistentDictionary* dict) {
    return dict != nullptr && allPresent(*dict, {"__lens", "__ct", "__off"});
}

bool isFillStyleMapDict(const aip::PersistentDictionary* dict) {
    return dict != nullptr && allPresent(*dict, {"__colKn", "__oprntKn"});
}

bool isFillStyleDict(const aip::PersistentDictionary* dict) {
    // Example: a dictionary with "__oprnt" and a "__col" that exists but is not an art color node
    // fails.
    return dict != nullptr && isArtColorObject(*dict, "__col") && allPresent(*dict, {"__oprnt"});
}

bool isStrokeStyleMapDict(const aip::PersistentDictionary* dict) {
    // Beyond the seven keys, "__dashKn" must itself pass isDashStyleMapDict, so any other value
    // under it makes the dictionary no stroke style map.
    return dict != nullptr &&
           allPresent(*dict, {"__colKn", "__oprntKn", "__wKn", "__dashKn", "__capKn", "__jnKn", "__mlKn"}) &&
           isDictPassing(*dict, "__dashKn", &isDashStyleMapDict);
}

bool isStrokeStyleDict(const aip::PersistentDictionary* dict) {
    // Example: all seven keys and an art color "__col", but a "__dash" lacking "__off", still
    // fails.
    return dict != nullptr && allPresent(*dict, {"__col", "__oprnt", "__w", "__dash", "__cap", "__jn", "__ml"}) &&
           isArtColorObject(*dict, "__col") && isDictPassing(*dict, "__dash", &isDashStyleDict);
}

bool isPathStyleMapDict(const aip::PersistentDictionary* dict) {
    // The nested tests recurse in turn: "__sKn" must pass the stroke map test, which itself
    // requires a dash map under "__dashKn".
    return dict != nullptr && allPresent(*dict, {"__ufKn", "__fKn", "__usKn", "__sKn", "__eoKn", "__resKn"}) &&
           isDictPassing(*dict, "__fKn", &isFillStyleMapDict) && isDictPassing(*dict, "__sKn", &isStrokeStyleMapDict);
}

bool isPathStyleDict(const aip::PersistentDictionary* dict) {
    // "__f" must pass the fill style test and "__s" the stroke style test, which in turn checks
    // "__dash".
    return dict != nullptr && allPresent(*dict, {"__uf", "__f", "__us", "__s", "__eo", "__res"}) &&
           isDictPassing(*dict, "__f", &isFillStyleDict) && isDictPassing(*dict, "__s", &isStrokeStyleDict);
}

}  // namespace zel::core
