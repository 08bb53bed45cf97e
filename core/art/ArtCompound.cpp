// The art handle's compound operations (children, searches, transformations) and the
// results that other document classes give (UIDs, dictionaries, symbols, styles), which
// answer empty until those classes exist.
#include <sdk/ai_transform_art.h>

#include "aip/EnumConverters.h"
#include "aip/art/Art.h"
#include "aip/art/ArtStyle.h"
#include "aip/art/ArtSuites.h"
#include "aip/art/Symbol.h"
#include "aip/art/UID.h"
#include "aip/dictionary/IllustratorDictionary.h"
#include "aip/document/CurrentDocument.h"
#include "core/art/Art.h"
#include "core/art/ArtIterator.h"
#include "core/art/ArtStyle.h"
#include "core/art/Symbol.h"
#include "core/art/UID.h"
#include "core/art/detail/ArtCodes.h"
#include "core/dictionary/Dictionary.h"
#include "core/detail/Bridge.h"
#include "core/geo/math/Angle.h"

namespace zel::core {

// Disposes every child of a group or compound path. It returns false for any other type, and true
// when there are no children.
bool Art::disposeChildren() {
    const std::int32_t type = artType();
    if (type != kGroup && type != kCompoundPath) return false;
    std::unique_ptr<Art> first = firstChild();
    if (first == nullptr) return true;
    // The iterator fetched the next sibling before the current art goes.
    for (std::unique_ptr<ArtIterator> it = first->iterator(); !it->atEnd(); it->next()) {
        if (std::unique_ptr<Art> child = it->art()) child->dispose();
    }
    return true;
}

// Builds one match record for each host type of each spec. The record's value field is the mask
// itself for kAttributesSet and 0 otherwise.
std::vector<std::shared_ptr<Art>> Art::matchingArt(const std::vector<ArtSearchSpec>& specs) const {
    std::vector<std::shared_ptr<Art>> found;
    if (!impl()) return found;
    std::vector<zel::aip::ArtMatchSpec> records;
    for (const ArtSearchSpec& spec : specs) {
        const std::int32_t mask = zel::aip::coreArtSearchAttrsToHost(spec.attributes);
        for (std::int32_t hostType : zel::aip::coreArtTypeMaskToHostTypes(spec.typeMask)) {
            records.push_back({static_cast<std::int16_t>(hostType), mask,
                               spec.mode == ArtSearchSpec::kAttributesSet ? mask : 0});
        }
    }
    // When no spec yields a host type, the result is empty and the host is never searched.
    if (records.empty()) return found;
    for (std::unique_ptr<zel::aip::Art>& art : impl()->matchingArtInside(records)) {
        zel::aip::Art* raw = art.release();
        found.push_back(std::make_shared<Art>(&raw));
    }
    return found;
}

namespace {

// Ref point 0 counts as unknown, which makes the ref-point methods skip the art.
bool known(std::int32_t refPoint) { return refPoint != 0; }

std::int32_t normalized(std::int32_t refPoint) { return zel::aip::normalizeRectPointType(refPoint); }

}  // namespace

void Art::rotateAbout(const Angle& angle, const ArtboardPoint& point, bool children) {
    if (impl()) impl()->rotateAbout(*angle.impl(), *point.impl(), children);
}
void Art::rotateAboutRefPoint(const Angle& angle, std::int32_t refPoint, bool children) {
    if (impl() && known(refPoint)) impl()->rotateAboutRefPoint(*angle.impl(), normalized(refPoint), children);
}
void Art::rotate(const Angle& angle, bool children) {
    if (impl()) impl()->rotate(*angle.impl(), children);
}
void Art::scaleAbout(double sx, double sy, const ArtboardPoint& point, bool children) {
    if (impl()) impl()->scaleAbout(sx, sy, *point.impl(), children);
}
void Art::scaleAboutRefPoint(double sx, double sy, std::int32_t refPoint, bool children) {
    if (impl() && known(refPoint)) impl()->scaleAboutRefPoint(sx, sy, normalized(refPoint), children);
}
void Art::scale(double sx, double sy, bool children) {
    if (impl()) impl()->scale(sx, sy, children);
}
void Art::scaleUniformAbout(double f, const ArtboardPoint& point, bool children) {
    if (impl()) impl()->scaleUniformAbout(f, *point.impl(), children);
}
void Art::scaleUniformAboutRefPoint(double f, std::int32_t refPoint, bool children) {
    if (impl() && known(refPoint)) impl()->scaleUniformAboutRefPoint(f, normalized(refPoint), children);
}
void Art::scaleUniform(double f, bool children) {
    if (impl()) impl()->scaleUniform(f, children);
}
void Art::offset(double dx, double dy, bool children) {
    if (impl()) impl()->offset(dx, dy, children);
}
void Art::moveTo(const ArtboardPoint& target, const ArtboardPoint& source, bool children) {
    if (impl()) impl()->moveTo(*target.impl(), *source.impl(), children);
}
void Art::moveRefPointTo(const ArtboardPoint& target, std::int32_t refPoint, bool children) {
    if (impl() && known(refPoint)) impl()->moveRefPointTo(*target.impl(), normalized(refPoint), children);
}
void Art::transform(const TransformMatrix& matrix, bool children) {
    // A matrix without an implementation leaves the art unchanged.
    if (impl() && matrix.impl() != nullptr) impl()->transform(*matrix.impl(), children);
}

void Art::transformWithOptions(const TransformMatrix& matrix, std::int32_t flags) {
    if (!impl() || matrix.impl() == nullptr || sAITransformArt == nullptr) return;
    // Only the translation is rescaled. For example, with a document scale of 2, tx 100 becomes
    // 50. The line scale passed is 1.0.
    const double scale = zel::aip::documentScaleOrOne();
    AIRealMatrix m = matrix.impl()->asAIRealMatrix();
    m.tx /= scale;
    m.ty /= scale;
    sAITransformArt->TransformArt(impl()->artHandle(), &m, 1.0, coreTransformFlagsToHost(flags));
}

void Art::scaleStrokes(double factor, bool children) {
    if (!impl() || sAITransformArt == nullptr) return;
    const AIRealMatrix identity{1, 0, 0, 1, 0, 0};
    // Applies the identity matrix, so only the line scale changes, divided by the document scale.
    // children chooses between the two host option sets.
    sAITransformArt->TransformArt(impl()->artHandle(), &identity, factor / zel::aip::documentScaleOrOne(),
                                  children ? 81 : 17);
}

UID* Art::uid() const {
    zel::aip::UID* used = impl() ? impl()->uid() : nullptr;
    if (used == nullptr) return nullptr;
    UID* handle = new UID(wrapUID(used));  // takes a use of its own
    // The handle took its own use of the UID, so the use from impl()->uid() is given back.
    used->release();
    return handle;
}

ai::Dictionary* Art::dictionary() const {
    zel::aip::IllustratorDictionary* used = impl() != nullptr ? impl()->dictionary() : nullptr;
    if (used == nullptr) return nullptr;
    auto* handle = new ai::Dictionary(ai::Dictionary::DictionaryFromImpl(used));  // takes a use of its own
    // The dictionary handle holds its own use, so the one returned by impl()->dictionary() is
    // released.
    zel::core::releaseIllustratorDictionary(used);
    return handle;
}

// The symbol of a symbol instance; null for other art.
Symbol* Art::symbol() const {
    std::unique_ptr<zel::aip::Symbol> found = impl() != nullptr ? impl()->symbol() : nullptr;
    if (found == nullptr) return nullptr;
    zel::aip::Symbol* raw = found.release();
    // The caller owns the new Symbol.
    return new Symbol(&raw);
}

bool Art::setSymbol(const Symbol& symbol) {
    // When the symbol's implementation is not a zel::aip::Symbol, the cast gives null and that
    // null is passed on to setSymbol.
    const auto* implSymbol = dynamic_cast<const zel::aip::Symbol*>(symbol.impl());
    return impl() != nullptr && impl()->setSymbol(implSymbol);
}

// The art's style.
ArtStyle* Art::artStyle() const {
    zel::aip::ArtStyle* style = impl() != nullptr ? impl()->artStyle() : nullptr;
    if (style == nullptr) return nullptr;
    // The caller owns the new ArtStyle.
    return new ArtStyle(wrapArtStyle(&style));
}

void Art::setArtStyle(const ArtStyle& style) {
    if (impl() != nullptr) impl()->setArtStyle(style.impl());
}

std::unique_ptr<Art> Art::styleSourceArt() const {
    const AIArtHandle art = impl() != nullptr ? impl()->artHandle() : nullptr;
    AIArtHandle source = nullptr;
    if (art == nullptr || sAIArtStyle == nullptr || sAIArtStyle->GetArtStyleSourceArt(art, &source) != kNoErr) return nullptr;
    // A source that is the art itself counts as none.
    if (source == nullptr || source == art) return nullptr;
    return std::make_unique<Art>(source);
}

// The handle leaves its record for the art the style makes.
void Art::adoptStyleResultArt() {
    const AIArtHandle art = impl() != nullptr ? impl()->artHandle() : nullptr;
    AIArtHandle result = nullptr;
    if (art == nullptr || sAIArtStyle == nullptr || sAIArtStyle->GetArtStyleResultArt(art, &result) != kNoErr) return;
    // Assigning from a temporary moves only this handle to the result art's record.
    if (result != nullptr) *this = Art(result);
}

}  // namespace zel::core
