// The host layer's tool handlers and the snapping of tool events.
#include <sdk/ai_cursor_snap.h>
#include <sdk/ai_document_view.h>

#include "aip/geo/ArtboardPoint.h"
#include "aip/BasePlugin.h"
#include "aip/events/BaseTool.h"
#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "aip/SuitePointers.h"
#include "aip/document/CurrentDocument.h"
#include "aip/events/EventRegistry.h"

namespace zel::aip {

// "AF" needs both smart snap and af, "G" needs only g, and "L", "PM" and " v i o" need smart snap.
// For example, smart snap on with every switch on gives "AFGLPM v i o"; smart snap off with only g
// on gives "G".
std::string cursorSnapControl(bool smartSnap, bool af, bool l, bool pm, bool g) {
    std::string control;
    if (smartSnap && af) control += "AF";
    if (g) control += "G";
    if (smartSnap) {
        if (l) control += "L";
        if (pm) control += "PM";
        control += " v i o";
    }
    return control;
}

void BasePlugin::toolSelect() {
    if (PluginGlobals::existing() == nullptr) return;
    // Cleared first, so a selection whose tool the globals do not hold leaves no current tool.
    currentTool_ = nullptr;
    EventRegistry* registry = eventRegistry();
    if (registry == nullptr) return;
    BaseTool* tool = nullptr;
    // Looked up by the host's tool handle from the last tool message in the globals' tool map.
    if (PluginGlobals::existing()->tools.find(registry->toolData().tool, tool)) currentTool_ = tool;
}

void BasePlugin::toolDeselect() {
    if (currentTool_ != nullptr) currentTool_->deselect();
    // Cleared even when there was no current tool.
    currentTool_ = nullptr;
}

void BasePlugin::toolMouseDown() {
    if (currentTool_ == nullptr) return;
    snapCursor();
    currentTool_->mouseDown();
}

void BasePlugin::toolMouseDrag() {
    if (currentTool_ == nullptr) return;
    // Every drag step after the first takes back the previous step's changes before the tool draws
    // again.
    if (dragCount_ > 0) undoChanges();
    snapCursor();
    currentTool_->mouseDrag();
    ++dragCount_;
}

void BasePlugin::toolMouseUp() {
    if (currentTool_ == nullptr) return;
    // Mouse-up always takes back the last step, even when no drag step came before it.
    undoChanges();
    snapCursor();
    currentTool_->mouseUp();
    // Reset so that the next gesture's first drag step undoes nothing.
    dragCount_ = 0;
}

void BasePlugin::toolTrackCursor() {
    if (currentTool_ == nullptr) return;
    snapCursor();
    currentTool_->trackCursor();
}

void BasePlugin::toolIncreaseDiameter() {
    if (currentTool_ != nullptr) currentTool_->increaseDiameter();
}

void BasePlugin::toolDecreaseDiameter() {
    if (currentTool_ != nullptr) currentTool_->decreaseDiameter();
}

void BasePlugin::toolEditOptions() {
    if (currentTool_ != nullptr) currentTool_->editOptions();
}

void BasePlugin::snapCursor() {
    EventRegistry* registry = eventRegistry();
    // Without any of these, the tool is not given a new snapped point.
    if (currentTool_ == nullptr || registry == nullptr || sAIDocumentView == nullptr || sAICursorSnap == nullptr) {
        return;
    }
    AIDocumentViewHandle view = nullptr;
    // Only the first document view is used for snapping.
    if (sAIDocumentView->GetNthDocumentView(0, &view) != kNoErr || view == nullptr) return;

    double scale = 1.0;
    Illustrator* application = Illustrator::instance();
    CurrentDocument* document = application != nullptr ? application->currentDocument() : nullptr;
    // The scale stays 1 when there is no application object or no current document.
    if (document != nullptr) scale = document->documentScale();

    const bool smartSnap = sAICursorSnap->SmartSnapActive(view) != 0;
    const std::string control = cursorSnapControl(smartSnap, snapSwitchAF, snapSwitchL, snapSwitchPM, snapSwitchG);
    const AIToolMessage& toolData = registry->toolData();
    AIRealPoint snapped{0, 0};
    // Whatever the host answers, the tool gets the point it left.
    sAICursorSnap->SnapPoint(view, toolData.cursor, toolData.event, control.c_str(), &snapped);
    // The host's point is multiplied by the document scale: with scale 2, a snapped (10, 5)
    // becomes (20, 10).
    snapped.h *= scale;
    snapped.v *= scale;
    currentTool_->setSnappedPoint(ArtboardPoint(snapped));
}

}  // namespace zel::aip
