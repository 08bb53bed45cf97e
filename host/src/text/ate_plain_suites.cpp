// The text-engine suites whose tables name only the three entries every kind has. The
// features, paints, text fonts and named styles are objects the host makes; the other kinds have none,
// so only a null reference is known to them.
#include "ate_suite_support.h"

namespace aihost {
namespace {

template <class Ref>
ATE::ATEErr NoAddRef(HostCall&, Ref) {
    return ATE::kBadParameter;
}
template <class Ref>
ATE::ATEErr NoIsNull(HostCall& call, Ref object, ATE::ATEBool8* result) {
    if (object || !result) return ATE::kBadParameter;
    *result = 1;
    call.outNum(1);
    return ATE::kNoError;
}

constexpr int hostKind(std::string_view kind) {
    if (kind == "CharFeatures") return static_cast<int>(AteKind::CharFeatures);
    if (kind == "ParaFeatures") return static_cast<int>(AteKind::ParaFeatures);
    if (kind == "ApplicationPaint") return static_cast<int>(AteKind::ApplicationPaint);
    if (kind == "Font") return static_cast<int>(AteKind::Font);
    if (kind == "CharStyle") return static_cast<int>(AteKind::CharStyle);
    if (kind == "ParaStyle") return static_cast<int>(AteKind::ParaStyle);
    return -1;
}

template <class Table, int Kind>
const SuiteDef& plain(const char* name, std::int32_t version) {
    static Table table{};
    static const SuiteDef def = [&] {
        SuiteBuilder<Table> builder(table, name, version);
        if constexpr (Kind >= 0) {
            ate::common<static_cast<AteKind>(Kind)>(builder);
        } else {
            using Ref = ate::RefOf<Table>;
            builder.template fn<&Table::AddRef, &NoAddRef<Ref>>("AddRef")
                .template fn<&Table::Release, &NoAddRef<Ref>>("Release")
                .template fn<&Table::IsNull, &NoIsNull<Ref>>("IsNull");
        }
        return builder.build();
    }();
    return def;
}

}  // namespace

namespace suites {
#define ATE_PLAIN_SUITE(kind, version)                                                  \
    const SuiteDef& ate##kind##Suite() {                                                \
        return plain<ATE##kind##Suite, hostKind(#kind)>(kATE##kind##Suite, version);    \
    }
#define ATE_NAMED_SUITE(kind, version)
#include <sdk/ate_suite_list.h>
#undef ATE_PLAIN_SUITE
#undef ATE_NAMED_SUITE
}  // namespace suites

}  // namespace aihost
