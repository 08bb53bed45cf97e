// zel::aip::DocumentView: one of the host's views of the current document, over
// "AI Document View Suite". Artboard values are document lengths with y down: the host's
// artwork coordinates with y negated and multiplied by the document scale (1 without a
// current document). View values are the window's pixels, whole numbers where they went
// through the host's integer points. The object leaves the host view alone when it goes.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"
#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "core/geo/math/Angle.h"

namespace zel::aip {

class DocumentView {
public:
    explicit DocumentView(AIDocumentViewHandle view);
    virtual ~DocumentView() = default;
    DocumentView(const DocumentView&) = delete;
    DocumentView& operator=(const DocumentView&) = delete;

    virtual AIDocumentViewHandle viewHandle() const { return view_; }
    virtual ArtboardRect bounds() const;
    virtual ArtboardPoint center() const;
    virtual void setCenter(const ArtboardPoint& center);
    // The host's zoom in document units, and its inverse.
    virtual double zoom() const;
    virtual void setZoom(double zoom);
    // Host codes 0 to 4.
    virtual std::int32_t screenMode() const;
    virtual void setScreenMode(std::int32_t mode);
    // The rotation point (host form with y negated, not scaled) and the host's angle. When
    // the host cannot say: the top-left corner of the bounds and no angle. Always true.
    virtual bool rotation(ArtboardPoint& point, zel::geo::Angle& angle) const;
    virtual void setRotation(const ArtboardPoint& point, const zel::geo::Angle& angle);
    virtual void resetRotation();

    virtual Point artboardPointToViewPoint(const ArtboardPoint& point) const;
    virtual ArtboardPoint viewPointToArtboardPoint(const Point& point) const;
    virtual Rect artboardRectToViewRect(const ArtboardRect& rect) const;
    virtual ArtboardRect viewRectToArtboardRect(const Rect& rect) const;
    // The host's second conversion form, and the first form when it fails.
    virtual Point artboardPointToViewPointWithFallback(const ArtboardPoint& point) const;
    virtual ArtboardPoint viewPointToArtboardPointWithFallback(const Point& point) const;
    virtual Rect artboardRectToViewRectWithFallback(const ArtboardRect& rect) const;
    virtual ArtboardRect viewRectToArtboardRectWithFallback(const Rect& rect) const;

    // The zoom of the host's 4th and 7th functions, in document units.
    double zoomDirect() const;
    void setZoomDirect(double zoom);

private:
    AIDocumentViewHandle view_;
};

}  // namespace zel::aip
