// "AI Document View Suite" 16: the views of the current document. Each open document
// has exactly one view, made when it opens, with the zoom its description gives.
#include <sdk/ai_document_view.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

HostDocument* currentDocument(Application& app) {
    Documents& documents = Documents::of(app);
    return documents.find(documents.current());
}

AIErr GetDocumentViewZoom(HostCall& call, AIDocumentViewHandle view, AIReal* zoom) {
    const HostDocument* document = Documents::of(call.app()).findByView(view);
    if (!document || !zoom) return kBadParameterErr;
    *zoom = document->zoom;
    call.outReal(*zoom);
    return kNoErr;
}

AIErr CountDocumentViews(HostCall& call, ASInt32* count) {
    if (!count) return kBadParameterErr;
    *count = currentDocument(call.app()) ? 1 : 0;
    call.outNum(*count);
    return kNoErr;
}

AIErr GetNthDocumentView(HostCall& call, ASInt32 index, AIDocumentViewHandle* view) {
    if (!view) return kBadParameterErr;
    const HostDocument* document = currentDocument(call.app());
    if (!document) return kNoDocumentErr;
    if (index != 0) return kBadParameterErr;
    *view = document->view;
    call.outHandle(*view);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& documentViewSuite() {
    using T = AIDocumentViewSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIDocumentViewSuite, kAIDocumentViewSuiteVersion)
                                    .fn<&T::GetDocumentViewZoom, &GetDocumentViewZoom>("GetDocumentViewZoom")
                                    .fn<&T::CountDocumentViews, &CountDocumentViews>("CountDocumentViews")
                                    .fn<&T::GetNthDocumentView, &GetNthDocumentView>("GetNthDocumentView")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
