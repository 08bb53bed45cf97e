// "AI Document List Suite" 12: the number of open documents.
#include <sdk/ai_document_list.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

AIErr Count(HostCall& call, ASInt32* count) {
    // Only a null out pointer fails. With no documents open, the count is 0 and the call returns
    // kNoErr.
    if (!count) return kBadParameterErr;
    *count = static_cast<ASInt32>(Documents::of(call.app()).count());
    // The count is narrowed to ASInt32 before it is both stored and reported, so the two always
    // agree.
    call.outNum(*count);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& documentListSuite() {
    static AIDocumentListSuite table{};
    static const SuiteDef def = SuiteBuilder(table, kAIDocumentListSuite, kAIDocumentListSuiteVersion)
                                    .fn<&AIDocumentListSuite::Count, &Count>("Count")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
