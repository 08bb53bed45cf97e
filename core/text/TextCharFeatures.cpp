/*
 * Implements the public character-features handle by forwarding each call to the held
 * zel::aip::TextCharFeatures, after checking holder_ for null so that an empty handle answers
 * false or null and changes nothing. Plain getters pass the caller's argument straight to the
 * holder. Coded getters go through readCode with a converter for each attribute, and coded setters
 * convert with the matching core-to-host function before forwarding. Font, colour, angle and
 * language getters read into a local first and write the caller's argument only on success.
 * Language skips the holder's own accessors and works on the host wrapper that
 * holder_->ateCharFeatures() returns.
 */
#include "core/text/TextCharFeatures.h"

#include <sdk/ate_wrappers.h>

#include "aip/EnumConverters.h"
#include "aip/fonts/Font.h"
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextLanguages.h"
#include "core/detail/Bridge.h"
#include "core/text/detail/TextHandleUses.h"
#include "core/text/detail/TextResults.h"

namespace zel::core {

namespace {
using detail::readCode;
using Holder = zel::aip::TextCharFeatures;

}  // namespace

// The stored pointer is whatever detail::takeUse gives back for the argument, and the destructor
// hands that same pointer to detail::giveUseBack, so each handle pairs one take with one give-back
// over its lifetime.
TextCharFeatures::TextCharFeatures(zel::aip::TextCharFeatures* holder) : holder_(detail::takeUse(holder)) {}
TextCharFeatures::~TextCharFeatures() { detail::giveUseBack(holder_); }

// assignUse gets holder_ by reference along with the other handle's holder and leaves this handle
// on the other's holder. With the copy constructor deleted, assignment is the only way to point an
// existing handle at a different set.
TextCharFeatures& TextCharFeatures::operator=(const TextCharFeatures& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

// Compares holder pointers, not attribute values: two distinct sets with identical assignments
// compare unequal, while any two handles sharing one holder compare equal.
bool TextCharFeatures::operator==(const TextCharFeatures& other) const { return holder_ == other.holder_; }
// Defined through the virtual operator==, so a subclass that overrides equality changes inequality
// with it.
bool TextCharFeatures::operator!=(const TextCharFeatures& other) const { return !(*this == other); }

// An empty handle returns null before the holder is touched; otherwise a new ATE::ICharFeatures is
// built from the holder's wrapper, and the caller owns the returned pointer.
std::unique_ptr<ATE::ICharFeatures> TextCharFeatures::ateCharFeatures() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::ICharFeatures>(holder_->ateCharFeatures());
}

// Emptiness means only a null holder; a non-null holder with no attribute assigned is not empty.
bool TextCharFeatures::isEmpty() const { return holder_ == nullptr; }

// The new handle comes from detail::wrapHeld applied to holder_->duplicate(); an empty handle
// returns null without calling duplicate.
std::unique_ptr<TextCharFeatures> TextCharFeatures::clone() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextCharFeatures>(holder_->duplicate());
}

// The holder may answer true and still leave the local pointer null. In that case this returns
// false and value keeps its old font. Font(font) is assigned before release runs, and release runs
// on every path past the holder call, including the null one, so nothing the holder handed out is
// kept here.
bool TextCharFeatures::font(Font& value) const {
    zel::aip::Font* font = nullptr;
    if (holder_ == nullptr || !holder_->font(font)) return false;
    const bool found = font != nullptr;
    if (found) value = Font(font);
    zel::aip::Font::release(font);
    return found;
}

// Each plain getter is true only when the holder is non-null and itself answers true. The && stops
// before the holder call on an empty handle, so value is then left as the caller passed it.
bool TextCharFeatures::fontSize(double& value) const { return holder_ != nullptr && holder_->fontSize(value); }

bool TextCharFeatures::horizontalScale(double& value) const { return holder_ != nullptr && holder_->horizontalScale(value); }

bool TextCharFeatures::verticalScale(double& value) const { return holder_ != nullptr && holder_->verticalScale(value); }

bool TextCharFeatures::autoLeading(bool& value) const { return holder_ != nullptr && holder_->autoLeading(value); }

bool TextCharFeatures::leading(double& value) const { return holder_ != nullptr && holder_->leading(value); }

bool TextCharFeatures::tracking(std::int32_t& value) const { return holder_ != nullptr && holder_->tracking(value); }

bool TextCharFeatures::baselineShift(double& value) const { return holder_ != nullptr && holder_->baselineShift(value); }

