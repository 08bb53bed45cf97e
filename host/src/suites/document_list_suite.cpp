// "AI Document List Suite" 12: the number of open documents.
#include <sdk/ai_document_list.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

AIErr Count(ASInt32* count) {
    HostCall call(kAIDocumentListSuite, "Count");
    if (auto blocked = call.blocked()) return *blocked;
    if (!count) return call.done(kBadParameterErr);
    *count = static_cast<ASInt32>(Documents::of(*call.app()).count());
    call.outNum(*count);
    return call.done(kNoErr);
}

}  // namespace

namespace suites {
const SuiteDef& documentListSuite() {
    static AIDocumentListSuite table{};
    static const SuiteDef def = SuiteBuilder(table, kAIDocumentListSuite, kAIDocumentListSuiteVersion)
                                    .fn(&AIDocumentListSuite::Count, "Count", &Count)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
