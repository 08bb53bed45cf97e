// Bounds, area, length and transformations of the implementation art. Lengths are in
// document units: host values are multiplied by the document scale on the way in and
// translations divided by it on the way out.
#include <cmath>

#include "aip/art/Art.h"
#include "aip/art/PathArt.h"
#include "aip/art/ArtSuites.h"
#include "aip/art/Symbol.h"
#include "aip/document/CurrentDocument.h"
#include "core/geo/math/Angle.h"

namespace zel::aip {

namespace {

// transform() always passes kTransformObjects and adds kTransformChildren only when children is
// asked for.
constexpr std::int32_t kTransformObjects = 1;
constexpr std::int32_t kTransformChildren = 64;

// Only the translation is divided by the scale, since the rotation and scale parts carry no unit.
// Example: with scale 2, a shift of 10 document units becomes 5 host units.
AIRealMatrix hostMatrix(const TransformMatrix& matrix, double scale) {
    AIRealMatrix m = matrix.asAIRealMatrix();
    m.tx /= scale;
    m.ty /= scale;
    return m;
}

}  // namespace

// Returns an empty rect for invalid art, a missing suite or any host error. Host bounds are
// multiplied by the scale, so with scale 2 a host left edge of 5 comes back as 10. A null matrix
// goes to the host as null, not as an identity matrix.
ArtboardRect Art::transformBounds(const TransformMatrix* matrix, std::int32_t hostFlags) const {
    if (!valid_ || sAIArt == nullptr) return {};
    const double scale = documentScaleOrOne();
    AIRealMatrix m{};
    if (matrix != nullptr) m = hostMatrix(*matrix, scale);
    AIRealRect r{};
    if (sAIArt->GetArtTransformBounds(handle_, matrix != nullptr ? &m : nullptr, hostFlags, &r) != kNoErr) return {};
    return ArtboardRect(AIRealRect{r.left * scale, r.top * scale, r.right * scale, r.bottom * scale});
}

ArtboardRect Art::boundsWithOptions(std::int32_t hostFlags) const { return transformBounds(nullptr, hostFlags); }
// bounds passes both flags and extendedBounds only kNoStrokeBounds. left, top, width and height
// each call bounds() and so ask the host again every time.
ArtboardRect Art::bounds() const { return boundsWithOptions(kNoHiddenBounds | kNoStrokeBounds); }
ArtboardRect Art::extendedBounds() const { return boundsWithOptions(kNoStrokeBounds); }
double Art::left() const { return bounds().origin.x; }
double Art::top() const { return bounds().origin.y; }
double Art::width() const { return bounds().size.width; }
double Art::height() const { return bounds().size.height; }

void Art::updateBounds() {
    if (valid_ && sAIArt != nullptr) sAIArt->SetArtBounds(handle_);
}

namespace {

// Walks the direct children through firstChild and nextSibling, and each step frees the previous
// child object. The measure recurses through the member pointer, so nested groups add up at every
// depth.
double sumOverChildren(const Art& art, double (Art::*measure)() const) {
    double sum = 0.0;
    for (std::unique_ptr<Art> child = art.firstChild(); child != nullptr; child = child->nextSibling()) {
        sum += ((*child).*measure)();
    }
    return sum;
}

// Null when the plugin-group suite is missing, the call fails or the plugin art has no result art.
std::unique_ptr<Art> resultArt(AIArtHandle pluginGroup) {
    AIArtHandle result = nullptr;
    if (sAIPluginGroup == nullptr || sAIPluginGroup->GetPluginArtResultArt(pluginGroup, &result) != kNoErr ||
        result == nullptr) {
        return nullptr;
    }
    return std::make_unique<Art>(result);
}

}  // namespace

// A symbol instance is its definition art scaled to the instance's box: the definition's
// measure times the ratio of the two box areas (its square root for lengths). A
// definition without area gives 0, never a division by zero.
namespace {

struct SymbolScale {
    std::unique_ptr<Art> definition;
    double areaRatio = 0.0;
};

// Example: definition bounds of 10 by 10 (area 100) and instance bounds of 40 by 10 (area 400)
// give a ratio of 4. Areas then scale by 4 and lengths by 2, even though the box was stretched
// along one axis only.
SymbolScale symbolScale(const Art& instance) {
    SymbolScale out;
    std::unique_ptr<Symbol> symbol = instance.symbol();
    out.definition = symbol != nullptr ? symbol->art() : nullptr;
    if (out.definition == nullptr) return out;
    const double definitionArea = std::fabs(out.definition->bounds().area());
    // A non-finite area is dropped too, and clearing the definition makes both callers return 0.
    if (definitionArea == 0.0 || !std::isfinite(definitionArea)) {
        out.definition.reset();
        return out;
    }
    out.areaRatio = std::fabs(instance.bounds().area()) / definitionArea;
    return out;
}

}  // namespace

// Children's signed areas are summed before any absolute value is taken, so two paths of opposite
// sign in one group can cancel; area() takes the absolute value of that total. Placed art counts
// the area of its bounds, and plugin art the area of its result art.
double Art::signedArea() const {
    if (!valid_) return 0.0;
    switch (type()) {
        case kGroupArt:
        case kCompoundPathArt:
        case kMeshArt:
            return sumOverChildren(*this, &Art::signedArea);
        case kPathArt:
            return pathArt()->area();
        case kPlacedArt:
            return bounds().area();
        case kSymbolArt: {
            const SymbolScale scale = symbolScale(*this);
            return scale.definition != nullptr ? scale.definition->signedArea() * scale.areaRatio : 0.0;
        }
        case kPluginArt: {
            std::unique_ptr<Art> result = resultArt(handle_);
            return result != nullptr ? result->signedArea() : 0.0;
        }
        default:
            return 0.0;
    }
}

double Art::area() const { return std::fabs(signedArea()); }

// Uses the same dispatch as signedArea, except that placed art measures the perimeter of its
// bounds.
double Art::length() const {
    if (!valid_) return 0.0;
    switch (type()) {
        case kGroupArt:
        case kCompoundPathArt:
        case kMeshArt:
            return sumOverChildren(*this, &Art::length);
        case kPathArt:
            return pathArt()->length();
        case kPlacedArt:
            return bounds().perimeter();
        case kSymbolArt: {
            const SymbolScale scale = symbolScale(*this);
            return scale.definition != nullptr ? scale.definition->length() * std::sqrt(scale.areaRatio) : 0.0;
        }
        case kPluginArt: {
            std::unique_ptr<Art> result = resultArt(handle_);
            return result != nullptr ? result->length() : 0.0;
        }
        default:
            return 0.0;
    }
}

void Art::transform(const TransformMatrix& matrix, bool children) {
    if (!valid_ || sAITransformArt == nullptr) return;
    const AIRealMatrix m = hostMatrix(matrix, documentScaleOrOne());
    sAITransformArt->TransformArt(handle_, &m, 1.0, children ? kTransformObjects | kTransformChildren : kTransformObjects);
}

void Art::offset(double dx, double dy, bool children) {
    // A zero offset returns before a matrix is built, so the host is never called.
    if (!valid_ || (dx == 0.0 && dy == 0.0)) return;
    TransformMatrix m;
    m.setTranslation(dx, dy);
    transform(m, children);
}

// The two translations add up to target minus source. Example: source (10, 20) and target (30, 5)
// give a shift of (20, -15).
void Art::moveTo(const ArtboardPoint& target, const ArtboardPoint& source, bool children) {
    if (!valid_ || target == source) return;
    TransformMatrix m;
    m.translate(-source.x, -source.y);
    m.translate(target.x, target.y);
    transform(m, children);
}

void Art::moveRefPointTo(const ArtboardPoint& target, std::int32_t refPoint, bool children) {
    if (valid_) moveTo(target, bounds().referencePoint(refPoint), children);
}

void Art::rotateAbout(const zel::geo::Angle& angle, const ArtboardPoint& point, bool children) {
    // A zero angle makes no host call. The matrix is built as a shift by minus the point, then the
    // rotation, then the shift back.
    if (!valid_ || angle.radians() == 0.0) return;
    TransformMatrix m;
    m.translate(-point.x, -point.y);
    m.rotate(angle);
    m.translate(point.x, point.y);
    transform(m, children);
}

void Art::rotateAboutRefPoint(const zel::geo::Angle& angle, std::int32_t refPoint, bool children) {
    // The reference point comes from bounds() before any change, so it is taken from the art's
    // current extent without stroke.
    if (valid_ && angle.radians() != 0.0) rotateAbout(angle, bounds().referencePoint(refPoint), children);
}

// rotate and scale both use reference point 5 of the bounds.
void Art::rotate(const zel::geo::Angle& angle, bool children) { rotateAboutRefPoint(angle, 5, children); }

void Art::scaleAbout(double sx, double sy, const ArtboardPoint& point, bool children) {
    // Only a factor of exactly 1 on both axes returns early; any other factor, 0 included, goes on
    // to the host.
    if (!valid_ || (sx == 1.0 && sy == 1.0)) return;
    TransformMatrix m;
    m.translate(-point.x, -point.y);
    m.scale(sx, sy);
    m.translate(point.x, point.y);
    transform(m, children);
}

void Art::scaleAboutRefPoint(double sx, double sy, std::int32_t refPoint, bool children) {
    if (valid_ && (sx != 1.0 || sy != 1.0)) scaleAbout(sx, sy, bounds().referencePoint(refPoint), children);
}

void Art::scale(double sx, double sy, bool children) { scaleAboutRefPoint(sx, sy, 5, children); }
void Art::scaleUniformAbout(double f, const ArtboardPoint& p, bool children) { scaleAbout(f, f, p, children); }
void Art::scaleUniformAboutRefPoint(double f, std::int32_t refPoint, bool children) {
    scaleAboutRefPoint(f, f, refPoint, children);
}
void Art::scaleUniform(double f, bool children) { scale(f, f, children); }

}  // namespace zel::aip
