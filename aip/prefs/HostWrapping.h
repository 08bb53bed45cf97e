// How the host-side containers hand out a member or an element: an array becomes a
// host-side array, an object the first value shape whose keys it carries (artboard point,
// artboard rect, art colour, colour, font, matrix, point, rect, size) or else a host-side
// dictionary; bools, numbers and strings as on the platform side; JSON null gives null.
#pragma once

#include "zel_plat/Sources/prefs/PersistentData.h"

namespace zel::aip {

// Takes over the reference to `node` (released when no wrapper is made).
plat::PersistentData* wrapHostNode(json::Node* node);

}  // namespace zel::aip
