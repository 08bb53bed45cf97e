#include "aip/document/DocumentView.h"

#include <sdk/ai_document_view.h>

#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "aip/document/CurrentDocument.h"

namespace zel::aip {

DocumentView::DocumentView(AIDocumentViewHandle view) : view_(view) {
    Suite::ensure(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion, &sAIDocumentView);
}

double DocumentView::zoom() const {
    AIReal zoom = 1.0;
    if (sAIDocumentView == nullptr || sAIDocumentView->GetDocumentViewZoom(view_, &zoom) != kNoErr) return 1.0;
    return zoom / documentScaleOrOne();
}

}  // namespace zel::aip
