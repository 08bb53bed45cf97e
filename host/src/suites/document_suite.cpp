// "AI Document Suite" 21: the current document and its scale factor.
#include <sdk/ai_document.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kAIDocumentSuite;

AIErr GetDocument(AIDocumentHandle* document) {
    HostCall call(kSuite, "GetDocument");
    if (auto blocked = call.blocked()) return *blocked;
    if (!document) return call.done(kBadParameterErr);
    *document = Documents::of(*call.app()).current();
    call.outHandle(*document);
    return call.done(*document ? kNoErr : kNoDocumentErr);
}

AIErr GetDocumentScale(AIReal* scale) {
    HostCall call(kSuite, "GetDocumentScale");
    if (auto blocked = call.blocked()) return *blocked;
    Documents& documents = Documents::of(*call.app());
    const HostDocument* current = documents.find(documents.current());
    if (!scale) return call.done(kBadParameterErr);
    if (!current) return call.done(kNoDocumentErr);
    *scale = current->scale;
    call.outReal(*scale);
    return call.done(kNoErr);
}

}  // namespace

namespace suites {
const SuiteDef& documentSuite() {
    using T = AIDocumentSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIDocumentSuite, kAIDocumentSuiteVersion)
                                    .fn(&T::GetDocument, "GetDocument", &GetDocument)
                                    .fn(&T::GetDocumentScale, "GetDocumentScale", &GetDocumentScale)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