// The host reports the rotation as a plain number of degrees, and it is wrapped as Angle::Degrees.
// A host value of 90 becomes Angle(90, Angle::Degrees). A failed read leaves value unchanged
// because it is assigned only after the check.
bool TextCharFeatures::characterRotation(Angle& value) const {
    double degrees = 0;
    if (holder_ == nullptr || !holder_->characterRotation(degrees)) return false;
    value = Angle(degrees, Angle::Degrees);
    return true;
}

// Coded getters hand readCode the holder, the member getter, the caller's value and a
// host-to-framework converter. autoKernType and fontCapsOption share hostCharEnum4ToCore, so a
// change to that converter affects both attributes.
bool TextCharFeatures::autoKernType(std::int32_t& value) const { return readCode(holder_, &Holder::autoKernType, value, &zel::aip::hostCharEnum4ToCore); }

bool TextCharFeatures::fontCapsOption(std::int32_t& value) const { return readCode(holder_, &Holder::fontCapsOption, value, &zel::aip::hostCharEnum4ToCore); }

// fontBaselineOption, strikethroughPosition and underlinePosition all read through
// hostCharEnum3ToCore, and their setters use coreCharEnum3ToHost.
bool TextCharFeatures::fontBaselineOption(std::int32_t& value) const { return readCode(holder_, &Holder::fontBaselineOption, value, &zel::aip::hostCharEnum3ToCore); }

// fontOpenTypePositionOption and figureStyle share hostCharEnum5ToCore on read and
// coreCharEnum5ToHost on write.
bool TextCharFeatures::fontOpenTypePositionOption(std::int32_t& value) const { return readCode(holder_, &Holder::fontOpenTypePositionOption, value, &zel::aip::hostCharEnum5ToCore); }

bool TextCharFeatures::strikethroughPosition(std::int32_t& value) const { return readCode(holder_, &Holder::strikethroughPosition, value, &zel::aip::hostCharEnum3ToCore); }

bool TextCharFeatures::underlinePosition(std::int32_t& value) const { return readCode(holder_, &Holder::underlinePosition, value, &zel::aip::hostCharEnum3ToCore); }

bool TextCharFeatures::underlineOffset(double& value) const { return holder_ != nullptr && holder_->underlineOffset(value); }

bool TextCharFeatures::ligature(bool& value) const { return holder_ != nullptr && holder_->ligature(value); }

bool TextCharFeatures::discretionaryLigatures(bool& value) const { return holder_ != nullptr && holder_->discretionaryLigatures(value); }

bool TextCharFeatures::contextualLigatures(bool& value) const { return holder_ != nullptr && holder_->contextualLigatures(value); }

bool TextCharFeatures::alternateLigatures(bool& value) const { return holder_ != nullptr && holder_->alternateLigatures(value); }

bool TextCharFeatures::oldStyle(bool& value) const { return holder_ != nullptr && holder_->oldStyle(value); }

bool TextCharFeatures::fractions(bool& value) const { return holder_ != nullptr && holder_->fractions(value); }

bool TextCharFeatures::ordinals(bool& value) const { return holder_ != nullptr && holder_->ordinals(value); }

bool TextCharFeatures::swash(bool& value) const { return holder_ != nullptr && holder_->swash(value); }

bool TextCharFeatures::titling(bool& value) const { return holder_ != nullptr && holder_->titling(value); }

bool TextCharFeatures::connectionForms(bool& value) const { return holder_ != nullptr && holder_->connectionForms(value); }

bool TextCharFeatures::stylisticAlternates(bool& value) const { return holder_ != nullptr && holder_->stylisticAlternates(value); }

bool TextCharFeatures::ornaments(bool& value) const { return holder_ != nullptr && holder_->ornaments(value); }

bool TextCharFeatures::figureStyle(std::int32_t& value) const { return readCode(holder_, &Holder::figureStyle, value, &zel::aip::hostCharEnum5ToCore); }

bool TextCharFeatures::noBreak(bool& value) const { return holder_ != nullptr && holder_->noBreak(value); }

// The colour is read into a local zel::aip::ArtColor and converted with wrapArtColor only after
// the holder answers true, so value keeps its previous colour when the attribute is unassigned or
// the handle is empty.
bool TextCharFeatures::fillColor(ArtColor& value) const {
    zel::aip::ArtColor color;
    if (holder_ == nullptr || !holder_->fillColor(color)) return false;
    value = wrapArtColor(color);
    return true;
}

bool TextCharFeatures::fill(bool& value) const { return holder_ != nullptr && holder_->fill(value); }

