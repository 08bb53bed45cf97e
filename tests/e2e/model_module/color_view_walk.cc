// Colours and the view: a colour read in every model, a spot colour made and read, and the
// document view's zoom, rotation, centre and conversions read and set.
#include <memory>

#include "aip/Illustrator.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/DocumentView.h"
#include "core/color/ArtColor.h"
#include "core/document/DocumentView.h"
#include "core/geo/Angle.h"
#include "tests/e2e/model_module/walk.h"

namespace modelwalk {

namespace {

// Reads every member of Channels whatever colorType() reports. Only cyan and black are shown for
// CMYK, L for Lab and brightness for HSB, so channels outside the colour's own model show whatever
// the struct holds for them.
std::string channelText(const zel::core::ArtColor& color) {
    const zel::core::ArtColor::Channels channels = color.channels();
    return "type " + number(color.colorType()) + " gray " + number(channels.gray) + " rgb " + number(channels.rgb.red) +
           "," + number(channels.rgb.green) + "," + number(channels.rgb.blue) + " cmyk " + number(channels.cmyk.cyan) +
           "," + number(channels.cmyk.black) + " lab " + number(channels.lab.L) + " brightness " +
           number(channels.hsb.brightness);
}

// Returns null when there is no application, no current document or no current view. Otherwise it
// returns a new core view over the same view handle as the host's current view.
std::unique_ptr<zel::core::DocumentView> currentView() {
    zel::aip::Illustrator* application = zel::aip::Illustrator::instance();
    zel::aip::CurrentDocument* document = application != nullptr ? application->currentDocument() : nullptr;
    const zel::aip::DocumentView* view = document != nullptr ? document->currentView() : nullptr;
    if (view == nullptr) return nullptr;
    auto* impl = new zel::aip::DocumentView(view->viewHandle());
    // The core view is built from the address of the impl pointer, not from the pointer itself.
    return std::make_unique<zel::core::DocumentView>(&impl);
}

}  // namespace

void walkColors() {
    const zel::core::ArtColor gray(0.25);
    // The 0.25 gray is converted into each model in turn, ending back in gray, and each converted
    // colour gets its own note line.
    for (const zel::core::ArtColor& color : {gray, gray.asRGB(), gray.asCMYK(), gray.asLab(), gray.asHSB(), gray.asGray()}) {
        note("colour " + channelText(color));
    }
    zel::core::ArtColor spot = gray.asRGB();
    // Turns an RGB copy of the gray into a spot colour. The note reports whether makeSpot
    // succeeded, then reads back the name, tint and flags, together with the channels the spot
    // colour now reports.
    const bool made = spot.makeSpot("Model Spot", 0.5, 1);
    note("spot made " + number(made) + " name \"" + spot.spotName() + "\" tint " + number(spot.spotTint()) + " flags " +
         number(spot.spotFlags()) + " " + channelText(spot));
    zel::core::ArtColor reserved = gray.asRGB();
    // Prints whether makeSpot accepts the name "Black", and whether the colour still equals the
    // untouched RGB gray afterwards, that is, whether the call left it unchanged.
    Line() << "reserved name made " << reserved.makeSpot("Black", 1, 0) << " still " << (reserved == gray.asRGB());
    zel::core::ArtColor copy = spot;
    // The copy is compared with the spot it came from, and the spot is then converted to RGB and
    // to Lab.
    note("spot copy equal " + number(copy == spot) + " in RGB " + channelText(spot.asRGB()) + " in Lab " +
         channelText(spot.asLab()));
}

void walkView() {
    std::unique_ptr<zel::core::DocumentView> view = currentView();
    if (view == nullptr) return note("no view");
    // The zoom found on entry is kept in zoom so that setZoomDirect can put it back after the test
    // value 2 has been read through zoom() and zoomDirect().
    const double zoom = view->zoom();
    view->setZoom(2);
    note("zoom " + number(zoom) + " set 2 reads " + number(view->zoom()) + " direct " + number(view->zoomDirect()));
    view->setZoomDirect(zoom);
    zel::core::ArtboardPoint point;
    zel::core::Angle angle;
    // Rotates the view by 30 degrees about (10, 10), then reads the rotation back. The angle is
    // compared within 1e-6 degrees rather than exactly.
    view->setRotation(zel::core::ArtboardPoint(10, 10), zel::core::Angle(30, zel::core::Angle::Degrees));
    const bool rotated = view->rotation(point, angle);
    note("rotation read " + number(rotated) + " at " + number(point.x) + "," + number(point.y) + " equal " +
         number(angle.equalWithin(zel::core::Angle(30, zel::core::Angle::Degrees),
                                  zel::core::Angle(1e-6, zel::core::Angle::Degrees))));
    // The rotation is removed before the centre and the conversions, so they run on an unrotated
    // view.
    view->resetRotation();
    view->setCenter(zel::core::ArtboardPoint(306, 396));
    const zel::core::ArtboardPoint center = view->center();
    // Full screen is set only to read screenMode() back; Window is then set again.
    view->setScreenMode(zel::core::DocumentView::FullScreen);
    note("centre " + number(center.x) + "," + number(center.y) + " screen mode " + number(view->screenMode()));
    view->setScreenMode(zel::core::DocumentView::Window);
    // The bounds result is discarded, as are the results of the rect conversions below; those
    // calls only have to return.
    view->bounds();
    // Round trip: the artboard origin goes to view coordinates and back, so back should come out
    // near (0, 0).
    const zel::core::Point onScreen = view->artboardPointToViewPoint(zel::core::ArtboardPoint(0, 0));
    const zel::core::ArtboardPoint back = view->viewPointToArtboardPoint(onScreen);
    // The fallback conversion of the same point is compared exactly with the plain conversion.
    const zel::core::Point fallback = view->artboardPointToViewPointWithFallback(zel::core::ArtboardPoint(0, 0));
    view->viewPointToArtboardPointWithFallback(fallback);
    // Both rect round trips start from a default ArtboardRect.
    view->viewRectToArtboardRect(view->artboardRectToViewRect(zel::core::ArtboardRect()));
    view->viewRectToArtboardRectWithFallback(view->artboardRectToViewRectWithFallback(zel::core::ArtboardRect()));
    note("view round trip " + number(back.x) + "," + number(back.y) + " fallback agrees " + number(fallback == onScreen));
}

}  // namespace modelwalk
