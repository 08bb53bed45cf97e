/*
 * Backs the public paragraph feature handle, in which each feature may be set or left unset.
 * Getters return false for an empty handle or when the holder reports no value, and they write
 * their argument only through the holder. Enumerated features go through detail::readCode with a
 * host-to-framework converter, and their setters convert back. Tab stops and default character
 * features come out as public handles wrapped from what the holder hands out. Setters and clears
 * on an empty handle do nothing and report nothing.
 */
#include "core/text/TextParaFeatures.h"

#include <sdk/ate_wrappers.h>

#include "aip/EnumConverters.h"
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextParaFeatures.h"
#include "aip/text/TextTabStopSet.h"
#include "core/detail/Bridge.h"
#include "core/text/detail/TextHandleUses.h"
#include "core/text/detail/TextResults.h"

namespace zel::core {

namespace {
using detail::readCode;
using Holder = zel::aip::TextParaFeatures;

}  // namespace

// Takes one use of the holder, which the destructor below gives back.
TextParaFeatures::TextParaFeatures(zel::aip::TextParaFeatures* holder) : holder_(detail::takeUse(holder)) {}
TextParaFeatures::~TextParaFeatures() { detail::giveUseBack(holder_); }

// Assignment moves this handle's use to the other handle's holder, so the two then compare equal.
TextParaFeatures& TextParaFeatures::operator=(const TextParaFeatures& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

// Identity of the holder decides equality, not equal feature values.
bool TextParaFeatures::operator==(const TextParaFeatures& other) const { return holder_ == other.holder_; }
bool TextParaFeatures::operator!=(const TextParaFeatures& other) const { return !(*this == other); }

// Each call makes a new host wrapper owned by the caller; the result is null when the handle is
// empty.
std::unique_ptr<ATE::IParaFeatures> TextParaFeatures::ateParaFeatures() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::IParaFeatures>(holder_->ateParaFeatures());
}

bool TextParaFeatures::isEmpty() const { return holder_ == nullptr; }

// The holder's duplicate is wrapped as a new public handle; an empty handle gives null without
// calling the host.
std::unique_ptr<TextParaFeatures> TextParaFeatures::clone() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextParaFeatures>(holder_->duplicate());
}

// readCode reads the host value through the member pointer and maps it with
// hostParaJustificationToCore; setJustification maps it back with coreParaJustificationToHost.
bool TextParaFeatures::justification(std::int32_t& value) const { return readCode(holder_, &Holder::justification, value, &zel::aip::hostParaJustificationToCore); }

// The && short-circuits, so an empty handle returns false and leaves value as the caller set it.
bool TextParaFeatures::firstLineIndent(double& value) const { return holder_ != nullptr && holder_->firstLineIndent(value); }

bool TextParaFeatures::startIndent(double& value) const { return holder_ != nullptr && holder_->startIndent(value); }

bool TextParaFeatures::endIndent(double& value) const { return holder_ != nullptr && holder_->endIndent(value); }

bool TextParaFeatures::spaceBefore(double& value) const { return holder_ != nullptr && holder_->spaceBefore(value); }

bool TextParaFeatures::spaceAfter(double& value) const { return holder_ != nullptr && holder_->spaceAfter(value); }

// For a bool getter, the return value says whether the feature is set, and the feature's own value
// comes back in value.
bool TextParaFeatures::autoHyphenate(bool& value) const { return holder_ != nullptr && holder_->autoHyphenate(value); }

// Hyphenation sizes and the hyphen limit are int32 counts passed through unconverted, unlike the
// int32 codes read through readCode.
bool TextParaFeatures::hyphenatedWordSize(std::int32_t& value) const { return holder_ != nullptr && holder_->hyphenatedWordSize(value); }

bool TextParaFeatures::preHyphenSize(std::int32_t& value) const { return holder_ != nullptr && holder_->preHyphenSize(value); }

bool TextParaFeatures::postHyphenSize(std::int32_t& value) const { return holder_ != nullptr && holder_->postHyphenSize(value); }

bool TextParaFeatures::consecutiveHyphenLimit(std::int32_t& value) const { return holder_ != nullptr && holder_->consecutiveHyphenLimit(value); }

bool TextParaFeatures::hyphenationZone(double& value) const { return holder_ != nullptr && holder_->hyphenationZone(value); }