bool TextCharFeatures::fillVisible(bool& value) const { return holder_ != nullptr && holder_->fillVisible(value); }

// Same read-then-wrap order as fillColor, so a failed read never overwrites the caller's colour.
bool TextCharFeatures::strokeColor(ArtColor& value) const {
    zel::aip::ArtColor color;
    if (holder_ == nullptr || !holder_->strokeColor(color)) return false;
    value = wrapArtColor(color);
    return true;
}

bool TextCharFeatures::stroke(bool& value) const { return holder_ != nullptr && holder_->stroke(value); }

bool TextCharFeatures::strokeVisible(bool& value) const { return holder_ != nullptr && holder_->strokeVisible(value); }

bool TextCharFeatures::fillFirst(bool& value) const { return holder_ != nullptr && holder_->fillFirst(value); }

bool TextCharFeatures::fillOverPrint(bool& value) const { return holder_ != nullptr && holder_->fillOverPrint(value); }

bool TextCharFeatures::strokeOverPrint(bool& value) const { return holder_ != nullptr && holder_->strokeOverPrint(value); }

// Same pattern again, for the background fill colour.
bool TextCharFeatures::fillBackgroundColor(ArtColor& value) const {
    zel::aip::ArtColor color;
    if (holder_ == nullptr || !holder_->fillBackgroundColor(color)) return false;
    value = wrapArtColor(color);
    return true;
}

bool TextCharFeatures::fillBackground(bool& value) const { return holder_ != nullptr && holder_->fillBackground(value); }

// Line cap and line join read through hostCharEnumToCore100 and write through
// coreCharEnum100ToHost. A value set and then read back comes out as it was set only while those
// two converters agree.
bool TextCharFeatures::lineCap(std::int32_t& value) const { return readCode(holder_, &Holder::lineCap, value, &zel::aip::hostCharEnumToCore100); }

bool TextCharFeatures::lineJoin(std::int32_t& value) const { return readCode(holder_, &Holder::lineJoin, value, &zel::aip::hostCharEnumToCore100); }

bool TextCharFeatures::lineWidth(double& value) const { return holder_ != nullptr && holder_->lineWidth(value); }

bool TextCharFeatures::miterLimit(double& value) const { return holder_ != nullptr && holder_->miterLimit(value); }

bool TextCharFeatures::lineDashOffset(double& value) const { return holder_ != nullptr && holder_->lineDashOffset(value); }

// The caller's vector goes to the holder by reference. Whether it is cleared or left alone on a
// false answer is decided by the holder.
bool TextCharFeatures::lineDashArray(std::vector<double>& value) const { return holder_ != nullptr && holder_->lineDashArray(value); }

// Unlike the other getters, this reads the host wrapper directly, and GetLanguage reports through
// assigned whether any language is set. An unassigned language gives nullopt without consulting
// the table, so it answers false just as an unmapped host value does, and value stays untouched in
// both cases.
bool TextCharFeatures::language(std::int32_t& value) const {
    if (holder_ == nullptr) return false;
    bool assigned = false;
    const std::int32_t host = holder_->ateCharFeatures().GetLanguage(&assigned);
    // A host value outside the table is no language the caller can be given.
    const auto code = assigned ? zel::aip::hostLanguageToCore(host) : std::nullopt;
    if (!code) return false;
    value = *code;
    return true;
}

// Both the handle and the font's impl must be non-null. An empty Font is ignored and does not
// remove the current font; clearFont is the way to remove it.
void TextCharFeatures::setFont(const Font& value) {
    if (holder_ != nullptr && value.impl() != nullptr) holder_->setFont(value.impl());
}

// Plain setters forward the value unchanged, with no range check here, so any limits on size,
// scale or leading are the holder's.
void TextCharFeatures::setFontSize(double value) {
    if (holder_ != nullptr) holder_->setFontSize(value);
}

void TextCharFeatures::setHorizontalScale(double value) {
    if (holder_ != nullptr) holder_->setHorizontalScale(value);
}

void TextCharFeatures::setVerticalScale(double value) {
    if (holder_ != nullptr) holder_->setVerticalScale(value);
}

void TextCharFeatures::setAutoLeading(bool value) {
    if (holder_ != nullptr) holder_->setAutoLeading(value);
}

void TextCharFeatures::setLeading(double value) {
    if (holder_ != nullptr) holder_->setLeading(value);
}

void TextCharFeatures::setTracking(std::int32_t value) {
    if (holder_ != nullptr) holder_->setTracking(value);
}

