// What the pattern and symbol suites share: the document a pattern dirties, its definition
// art made from other art, whether its document's layers use it, and a symbol's instances.
#pragma once
#include <vector>

#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

#include <aihost/application.h>
#include <aihost/resources.h>

namespace aihost::pattern_art {

// Sets the modified flag of the pattern's document.
void modified(Application& app, const HostPattern& pattern);
// A copy of the art (which stays where it is) becomes the definition; the old one goes.
// kBadParameterErr for dead art or art of another document.
SPErr define(Application& app, HostPattern& pattern, AIArtHandle art);
// Whether art in the layers of its document uses it: an instance of a symbol, a fill or
// stroke of a tile pattern (nothing in this host paints with a brush).
bool used(Application& app, const HostPattern& pattern);
// The instances of a symbol in its document: in the layers and in definitions (a definition
// may itself be an instance).
std::vector<AIArtHandle> instances(Application& app, const HostPattern& symbol);
// Deletes the instances of a symbol; a definition that is one leaves its pattern without art.
void removeInstances(Application& app, const HostPattern& symbol);

}  // namespace aihost::pattern_art
