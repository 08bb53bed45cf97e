// One of the host's views of the current document.
#pragma once
#include <sdk/ai_handles.h>

namespace zel::aip {

class DocumentView {
public:
    explicit DocumentView(AIDocumentViewHandle view);

    AIDocumentViewHandle handle() const { return view_; }
    // The view's zoom in document units: the host's zoom divided by the current
    // document's scale factor; 1 when the host cannot say.
    double zoom() const;

private:
    AIDocumentViewHandle view_;
};

}  // namespace zel::aip