void TextCharFeatures::setBaselineShift(double value) {
    if (holder_ != nullptr) holder_->setBaselineShift(value);
}

// Stored as degrees, the unit characterRotation reads back in. An Angle built in another unit
// comes back as the same rotation expressed with Angle::Degrees.
void TextCharFeatures::setCharacterRotation(const Angle& value) {
    if (holder_ != nullptr) holder_->setCharacterRotation(value.degrees());
}

// Coded setters convert the framework code with the counterpart of the getter's converter and
// forward the result without checking it here.
void TextCharFeatures::setAutoKernType(std::int32_t value) {
    if (holder_ != nullptr) holder_->setAutoKernType(zel::aip::coreCharEnum4ToHost(value));
}

void TextCharFeatures::setFontCapsOption(std::int32_t value) {
    if (holder_ != nullptr) holder_->setFontCapsOption(zel::aip::coreCharEnum4ToHost(value));
}

void TextCharFeatures::setFontBaselineOption(std::int32_t value) {
    if (holder_ != nullptr) holder_->setFontBaselineOption(zel::aip::coreCharEnum3ToHost(value));
}

void TextCharFeatures::setFontOpenTypePositionOption(std::int32_t value) {
    if (holder_ != nullptr) holder_->setFontOpenTypePositionOption(zel::aip::coreCharEnum5ToHost(value));
}

void TextCharFeatures::setStrikethroughPosition(std::int32_t value) {
    if (holder_ != nullptr) holder_->setStrikethroughPosition(zel::aip::coreCharEnum3ToHost(value));
}

void TextCharFeatures::setUnderlinePosition(std::int32_t value) {
    if (holder_ != nullptr) holder_->setUnderlinePosition(zel::aip::coreCharEnum3ToHost(value));
}

void TextCharFeatures::setUnderlineOffset(double value) {
    if (holder_ != nullptr) holder_->setUnderlineOffset(value);
}

void TextCharFeatures::setLigature(bool value) {
    if (holder_ != nullptr) holder_->setLigature(value);
}

void TextCharFeatures::setDiscretionaryLigatures(bool value) {
    if (holder_ != nullptr) holder_->setDiscretionaryLigatures(value);
}

void TextCharFeatures::setContextualLigatures(bool value) {
    if (holder_ != nullptr) holder_->setContextualLigatures(value);
}

void TextCharFeatures::setAlternateLigatures(bool value) {
    if (holder_ != nullptr) holder_->setAlternateLigatures(value);
}

void TextCharFeatures::setOldStyle(bool value) {
    if (holder_ != nullptr) holder_->setOldStyle(value);
}

void TextCharFeatures::setFractions(bool value) {
    if (holder_ != nullptr) holder_->setFractions(value);
}

void TextCharFeatures::setOrdinals(bool value) {
    if (holder_ != nullptr) holder_->setOrdinals(value);
}

void TextCharFeatures::setSwash(bool value) {
    if (holder_ != nullptr) holder_->setSwash(value);
}

void TextCharFeatures::setTitling(bool value) {
    if (holder_ != nullptr) holder_->setTitling(value);
}

void TextCharFeatures::setConnectionForms(bool value) {
    if (holder_ != nullptr) holder_->setConnectionForms(value);
}

void TextCharFeatures::setStylisticAlternates(bool value) {
    if (holder_ != nullptr) holder_->setStylisticAlternates(value);
}

void TextCharFeatures::setOrnaments(bool value) {
    if (holder_ != nullptr) holder_->setOrnaments(value);
}

void TextCharFeatures::setFigureStyle(std::int32_t value) {
    if (holder_ != nullptr) holder_->setFigureStyle(zel::aip::coreCharEnum5ToHost(value));
}

void TextCharFeatures::setNoBreak(bool value) {
    if (holder_ != nullptr) holder_->setNoBreak(value);
}

// Passes the dereferenced impl. An ArtColor without an impl is therefore skipped rather than
// dereferenced, and the fill colour already assigned stays in place.
void TextCharFeatures::setFillColor(const ArtColor& value) {
    if (holder_ != nullptr && value.impl() != nullptr) holder_->setFillColor(*value.impl());
}

void TextCharFeatures::setFill(bool value) {
    if (holder_ != nullptr) holder_->setFill(value);
}

void TextCharFeatures::setFillVisible(bool value) {
    if (holder_ != nullptr) holder_->setFillVisible(value);
}

void TextCharFeatures::setFillOverPrint(bool value) {
    if (holder_ != nullptr) holder_->setFillOverPrint(value);
}

