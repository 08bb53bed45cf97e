#pragma once
// Where the checkout's own files (samples, golden files) are. Test sources cannot use
// __FILE__ for this: the compiler cache hands the compiler paths relative to the build.
#include <filesystem>

namespace testsupport {

std::filesystem::path sourceTree();

}  // namespace testsupport
