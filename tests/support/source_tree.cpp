/*
 * Gives the checkout's root directory, baked in at compile time.
 */
#include "support/source_tree.h"

namespace testsupport {

// ZEL_SOURCE_TREE is a compile-time macro holding the checkout's path.
std::filesystem::path sourceTree() { return ZEL_SOURCE_TREE; }

}  // namespace testsupport
