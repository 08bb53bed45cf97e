// zel::core::Tool: a tool of the host's tool palette that the plug-in registered. Handles
// of one host tool share a record kept in the core registry under the host tool handle;
// the last handle deletes the implementation. Without an implementation, queries answer
// the empty value and setters do nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/HostHandles.h"

namespace zel::core {

class ArtboardPoint;
class HitData;
class ModalDialog;
class __IntToolSubclass;
struct __IntToolData;

// A getter and a setter of one of the tool's own event callbacks; the tool keeps a clone.
#define ZEL_TOOL_CALLBACK(getter, setter) \
    virtual Callback* getter() const;     \
    virtual void setter(const Callback& callback);

class Tool {
public:
    Tool();  // an empty tool
    // The tool registered under the host handle; an empty tool of its own for an unknown one.
    explicit Tool(ToolHandle handle);
    Tool(const Tool& other);
    virtual ~Tool();

    // Empties every handle of the tool; the record leaves the registry.
    virtual void destroy();
    virtual Tool& operator=(const Tool& other);
    virtual bool operator==(const Tool& other) const;
    virtual bool operator!=(const Tool& other) const { return !(*this == other); }
    virtual ToolHandle aiToolHandle() const;
    // The tool's place among the plug-in's tools, from 0; -2 without an implementation.
    virtual std::int32_t number() const;
    virtual bool isEmpty() const;
    // Whether the host's selected tool is this one; and selecting it.
    virtual bool selected() const;
    virtual void select();
    // The host's option bits of the tool, the low 9 only.
    virtual std::uint32_t options() const;
    virtual void setOptions(std::uint32_t options);
    virtual std::string title() const;
    virtual void setTitle(const std::string& title);
    virtual std::string tooltip() const;
    virtual void setTooltip(const std::string& tooltip);
    // Kind 20 reads and writes the second pair of icon ids; any other kind the first.
    virtual std::int32_t iconKind() const;
    virtual std::uint16_t iconId() const;
    virtual void setIconId(std::uint16_t id);
    virtual std::uint16_t secondIconId() const;
    virtual void setSecondIconId(std::uint16_t id);
    // Where the tool's last event was, after the host's snapping.
    virtual ArtboardPoint location() const;
    virtual void setLocation(const ArtboardPoint& point);
    virtual std::vector<ArtboardPoint> trackedPoints() const;
    virtual std::vector<ArtboardPoint> secondTrackedPoints() const;
    // Hit tests with the framework's request flags and a tolerance in view units; a new hit
    // data the caller owns, or null without an implementation or a point of that index.
    virtual HitData* hitTestTrackedPoint(std::uint32_t index, std::int32_t request, double tolerance) const;
    virtual HitData* hitTestSecondTrackedPoint(std::uint32_t index, std::int32_t request, double tolerance) const;
    virtual HitData* hitTest(std::int32_t request, double tolerance) const;

    ZEL_TOOL_CALLBACK(selectCallback, setSelectCallback)
    ZEL_TOOL_CALLBACK(reselectCallback, setReselectCallback)
    ZEL_TOOL_CALLBACK(deselectCallback, setDeselectCallback)
    ZEL_TOOL_CALLBACK(trackCursorCallback, setTrackCursorCallback)
    ZEL_TOOL_CALLBACK(mouseDownCallback, setMouseDownCallback)
    ZEL_TOOL_CALLBACK(mouseDragCallback, setMouseDragCallback)
    ZEL_TOOL_CALLBACK(mouseUpCallback, setMouseUpCallback)
    ZEL_TOOL_CALLBACK(decreaseDiameterCallback, setDecreaseDiameterCallback)
    ZEL_TOOL_CALLBACK(increaseDiameterCallback, setIncreaseDiameterCallback)
    ZEL_TOOL_CALLBACK(editOptionsCallback, setEditOptionsCallback)

    // Replaces both lists of tracked points.
    virtual void setTrackedPoints(const std::vector<ArtboardPoint>& points,
                                  const std::vector<ArtboardPoint>& secondPoints);
    // Whether the mouse is down on the tool: from the host's mouse-down event to its
    // mouse-up or the tool's deselection.
    virtual bool mouseIsDown() const;
    virtual bool hasTrackedPoints() const;
    virtual bool hasSecondTrackedPoints() const;
    virtual bool hasDialog() const;
    virtual bool hasSecondDialog() const;

    // The tool's two dialogs (the tool keeps its own handles of them).
    virtual ModalDialog* dialog() const;
    virtual void setDialog(const ModalDialog& dialog);
    virtual ModalDialog* secondDialog() const;
    virtual void setSecondDialog(const ModalDialog& dialog);
    virtual bool flag() const;
    virtual void setFlag(bool flag);

    __IntToolSubclass* impl() const;

private:
    __IntToolData* data_;
};

#undef ZEL_TOOL_CALLBACK

}  // namespace zel::core
