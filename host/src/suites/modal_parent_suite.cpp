// "AI Modal Parent Suite" 2: the windows the host's own modal windows belong to
// (aihost/color_picker.h). Each pushed window is counted in the ledger until it is taken
// back.
#include <windows.h>

#include <sdk/ai_modal_parent.h>

#include <aihost/color_picker.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

AIErr SetModalParent(HostCall& call, const void* windowAddress) {
    if (!windowAddress) return kBadParameterErr;
    const HWND window = *static_cast<const HWND*>(windowAddress);
    if (!IsWindow(window)) return kBadParameterErr;
    ModalParents& parents = ModalParents::of(call.app());
    std::string key = "parent#" + std::to_string(++parents.pushed);
    call.app().ledger().add(ledger_kind::kModalParent, key);
    call.out(key);
    parents.stack.push_back({window, std::move(key)});
    return kNoErr;
}

AIErr ClearModalParent(HostCall& call) {
    ModalParents& parents = ModalParents::of(call.app());
    if (parents.stack.empty()) return kBadParameterErr;
    call.app().ledger().remove(ledger_kind::kModalParent, parents.stack.back().key);
    parents.stack.pop_back();
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& modalParentSuite() {
    static AIModalParentSuite table{};
    static const SuiteDef def = SuiteBuilder(table, kAIModalParentSuite, kAIModalParentSuiteVersion)
                                    .fn<&AIModalParentSuite::SetModalParent, &SetModalParent>("SetModalParent")
                                    .fn<&AIModalParentSuite::ClearModalParent, &ClearModalParent>("ClearModalParent")
                                    .releases(ledger_kind::kModalParent)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
