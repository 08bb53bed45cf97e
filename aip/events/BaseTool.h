// The implementation tool: what the host layer passes a selected tool's events to. Tools
// are kept in the implementation globals' tool map under their host handle (the
// framework's own tools enter it when they register); the handlers work without one.
#pragma once

namespace zel::aip {

class ArtboardPoint;

class BaseTool {
public:
    virtual ~BaseTool() = default;

    virtual void mouseDown() = 0;
    virtual void mouseDrag() = 0;
    virtual void mouseUp() = 0;
    virtual void trackCursor() = 0;
    virtual void increaseDiameter() = 0;
    virtual void decreaseDiameter() = 0;
    virtual void editOptions() = 0;
    virtual void deselect() = 0;
    // The cursor point of the event about to arrive, after the host's snapping.
    virtual void setSnappedPoint(const ArtboardPoint& point) = 0;
};

}  // namespace zel::aip
