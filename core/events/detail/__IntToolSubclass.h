// zel::core::__IntToolSubclass: the framework's own implementation tool. It registers a
// host tool of the plug-in, keeps what a public tool sets on it (title, tooltip, icons,
// points, dialogs, a flag and the tool's own callbacks of the ten tool events) and runs the
// callback of each event the host layer passes it, noting whether the mouse is down. While
// it lives it is in the implementation globals' tool map under its host handle, where the
// tool handlers find it.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "aip/events/BaseTool.h"
#include "aip/geo/ArtboardPoint.h"
#include "core/Callback.h"
#include "core/HostHandles.h"
#include "core/events/detail/ToolEvent.h"

namespace zel::aip { class HitData; }

namespace zel::core {

class ModalDialog;
class Tool;

class __IntToolSubclass : public zel::aip::BaseTool {
public:
    // Registers the host tool; handle() stays null when the host refuses it.
    __IntToolSubclass(const std::string& name, const std::string& title, const std::string& tooltip,
                      std::int32_t number);
    __IntToolSubclass(const __IntToolSubclass&) = delete;
    __IntToolSubclass& operator=(const __IntToolSubclass&) = delete;
    ~__IntToolSubclass() override;

    ToolHandle handle() const { return handle_; }
    std::int32_t number() const { return number_; }
    // The host's option bits of the tool.
    std::int32_t options() const;
    void setOptions(std::int32_t options);

    std::string title;
    std::string tooltip;
    std::int32_t iconKind = 0;
    // Two pairs of icon ids: the second serves icon kind 20.
    std::uint16_t icons[2][2] = {};
    zel::aip::ArtboardPoint location;
    std::vector<zel::aip::ArtboardPoint> trackedPoints;
    std::vector<zel::aip::ArtboardPoint> secondTrackedPoints;
    ModalDialog* dialog = nullptr;        // owned
    ModalDialog* secondDialog = nullptr;  // owned
    bool flag = false;

    Callback*& callback(ToolEvent event) { return callbacks_[static_cast<int>(event)]; }
    Callback* callback(ToolEvent event) const { return callbacks_[static_cast<int>(event)]; }
    void runCallback(ToolEvent event) const;

    // The hit test at a point with host request bits; the tolerance is in view units.
    zel::aip::HitData* hitTestAt(const zel::aip::ArtboardPoint& point, std::int32_t hostRequest,
                                 double tolerance) const;

    void setTrackedPoints(std::vector<zel::aip::ArtboardPoint> points,
                          std::vector<zel::aip::ArtboardPoint> secondPoints) {
        trackedPoints = std::move(points);
        secondTrackedPoints = std::move(secondPoints);
    }
    bool mouseIsDown() const { return mouseIsDown_; }
    bool hasTrackedPoints() const { return !trackedPoints.empty(); }
    bool hasSecondTrackedPoints() const { return !secondTrackedPoints.empty(); }
    bool hasDialog() const { return dialog != nullptr; }
    bool hasSecondDialog() const { return secondDialog != nullptr; }

    // The callbacks of the mouse events see the mouse as the event left it.
    void mouseDown() override {
        mouseIsDown_ = true;
        runCallback(ToolEvent::MouseDown);
    }
    void mouseDrag() override { runCallback(ToolEvent::MouseDrag); }
    void mouseUp() override {
        mouseIsDown_ = false;
        runCallback(ToolEvent::MouseUp);
    }
    void trackCursor() override { runCallback(ToolEvent::TrackCursor); }
    void increaseDiameter() override { runCallback(ToolEvent::IncreaseDiameter); }
    void decreaseDiameter() override { runCallback(ToolEvent::DecreaseDiameter); }
    void editOptions() override { runCallback(ToolEvent::EditOptions); }
    // The intermediate layer runs the deselect callback itself, with the select and
    // reselect ones; a tool deselected with the mouse down never sees its mouse-up.
    void deselect() override { mouseIsDown_ = false; }
    void setSnappedPoint(const zel::aip::ArtboardPoint& point) override { location = point; }

private:
    ToolHandle handle_ = nullptr;
    std::int32_t number_ = 0;
    bool mouseIsDown_ = false;
    Callback* callbacks_[kToolEventCount] = {};
};

// Registers a host tool of the plug-in under a unique name and answers its handle, which
// owns the implementation together with every other handle of it; an empty tool when the
// host refuses or the framework's globals are gone.
Tool addTool(const std::string& name, const std::string& title, const std::string& tooltip);

}  // namespace zel::core