bool TextParaFeatures::hyphenateCapitalized(bool& value) const { return holder_ != nullptr && holder_->hyphenateCapitalized(value); }

bool TextParaFeatures::hyphenationPreference(double& value) const { return holder_ != nullptr && holder_->hyphenationPreference(value); }

// Word spacing, letter spacing and glyph scaling each have desired, minimum and maximum getters
// and setters, but only one clear each.
bool TextParaFeatures::desiredWordSpacing(double& value) const { return holder_ != nullptr && holder_->desiredWordSpacing(value); }

bool TextParaFeatures::minWordSpacing(double& value) const { return holder_ != nullptr && holder_->minWordSpacing(value); }

bool TextParaFeatures::maxWordSpacing(double& value) const { return holder_ != nullptr && holder_->maxWordSpacing(value); }

bool TextParaFeatures::desiredLetterSpacing(double& value) const { return holder_ != nullptr && holder_->desiredLetterSpacing(value); }

bool TextParaFeatures::minLetterSpacing(double& value) const { return holder_ != nullptr && holder_->minLetterSpacing(value); }

bool TextParaFeatures::maxLetterSpacing(double& value) const { return holder_ != nullptr && holder_->maxLetterSpacing(value); }

bool TextParaFeatures::desiredGlyphScaling(double& value) const { return holder_ != nullptr && holder_->desiredGlyphScaling(value); }

bool TextParaFeatures::minGlyphScaling(double& value) const { return holder_ != nullptr && holder_->minGlyphScaling(value); }

bool TextParaFeatures::maxGlyphScaling(double& value) const { return holder_ != nullptr && holder_->maxGlyphScaling(value); }

// Uses the same converter as justification.
bool TextParaFeatures::singleWordJustification(std::int32_t& value) const { return readCode(holder_, &Holder::singleWordJustification, value, &zel::aip::hostParaJustificationToCore); }

bool TextParaFeatures::autoLeadingPercentage(double& value) const { return holder_ != nullptr && holder_->autoLeadingPercentage(value); }

// leadingType and composerEngine share the hostParaFlagToCore converter, and their setters share
// coreParaFlagToHost.
bool TextParaFeatures::leadingType(std::int32_t& value) const { return readCode(holder_, &Holder::leadingType, value, &zel::aip::hostParaFlagToCore); }

bool TextParaFeatures::defaultTabWidth(double& value) const { return holder_ != nullptr && holder_->defaultTabWidth(value); }

// everyLineComposer is a plain bool like autoHyphenate, read with no converter.
bool TextParaFeatures::everyLineComposer(bool& value) const { return holder_ != nullptr && holder_->everyLineComposer(value); }

// Fails when the handle is empty, when the holder reports no tab stops, or when the holder reports
// success with a null set; value is assigned only on success.
bool TextParaFeatures::tabStops(TextTabStopSet& value) const {
    zel::aip::TextTabStopSet* stops = nullptr;
    if (holder_ == nullptr || !holder_->tabStops(stops) || stops == nullptr) return false;
    // stops stays in a TextHold until the function returns, while wrapTextTabStopSet makes the
    // public set from it.
    const zel::aip::TextHold<zel::aip::TextTabStopSet> hold(stops);
    value = wrapTextTabStopSet(stops);
    return true;
}

// Follows the same pattern as tabStops: the holder's features are wrapped into value only when the
// holder reports them.
bool TextParaFeatures::defaultCharFeatures(TextCharFeatures& value) const {
    zel::aip::TextCharFeatures* features = nullptr;
    if (holder_ == nullptr || !holder_->defaultCharFeatures(features)) return false;
    const zel::aip::TextHold<zel::aip::TextCharFeatures> hold(features);
    value = wrapTextCharFeatures(features);
    return true;
}

bool TextParaFeatures::composerEngine(std::int32_t& value) const { return readCode(holder_, &Holder::composerEngine, value, &zel::aip::hostParaFlagToCore); }

// The framework code is converted to a host code before the holder sees it; no range check is made
// here.
void TextParaFeatures::setJustification(std::int32_t value) {
    if (holder_ != nullptr) holder_->setJustification(zel::aip::coreParaJustificationToHost(value));
}

// The plain setters pass the value to the holder unchanged, with no range check here.
void TextParaFeatures::setFirstLineIndent(double value) {
    if (holder_ != nullptr) holder_->setFirstLineIndent(value);
}

