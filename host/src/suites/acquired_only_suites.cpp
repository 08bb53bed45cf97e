// Suites the art model (and the tag plug-in: the user suite, the swatch list) acquires but
// calls no function of: offered so that the acquisition succeeds; every entry is a
// placeholder ('!IMP').
#include <sdk/ai_mask.h>
#include <sdk/ai_mesh.h>
#include <sdk/ai_path_construction.h>
#include <sdk/ai_raster.h>
#include <sdk/ai_swatch_list.h>
#include <sdk/ai_user.h>

#include <aihost/suite.h>

namespace aihost {
namespace {

// A table of the host's own per suite (the placeholders know their suite by the table
// type): entries enough for the functions a plug-in might reach for, none implemented.
template <class Tag>
struct PlaceholderTable {
    void* entries[8];
};

template <class Tag>
const SuiteDef& offered(const char* name, std::int32_t version) {
    static PlaceholderTable<Tag> table{};
    static const SuiteDef def = SuiteBuilder(table, name, version).build();
    return def;
}

}  // namespace

namespace suites {
const SuiteDef& pathConstructionSuite() {
    return offered<AIPathConstructionSuite>(kAIPathConstructionSuite, kAIPathConstructionSuiteVersion);
}
const SuiteDef& maskSuite() { return offered<AIMaskSuite>(kAIMaskSuite, kAIMaskSuiteVersion); }
const SuiteDef& meshSuite() { return offered<AIMeshSuite>(kAIMeshSuite, kAIMeshSuiteVersion); }
const SuiteDef& rasterSuite() { return offered<AIRasterSuite>(kAIRasterSuite, kAIRasterSuiteVersion); }
const SuiteDef& swatchListSuite() { return offered<AISwatchListSuite>(kAISwatchListSuite, kAISwatchListSuiteVersion); }
const SuiteDef& userSuite() { return offered<AIUserSuite>(kAIUserSuite, kAIUserSuiteVersion); }
}  // namespace suites

}  // namespace aihost