// As with setFillColor, an ArtColor without an impl sets nothing.
void TextCharFeatures::setStrokeColor(const ArtColor& value) {
    if (holder_ != nullptr && value.impl() != nullptr) holder_->setStrokeColor(*value.impl());
}

void TextCharFeatures::setStroke(bool value) {
    if (holder_ != nullptr) holder_->setStroke(value);
}

void TextCharFeatures::setStrokeVisible(bool value) {
    if (holder_ != nullptr) holder_->setStrokeVisible(value);
}

void TextCharFeatures::setStrokeOverPrint(bool value) {
    if (holder_ != nullptr) holder_->setStrokeOverPrint(value);
}

void TextCharFeatures::setFillFirst(bool value) {
    if (holder_ != nullptr) holder_->setFillFirst(value);
}

// As with the other colour setters, an ArtColor without an impl leaves the background colour as it
// was.
void TextCharFeatures::setFillBackgroundColor(const ArtColor& value) {
    if (holder_ != nullptr && value.impl() != nullptr) holder_->setFillBackgroundColor(*value.impl());
}

void TextCharFeatures::setFillBackground(bool value) {
    if (holder_ != nullptr) holder_->setFillBackground(value);
}

// Uses the same coreCharEnum100ToHost conversion as setLineJoin.
void TextCharFeatures::setLineCap(std::int32_t value) {
    if (holder_ != nullptr) holder_->setLineCap(zel::aip::coreCharEnum100ToHost(value));
}

void TextCharFeatures::setLineJoin(std::int32_t value) {
    if (holder_ != nullptr) holder_->setLineJoin(zel::aip::coreCharEnum100ToHost(value));
}

void TextCharFeatures::setLineWidth(double value) {
    if (holder_ != nullptr) holder_->setLineWidth(value);
}

void TextCharFeatures::setMiterLimit(double value) {
    if (holder_ != nullptr) holder_->setMiterLimit(value);
}

void TextCharFeatures::setLineDashOffset(double value) {
    if (holder_ != nullptr) holder_->setLineDashOffset(value);
}

void TextCharFeatures::setLineDashArray(const std::vector<double>& value) {
    if (holder_ != nullptr) holder_->setLineDashArray(value);
}

// coreLanguageToHost yields an optional. A code with no host language gives an empty result,
// nothing is called, and the previous language stays. Like language(), this goes through the host
// wrapper rather than a holder setter.
void TextCharFeatures::setLanguage(std::int32_t value) {
    if (holder_ == nullptr) return;
    if (const auto host = zel::aip::coreLanguageToHost(value)) holder_->ateCharFeatures().SetLanguage(*host);
}

// Each clearer forwards to the holder's clear call for the same attribute and does nothing on an
// empty handle. This is the only way to remove an assignment, since setters given an empty font or
// colour change nothing.
void TextCharFeatures::clearFont() {
    if (holder_ != nullptr) holder_->clearFont();
}

void TextCharFeatures::clearFontSize() {
    if (holder_ != nullptr) holder_->clearFontSize();
}

void TextCharFeatures::clearHorizontalScale() {
    if (holder_ != nullptr) holder_->clearHorizontalScale();
}

void TextCharFeatures::clearVerticalScale() {
    if (holder_ != nullptr) holder_->clearVerticalScale();
}

void TextCharFeatures::clearAutoLeading() {
    if (holder_ != nullptr) holder_->clearAutoLeading();
}

void TextCharFeatures::clearLeading() {
    if (holder_ != nullptr) holder_->clearLeading();
}

void TextCharFeatures::clearTracking() {
    if (holder_ != nullptr) holder_->clearTracking();
}

void TextCharFeatures::clearBaselineShift() {
    if (holder_ != nullptr) holder_->clearBaselineShift();
}

void TextCharFeatures::clearCharacterRotation() {
    if (holder_ != nullptr) holder_->clearCharacterRotation();
}

void TextCharFeatures::clearAutoKernType() {
    if (holder_ != nullptr) holder_->clearAutoKernType();
}

void TextCharFeatures::clearFontCapsOption() {
    if (holder_ != nullptr) holder_->clearFontCapsOption();
}

void TextCharFeatures::clearFontBaselineOption() {
    if (holder_ != nullptr) holder_->clearFontBaselineOption();
}

void TextCharFeatures::clearFontOpenTypePositionOption() {
    if (holder_ != nullptr) holder_->clearFontOpenTypePositionOption();
}