void TextParaFeatures::setStartIndent(double value) {
    if (holder_ != nullptr) holder_->setStartIndent(value);
}

void TextParaFeatures::setEndIndent(double value) {
    if (holder_ != nullptr) holder_->setEndIndent(value);
}

void TextParaFeatures::setSpaceBefore(double value) {
    if (holder_ != nullptr) holder_->setSpaceBefore(value);
}

void TextParaFeatures::setSpaceAfter(double value) {
    if (holder_ != nullptr) holder_->setSpaceAfter(value);
}

// Bool and double setters alike take effect only on a non-empty handle, and they return nothing
// the caller could check.
void TextParaFeatures::setAutoHyphenate(bool value) {
    if (holder_ != nullptr) holder_->setAutoHyphenate(value);
}

// Integer sizes go to the host as given; zero or negative values are not filtered here.
void TextParaFeatures::setHyphenatedWordSize(std::int32_t value) {
    if (holder_ != nullptr) holder_->setHyphenatedWordSize(value);
}

void TextParaFeatures::setPreHyphenSize(std::int32_t value) {
    if (holder_ != nullptr) holder_->setPreHyphenSize(value);
}

void TextParaFeatures::setPostHyphenSize(std::int32_t value) {
    if (holder_ != nullptr) holder_->setPostHyphenSize(value);
}

void TextParaFeatures::setConsecutiveHyphenLimit(std::int32_t value) {
    if (holder_ != nullptr) holder_->setConsecutiveHyphenLimit(value);
}

void TextParaFeatures::setHyphenationZone(double value) {
    if (holder_ != nullptr) holder_->setHyphenationZone(value);
}

void TextParaFeatures::setHyphenateCapitalized(bool value) {
    if (holder_ != nullptr) holder_->setHyphenateCapitalized(value);
}

void TextParaFeatures::setHyphenationPreference(double value) {
    if (holder_ != nullptr) holder_->setHyphenationPreference(value);
}

// Desired, minimum and maximum word spacing are set one at a time, and nothing here keeps minimum
// ≤ desired ≤ maximum.
void TextParaFeatures::setDesiredWordSpacing(double value) {
    if (holder_ != nullptr) holder_->setDesiredWordSpacing(value);
}

void TextParaFeatures::setMinWordSpacing(double value) {
    if (holder_ != nullptr) holder_->setMinWordSpacing(value);
}

void TextParaFeatures::setMaxWordSpacing(double value) {
    if (holder_ != nullptr) holder_->setMaxWordSpacing(value);
}

void TextParaFeatures::setDesiredLetterSpacing(double value) {
    if (holder_ != nullptr) holder_->setDesiredLetterSpacing(value);
}

void TextParaFeatures::setMinLetterSpacing(double value) {
    if (holder_ != nullptr) holder_->setMinLetterSpacing(value);
}

void TextParaFeatures::setMaxLetterSpacing(double value) {
    if (holder_ != nullptr) holder_->setMaxLetterSpacing(value);
}

// Glyph scaling values are likewise not checked against each other.
void TextParaFeatures::setDesiredGlyphScaling(double value) {
    if (holder_ != nullptr) holder_->setDesiredGlyphScaling(value);
}

void TextParaFeatures::setMinGlyphScaling(double value) {
    if (holder_ != nullptr) holder_->setMinGlyphScaling(value);
}

void TextParaFeatures::setMaxGlyphScaling(double value) {
    if (holder_ != nullptr) holder_->setMaxGlyphScaling(value);
}

// Converted with the same function as setJustification.
void TextParaFeatures::setSingleWordJustification(std::int32_t value) {
    if (holder_ != nullptr) holder_->setSingleWordJustification(zel::aip::coreParaJustificationToHost(value));
}

void TextParaFeatures::setAutoLeadingPercentage(double value) {
    if (holder_ != nullptr) holder_->setAutoLeadingPercentage(value);
}

// Converted with coreParaFlagToHost, as setComposerEngine is.
void TextParaFeatures::setLeadingType(std::int32_t value) {
    if (holder_ != nullptr) holder_->setLeadingType(zel::aip::coreParaFlagToHost(value));
}

void TextParaFeatures::setDefaultTabWidth(double value) {
    if (holder_ != nullptr) holder_->setDefaultTabWidth(value);
}

void TextParaFeatures::setEveryLineComposer(bool value) {
    if (holder_ != nullptr) holder_->setEveryLineComposer(value);
}

