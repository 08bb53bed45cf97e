// The shared-record pattern of the document view handles and their operations, which
// forward to the implementation view.
#include "core/document/DocumentView.h"

#include "aip/PluginGlobals.h"
#include "aip/document/DocumentView.h"
#include "core/detail/Bridge.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/document/detail/__IntDocViewData.h"

namespace zel::core {

// The record owns its implementation view and frees it with itself.
__IntDocViewData::~__IntDocViewData() { delete impl; }

// A host code outside 0 to 4 gives 0, which is no ScreenMode value. An empty handle's screenMode
// answers the same 0.
std::int32_t hostScreenModeToCore(std::int32_t host) {
    switch (host) {
        case 0: return DocumentView::Window;
        case 1: return DocumentView::FullScreenMenus;
        case 2: return DocumentView::FullScreen;
        case 3: return DocumentView::Presentation;
        case 4: return DocumentView::Maximized;
        default: return 0;
    }
}

// FullScreenMenus has no case of its own and shares the default, host 1. So an unknown code such
// as 99 is written as 1 and reads back as FullScreenMenus (20).
std::int32_t coreScreenModeToHost(std::int32_t code) {
    switch (code) {
        case DocumentView::Window: return 0;
        case DocumentView::FullScreen: return 2;
        case DocumentView::Presentation: return 3;
        case DocumentView::Maximized: return 4;
        default: return 1;
    }
}

namespace {

using DocViewRecords = SharedRecord<__IntDocViewData, &PluginGlobals::documentViews, &__IntDocViewData::handle>;

}  // namespace

DocumentView::DocumentView() : data_(DocViewRecords::fresh()) {}

// The key is the view handle, read before adoption, when the implementation is still the caller's.
// A null implementation gives a null key.
DocumentView::DocumentView(zel::aip::DocumentView** impl)
    : data_(DocViewRecords::adopt(impl, impl != nullptr && *impl != nullptr ? (*impl)->viewHandle() : nullptr)) {}

DocumentView::DocumentView(const DocumentView& other)
    : data_(other.data_ != nullptr ? DocViewRecords::share(other.data_) : DocViewRecords::fresh()) {}

// Releases the record whether or not core globals exist. Artboard and Layer skip the release in
// that case.
DocumentView::~DocumentView() { dropRecord(); }

void DocumentView::dropRecord() { DocViewRecords::release(data_); }

DocumentView& DocumentView::operator=(const DocumentView& other) {
    DocViewRecords::assign(data_, other.data_);
    return *this;
}

zel::aip::DocumentView* DocumentView::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

DocumentViewHandle DocumentView::viewHandle() const { return impl() ? impl()->viewHandle() : nullptr; }

bool DocumentView::isEmpty() const { return impl() == nullptr; }

ArtboardRect DocumentView::bounds() const { return impl() ? wrapArtboardRect(impl()->bounds()) : ArtboardRect(); }

ArtboardPoint DocumentView::center() const { return impl() ? wrapArtboardPoint(impl()->center()) : ArtboardPoint(); }

void DocumentView::setCenter(const ArtboardPoint& center) {
    if (impl()) impl()->setCenter(*center.impl());
}

// 0.0 stands for an empty handle, as it does for zoomDirect.
double DocumentView::zoom() const { return impl() ? impl()->zoom() : 0.0; }

void DocumentView::setZoom(double zoom) {
    if (impl()) impl()->setZoom(zoom);
}

double DocumentView::zoomDirect() const { return impl() ? impl()->zoomDirect() : 0.0; }

void DocumentView::setZoomDirect(double zoom) {
    if (impl()) impl()->setZoomDirect(zoom);
}

std::int32_t DocumentView::screenMode() const { return impl() ? hostScreenModeToCore(impl()->screenMode()) : 0; }

void DocumentView::setScreenMode(std::int32_t mode) {
    if (impl()) impl()->setScreenMode(coreScreenModeToHost(mode));
}

// The host's values go into locals first, so the outs are written only when the host succeeds. The
// angle is negated on the way out: a host angle of 0.5 radians reads as -0.5.
bool DocumentView::rotation(ArtboardPoint& point, Angle& angle) const {
    if (!impl()) return false;
    zel::aip::ArtboardPoint hostPoint;
    zel::geo::Angle hostAngle;
    if (!impl()->rotation(hostPoint, hostAngle)) return false;
    point = wrapArtboardPoint(hostPoint);
    angle = -wrapAngle(hostAngle);
    return true;
}

// The getter negates the host's angle, so the setter does too: a rotation written reads back.
void DocumentView::setRotation(const ArtboardPoint& point, const Angle& angle) {
    // For example, 0.5 radians is written as -0.5 to the host and reads back through rotation as
    // 0.5.
    if (impl()) impl()->setRotation(*point.impl(), zel::geo::Angle(-angle.radians(), zel::geo::Angle::Radians));
}

void DocumentView::resetRotation() {
    if (impl()) impl()->resetRotation();
}

// Each conversion forwards the point or rect's implementation. An empty handle answers a
// default-made value instead.
Point DocumentView::artboardPointToViewPoint(const ArtboardPoint& point) const {
    return impl() ? wrapPoint(impl()->artboardPointToViewPoint(*point.impl())) : Point();
}

ArtboardPoint DocumentView::viewPointToArtboardPoint(const Point& point) const {
    return impl() ? wrapArtboardPoint(impl()->viewPointToArtboardPoint(*point.impl())) : ArtboardPoint();
}

Rect DocumentView::artboardRectToViewRect(const ArtboardRect& rect) const {
    return impl() ? wrapRect(impl()->artboardRectToViewRect(*rect.impl())) : Rect();
}

ArtboardRect DocumentView::viewRectToArtboardRect(const Rect& rect) const {
    return impl() ? wrapArtboardRect(impl()->viewRectToArtboardRect(*rect.impl())) : ArtboardRect();
}

// The WithFallback conversions forward to the implementation's fallback variants, with the same
// empty-handle default as the plain ones.
Point DocumentView::artboardPointToViewPointWithFallback(const ArtboardPoint& point) const {
    return impl() ? wrapPoint(impl()->artboardPointToViewPointWithFallback(*point.impl())) : Point();
}

ArtboardPoint DocumentView::viewPointToArtboardPointWithFallback(const Point& point) const {
    return impl() ? wrapArtboardPoint(impl()->viewPointToArtboardPointWithFallback(*point.impl())) : ArtboardPoint();
}

Rect DocumentView::artboardRectToViewRectWithFallback(const ArtboardRect& rect) const {
    return impl() ? wrapRect(impl()->artboardRectToViewRectWithFallback(*rect.impl())) : Rect();
}

ArtboardRect DocumentView::viewRectToArtboardRectWithFallback(const Rect& rect) const {
    return impl() ? wrapArtboardRect(impl()->viewRectToArtboardRectWithFallback(*rect.impl())) : ArtboardRect();
}

}  // namespace zel::core
