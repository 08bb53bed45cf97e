// "AI Document Suite" 21: the current document and its scale factor.
#include <sdk/ai_document.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

AIErr GetDocument(HostCall& call, AIDocumentHandle* document) {
    if (!document) return kBadParameterErr;
    *document = Documents::of(call.app()).current();
    call.outHandle(*document);
    return *document ? kNoErr : kNoDocumentErr;
}

AIErr GetDocumentScale(HostCall& call, AIReal* scale) {
    Documents& documents = Documents::of(call.app());
    const HostDocument* current = documents.find(documents.current());
    if (!scale) return kBadParameterErr;
    if (!current) return kNoDocumentErr;
    *scale = current->scale;
    call.outReal(*scale);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& documentSuite() {
    using T = AIDocumentSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIDocumentSuite, kAIDocumentSuiteVersion)
                                    .fn<&T::GetDocument, &GetDocument>("GetDocument")
                                    .fn<&T::GetDocumentScale, &GetDocumentScale>("GetDocumentScale")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
