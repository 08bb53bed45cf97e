// "AI Document View Suite" 16: the views of the current document. Each open document
// has exactly one view, made when it opens, with the zoom its description gives.
#include <sdk/ai_document_view.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kAIDocumentViewSuite;

HostDocument* currentDocument(Application& app) {
    Documents& documents = Documents::of(app);
    return documents.find(documents.current());
}

AIErr GetDocumentViewZoom(AIDocumentViewHandle view, AIReal* zoom) {
    HostCall call(kSuite, "GetDocumentViewZoom");
    call.handle(view);
    if (auto blocked = call.blocked()) return *blocked;
    const HostDocument* document = Documents::of(*call.app()).findByView(view);
    if (!document || !zoom) return call.done(kBadParameterErr);
    *zoom = document->zoom;
    call.outReal(*zoom);
    return call.done(kNoErr);
}

AIErr CountDocumentViews(ASInt32* count) {
    HostCall call(kSuite, "CountDocumentViews");
    if (auto blocked = call.blocked()) return *blocked;
    if (!count) return call.done(kBadParameterErr);
    *count = currentDocument(*call.app()) ? 1 : 0;
    call.outNum(*count);
    return call.done(kNoErr);
}

AIErr GetNthDocumentView(ASInt32 index, AIDocumentViewHandle* view) {
    HostCall call(kSuite, "GetNthDocumentView");
    call.num(index);
    if (auto blocked = call.blocked()) return *blocked;
    if (!view) return call.done(kBadParameterErr);
    const HostDocument* document = currentDocument(*call.app());
    if (!document) return call.done(kNoDocumentErr);
    if (index != 0) return call.done(kBadParameterErr);
    *view = document->view;
    call.outHandle(*view);
    return call.done(kNoErr);
}

}  // namespace

namespace suites {
const SuiteDef& documentViewSuite() {
    using T = AIDocumentViewSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIDocumentViewSuite, kAIDocumentViewSuiteVersion)
                                    .fn(&T::GetDocumentViewZoom, "GetDocumentViewZoom", &GetDocumentViewZoom)
                                    .fn(&T::CountDocumentViews, "CountDocumentViews", &CountDocumentViews)
                                    .fn(&T::GetNthDocumentView, "GetNthDocumentView", &GetNthDocumentView)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
