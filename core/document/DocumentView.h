// zel::core::DocumentView: the client's handle of one host view of the current document.
// Every handle of one host view shares one private record, which owns the implementation
// view. Without an implementation, queries answer zeros and empty values and setters do
// nothing.
#pragma once
#include <cstdint>

#include "core/geo/Angle.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"

struct _t_AIDocumentViewOpaque;

namespace zel::aip { class DocumentView; }

namespace zel::core {

struct __IntDocViewData;

using DocumentViewHandle = ::_t_AIDocumentViewOpaque*;

class DocumentView {
public:
    // Screen modes.
    enum ScreenMode : std::int32_t { Window = 10, FullScreenMenus = 20, FullScreen = 30, Presentation = 40, Maximized = 50 };

    DocumentView();                                        // empty, never registered
    explicit DocumentView(zel::aip::DocumentView** impl);  // DocumentViewFromImpl
    DocumentView(const DocumentView& other);               // shares the other's record

    virtual ~DocumentView();
    virtual DocumentView& operator=(const DocumentView& other);
    virtual DocumentViewHandle viewHandle() const;
    virtual bool isEmpty() const;
    virtual ArtboardRect bounds() const;
    virtual ArtboardPoint center() const;
    virtual void setCenter(const ArtboardPoint& center);
    virtual double zoom() const;
    virtual void setZoom(double zoom);
    // The host's other zoom reading, which keeps the top-left corner when set.
    virtual double zoomDirect() const;
    virtual void setZoomDirect(double zoom);
    virtual std::int32_t screenMode() const;
    virtual void setScreenMode(std::int32_t mode);
    // The rotation point and the view's angle, clockwise as a client sees y down: the
    // host's angle negated. False, with the outs untouched, without an implementation.
    virtual bool rotation(ArtboardPoint& point, Angle& angle) const;
    // The inverse of rotation: what is set reads back.
    virtual void setRotation(const ArtboardPoint& point, const Angle& angle);
    virtual void resetRotation();
    virtual Point artboardPointToViewPoint(const ArtboardPoint& point) const;
    virtual ArtboardPoint viewPointToArtboardPoint(const Point& point) const;
    virtual Rect artboardRectToViewRect(const ArtboardRect& rect) const;
    virtual ArtboardRect viewRectToArtboardRect(const Rect& rect) const;
    virtual Point artboardPointToViewPointWithFallback(const ArtboardPoint& point) const;
    virtual ArtboardPoint viewPointToArtboardPointWithFallback(const Point& point) const;
    virtual Rect artboardRectToViewRectWithFallback(const ArtboardRect& rect) const;
    virtual ArtboardRect viewRectToArtboardRectWithFallback(const Rect& rect) const;

private:
    zel::aip::DocumentView* impl() const;
    void dropRecord();
    __IntDocViewData* data_;
};

// Screen modes between the framework's codes and the host's 0 to 4: a host code outside
// them reads 0; any framework code but 10, 30, 40 and 50 is written as host 1.
std::int32_t hostScreenModeToCore(std::int32_t host);
std::int32_t coreScreenModeToHost(std::int32_t code);

}  // namespace zel::core
