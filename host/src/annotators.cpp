// The annotator store, the drawers of annotation draws and Application::drawAnnotations.
#include <aihost/annotators.h>

#include <sdk/ai_annotator.h>

#include <aihost/documents.h>

namespace aihost {

// A new annotator starts active, so it receives draw and invalidation messages at once.
AIAnnotatorHandle Annotators::add(SPPluginRef plugin, std::string name) {
    return table_.add<AIAnnotatorHandle>(HostAnnotator{plugin, std::move(name), true});
}

std::vector<AIAnnotatorHandle> Annotators::all() const {
    std::vector<AIAnnotatorHandle> handles;
    // The handles are listed in the order of the table's live entries.
    for (const auto& [id, annotator] : table_.live()) handles.push_back(table_.handleOf<AIAnnotatorHandle>(id));
    return handles;
}

// Invalidations are only recorded here; invalidations() returns those for one view, in the order
// they were recorded.
void Annotators::invalidate(AIDocumentViewHandle view, const AIRect& rect) { invalidations_.emplace_back(view, rect); }

std::vector<AIRect> Annotators::invalidations(AIDocumentViewHandle view) const {
    std::vector<AIRect> rects;
    for (const auto& [v, rect] : invalidations_)
        if (v == view) rects.push_back(rect);
    return rects;
}

// Only one drawer exists at a time: opening a new one removes the previous one. A drawer handed to
// a plug-in is therefore valid only during its own draw message.
AIAnnotatorDrawer* Annotators::openDrawer() {
    closeDrawer();
    drawer_ = drawers_.add<AIAnnotatorDrawer*>(0);
    return drawer_;
}

void Annotators::closeDrawer() {
    if (drawer_ != nullptr) drawers_.remove(drawer_);
    drawer_ = nullptr;
}

SPErr Application::drawAnnotations() {
    trace("draw annotations");
    return sendAnnotations(true);
}

SPErr Application::invalidateAnnotations() {
    trace("invalidate annotations");
    return sendAnnotations(false);
}

// A draw opens a drawer for each annotator; an invalidation hands none.
SPErr Application::sendAnnotations(bool draw) {
    Documents& documents = Documents::of(*this);
    HostDocument* document = documents.find(documents.current());
    if (document == nullptr) return kNoErr;
    Annotators& annotators = Annotators::of(*this);
    AIRealRect whole{0, 0, static_cast<AIReal>(document->viewState.width),
                     static_cast<AIReal>(document->viewState.height)};
    SPErr first = kNoErr;
    for (AIAnnotatorHandle handle : annotators.all()) {
        const HostAnnotator* annotator = annotators.find(handle);
        if (annotator == nullptr || !annotator->active || !reachable(annotator->plugin)) continue;
        AIAnnotatorMessage message{};
        message.annotator = handle;
        message.view = document->view;
        message.draw = draw ? 1 : 0;
        message.drawer = draw ? annotators.openDrawer() : nullptr;
        message.updateRects = &whole;
        message.updateRectCount = 1;
        const SPErr result =
            deliver(annotator->plugin, kCallerAIAnnotation, draw ? kSelectorAIDrawAnnotation : kSelectorAIInvalAnnotation,
                    &message, handles::label(handle) + (draw ? " " + handles::label(message.drawer) : std::string()));
        // The drawer closes as soon as the delivery returns, before the next annotator's drawer is
        // opened.
        if (draw) annotators.closeDrawer();
        if (first == kNoErr) first = result;
    }
    return first;
}

}  // namespace aihost