void TextCharFeatures::clearStrikethroughPosition() {
    if (holder_ != nullptr) holder_->clearStrikethroughPosition();
}

void TextCharFeatures::clearUnderlinePosition() {
    if (holder_ != nullptr) holder_->clearUnderlinePosition();
}

void TextCharFeatures::clearUnderlineOffset() {
    if (holder_ != nullptr) holder_->clearUnderlineOffset();
}

void TextCharFeatures::clearLigature() {
    if (holder_ != nullptr) holder_->clearLigature();
}

void TextCharFeatures::clearDiscretionaryLigatures() {
    if (holder_ != nullptr) holder_->clearDiscretionaryLigatures();
}

void TextCharFeatures::clearContextualLigatures() {
    if (holder_ != nullptr) holder_->clearContextualLigatures();
}

void TextCharFeatures::clearAlternateLigatures() {
    if (holder_ != nullptr) holder_->clearAlternateLigatures();
}

void TextCharFeatures::clearOldStyle() {
    if (holder_ != nullptr) holder_->clearOldStyle();
}

void TextCharFeatures::clearFractions() {
    if (holder_ != nullptr) holder_->clearFractions();
}

void TextCharFeatures::clearOrdinals() {
    if (holder_ != nullptr) holder_->clearOrdinals();
}

void TextCharFeatures::clearSwash() {
    if (holder_ != nullptr) holder_->clearSwash();
}

void TextCharFeatures::clearTitling() {
    if (holder_ != nullptr) holder_->clearTitling();
}

void TextCharFeatures::clearConnectionForms() {
    if (holder_ != nullptr) holder_->clearConnectionForms();
}

void TextCharFeatures::clearStylisticAlternates() {
    if (holder_ != nullptr) holder_->clearStylisticAlternates();
}

void TextCharFeatures::clearOrnaments() {
    if (holder_ != nullptr) holder_->clearOrnaments();
}

void TextCharFeatures::clearFigureStyle() {
    if (holder_ != nullptr) holder_->clearFigureStyle();
}

void TextCharFeatures::clearNoBreak() {
    if (holder_ != nullptr) holder_->clearNoBreak();
}

void TextCharFeatures::clearFillColor() {
    if (holder_ != nullptr) holder_->clearFillColor();
}

void TextCharFeatures::clearStrokeColor() {
    if (holder_ != nullptr) holder_->clearStrokeColor();
}

void TextCharFeatures::clearFill() {
    if (holder_ != nullptr) holder_->clearFill();
}

void TextCharFeatures::clearFillVisible() {
    if (holder_ != nullptr) holder_->clearFillVisible();
}

void TextCharFeatures::clearStroke() {
    if (holder_ != nullptr) holder_->clearStroke();
}

void TextCharFeatures::clearStrokeVisible() {
    if (holder_ != nullptr) holder_->clearStrokeVisible();
}

void TextCharFeatures::clearFillFirst() {
    if (holder_ != nullptr) holder_->clearFillFirst();
}

void TextCharFeatures::clearFillOverPrint() {
    if (holder_ != nullptr) holder_->clearFillOverPrint();
}

void TextCharFeatures::clearStrokeOverPrint() {
    if (holder_ != nullptr) holder_->clearStrokeOverPrint();
}

void TextCharFeatures::clearFillBackgroundColor() {
    if (holder_ != nullptr) holder_->clearFillBackgroundColor();
}

void TextCharFeatures::clearFillBackground() {
    if (holder_ != nullptr) holder_->clearFillBackground();
}

void TextCharFeatures::clearLineCap() {
    if (holder_ != nullptr) holder_->clearLineCap();
}

void TextCharFeatures::clearLineJoin() {
    if (holder_ != nullptr) holder_->clearLineJoin();
}

void TextCharFeatures::clearLineWidth() {
    if (holder_ != nullptr) holder_->clearLineWidth();
}

void TextCharFeatures::clearMiterLimit() {
    if (holder_ != nullptr) holder_->clearMiterLimit();
}

void TextCharFeatures::clearLineDashOffset() {
    if (holder_ != nullptr) holder_->clearLineDashOffset();
}

void TextCharFeatures::clearLineDashArray() {
    if (holder_ != nullptr) holder_->clearLineDashArray();
}

// Goes through the host wrapper's ClearLanguage, matching language() and setLanguage(), which also
// skip the holder's own accessors.
void TextCharFeatures::clearLanguage() {
    if (holder_ != nullptr) holder_->ateCharFeatures().ClearLanguage();
}

}  // namespace zel::core
