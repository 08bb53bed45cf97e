// The caches of the implementation globals that keep one wrapper per host reference
// (dictionaries, arrays, entries): finding, registering and forgetting a wrapper. Every
// step does nothing once the globals are gone.
#pragma once
#include "aip/PluginGlobals.h"

namespace zel::aip::wrapper_cache {

template <class W, class Ref>
utils::Map<Ref, W*>* of(utils::Map<Ref, W*> PluginGlobals::*member) {
    return globalsExist() ? &(PluginGlobals::existing()->*member) : nullptr;
}

template <class W, class Ref>
W* find(utils::Map<Ref, W*> PluginGlobals::*member, Ref ref) {
    utils::Map<Ref, W*>* cache = of(member);
    W* found = nullptr;
    return cache != nullptr && cache->find(ref, found) ? found : nullptr;
}

template <class W, class Ref>
void add(utils::Map<Ref, W*> PluginGlobals::*member, Ref ref, W* wrapper) {
    if (utils::Map<Ref, W*>* cache = of(member)) {
        cache->remove(ref);
        cache->insert(ref, wrapper);
    }
}

// Removes the entry only while it names this wrapper.
template <class W, class Ref>
void forget(utils::Map<Ref, W*> PluginGlobals::*member, Ref ref, const W* wrapper) {
    if (find(member, ref) == wrapper) of(member)->remove(ref);
}

}  // namespace zel::aip::wrapper_cache