// An empty tab stop set is skipped, so it never reaches the holder as a null pointer.
void TextParaFeatures::setTabStops(const TextTabStopSet& value) {
    if (holder_ != nullptr && !value.isEmpty()) holder_->setTabStops(value.holder());
}

// An empty character feature handle is skipped in the same way.
void TextParaFeatures::setDefaultCharFeatures(const TextCharFeatures& value) {
    if (holder_ != nullptr && !value.isEmpty()) holder_->setDefaultCharFeatures(value.holder());
}

// The code goes through coreParaFlagToHost before it reaches the holder.
void TextParaFeatures::setComposerEngine(std::int32_t value) {
    if (holder_ != nullptr) holder_->setComposerEngine(zel::aip::coreParaFlagToHost(value));
}

// Each clear forwards to the holder's clear of the same name and returns nothing, so a caller
// cannot tell an empty handle from a clear that was done.
void TextParaFeatures::clearJustification() {
    if (holder_ != nullptr) holder_->clearJustification();
}

void TextParaFeatures::clearFirstLineIndent() {
    if (holder_ != nullptr) holder_->clearFirstLineIndent();
}

void TextParaFeatures::clearStartIndent() {
    if (holder_ != nullptr) holder_->clearStartIndent();
}

void TextParaFeatures::clearEndIndent() {
    if (holder_ != nullptr) holder_->clearEndIndent();
}

void TextParaFeatures::clearSpaceBefore() {
    if (holder_ != nullptr) holder_->clearSpaceBefore();
}

void TextParaFeatures::clearSpaceAfter() {
    if (holder_ != nullptr) holder_->clearSpaceAfter();
}

void TextParaFeatures::clearAutoHyphenate() {
    if (holder_ != nullptr) holder_->clearAutoHyphenate();
}

void TextParaFeatures::clearHyphenatedWordSize() {
    if (holder_ != nullptr) holder_->clearHyphenatedWordSize();
}

void TextParaFeatures::clearPreHyphenSize() {
    if (holder_ != nullptr) holder_->clearPreHyphenSize();
}

void TextParaFeatures::clearPostHyphenSize() {
    if (holder_ != nullptr) holder_->clearPostHyphenSize();
}

void TextParaFeatures::clearConsecutiveHyphenLimit() {
    if (holder_ != nullptr) holder_->clearConsecutiveHyphenLimit();
}

void TextParaFeatures::clearHyphenationZone() {
    if (holder_ != nullptr) holder_->clearHyphenationZone();
}

void TextParaFeatures::clearHyphenateCapitalized() {
    if (holder_ != nullptr) holder_->clearHyphenateCapitalized();
}

void TextParaFeatures::clearHyphenationPreference() {
    if (holder_ != nullptr) holder_->clearHyphenationPreference();
}

// There is one clear for word spacing, not one each for desired, minimum and maximum; letter
// spacing and glyph scaling below work the same way.
void TextParaFeatures::clearWordSpacing() {
    if (holder_ != nullptr) holder_->clearWordSpacing();
}

void TextParaFeatures::clearLetterSpacing() {
    if (holder_ != nullptr) holder_->clearLetterSpacing();
}

void TextParaFeatures::clearGlyphScaling() {
    if (holder_ != nullptr) holder_->clearGlyphScaling();
}

void TextParaFeatures::clearSingleWordJustification() {
    if (holder_ != nullptr) holder_->clearSingleWordJustification();
}

void TextParaFeatures::clearAutoLeadingPercentage() {
    if (holder_ != nullptr) holder_->clearAutoLeadingPercentage();
}

void TextParaFeatures::clearLeadingType() {
    if (holder_ != nullptr) holder_->clearLeadingType();
}

// This goes through the holder even where setTabStops would have skipped an empty set.
void TextParaFeatures::clearTabStops() {
    if (holder_ != nullptr) holder_->clearTabStops();
}

void TextParaFeatures::clearEveryLineComposer() {
    if (holder_ != nullptr) holder_->clearEveryLineComposer();
}

void TextParaFeatures::clearDefaultCharFeatures() {
    if (holder_ != nullptr) holder_->clearDefaultCharFeatures();
}

// Like the other clears, this does nothing on an empty handle.
void TextParaFeatures::clearComposerEngine() {
    if (holder_ != nullptr) holder_->clearComposerEngine();
}

}  // namespace zel::core
