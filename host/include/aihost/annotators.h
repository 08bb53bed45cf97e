// The host's annotators ("AI Annotator Suite") and the drawing of annotations
// ("AI Annotator Drawer Suite"). Application::drawAnnotations sends every active
// annotator ("AI Annotation", "AI Draw") for the current document's view with a drawer
// that lives for that one message and records what the plug-in set on it. Requests to
// redraw annotations are recorded per view. The host never removes an annotator, so
// annotators are not counted in the ledger.
#pragma once
#include <string>
#include <vector>

#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

#include <aihost/application.h>
#include <aihost/handles.h>

namespace aihost {

struct HostAnnotator {
    SPPluginRef plugin = nullptr;
    std::string name;
    bool active = true;
};

// One call on a drawer: the function's name and its values as the trace shows them
// ("SetColor 65535 0 0", "SetFontSize 12", "SetFontByFontKey font#3").
using DrawerCall = std::string;

class Annotators : public Application::Component {
public:
    static Annotators& of(Application& app) { return app.component<Annotators>(); }

    AIAnnotatorHandle add(SPPluginRef plugin, std::string name);
    HostAnnotator* find(AIAnnotatorHandle annotator) { return table_.find(annotator); }
    // The annotators in the order added.
    std::vector<AIAnnotatorHandle> all() const;

    void invalidate(AIDocumentViewHandle view, const AIRect& rect);
    // The rectangles the plug-ins asked to redraw in a view, in the order asked.
    std::vector<AIRect> invalidations(AIDocumentViewHandle view) const;

    // The drawer of the draw in progress: made for one message, dead afterwards.
    AIAnnotatorDrawer* openDrawer();
    void closeDrawer();
    bool isOpenDrawer(const AIAnnotatorDrawer* drawer) const { return drawer != nullptr && drawer == drawer_; }
    void record(DrawerCall call) { drawerCalls_.push_back(std::move(call)); }
    // Every call on any drawer, in order.
    const std::vector<DrawerCall>& drawerCalls() const { return drawerCalls_; }

private:
    HandleTable<HostAnnotator> table_{"annotator"};
    HandleTable<int> drawers_{"drawer"};
    AIAnnotatorDrawer* drawer_ = nullptr;
    std::vector<std::pair<AIDocumentViewHandle, AIRect>> invalidations_;
    std::vector<DrawerCall> drawerCalls_;
};

}  // namespace aihost
