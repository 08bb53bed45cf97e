// The art handle's operations that forward to the implementation art: each answers its
// empty value for a handle without implementation.
#include <algorithm>

#include <sdk/ai_art.h>
#include <sdk/ai_dimension_object.h>

#include "aip/EnumConverters.h"
#include "aip/Illustrator.h"
#include "aip/SuiteList.h"
#include "aip/art/Art.h"
#include "aip/art/ArtIterator.h"
#include "aip/art/ArtSuites.h"
#include "aip/document/Layer.h"
#include "core/art/Art.h"
#include "core/art/ArtIterator.h"
#include "core/art/detail/ArtCodes.h"
#include "core/art/detail/__IntArtData.h"
#include "core/detail/Bridge.h"
#include "core/document/Layer.h"

namespace zel::core {

namespace {

// A null art stays null. Otherwise the raw pointer is handed to the handle's pointer-to-pointer
// constructor, which takes ownership of the implementation art.
std::unique_ptr<Art> wrapNew(std::unique_ptr<zel::aip::Art> art) {
    if (art == nullptr) return nullptr;
    zel::aip::Art* raw = art.release();
    return std::make_unique<Art>(&raw);
}

// Core paint order codes are converted, then narrowed to the host's 16-bit order type.
std::int16_t hostOrder(std::int32_t order) { return static_cast<std::int16_t>(zel::aip::corePaintOrderToHost(order)); }

}  // namespace

// False without implementation; otherwise the implementation's own answer.
bool Art::dispose() { return impl() && impl()->dispose(); }

std::unique_ptr<Art> Art::duplicate(std::int32_t order, const Art* prep) const {
    if (!impl()) return nullptr;
    // A null prep passes a null implementation art; a new art from the host becomes a new handle
    // owned by the caller.
    return wrapNew(impl()->duplicate(hostOrder(order), prep != nullptr ? prep->impl() : nullptr));
}

void Art::reorder(std::int32_t order, const Art* prep) {
    // The same paint order conversion as duplicate; nothing happens without implementation.
    if (impl()) impl()->reorder(hostOrder(order), prep != nullptr ? prep->impl() : nullptr);
}

ArtHandle Art::artHandle() const { return impl() ? impl()->artHandle() : nullptr; }
void* Art::safeHandle() const { return impl() ? impl()->safeHandle() : nullptr; }
std::string Art::uuid() const { return impl() ? impl()->uuidString() : std::string(); }
bool Art::isValid() const { return impl() && impl()->isValid(); }
std::int32_t Art::artType() const { return impl() ? zel::aip::hostArtTypeToCore(impl()->type()) : 0; }

void Art::markDirty() {
    // The second argument is true here and false in markDirtyArtOnly; both do nothing without
    // implementation or without the art suite.
    if (impl() && sAIArt) sAIArt->MarkDirty(impl()->artHandle(), true);
}
void Art::markDirtyArtOnly() {
    if (impl() && sAIArt) sAIArt->MarkDirty(impl()->artHandle(), false);
}

bool Art::updateLink(bool force) {
    // True only with implementation and art suite, a kNoErr call, and a nonzero updated flag; a
    // host error or an unchanged link both answer false.
    AIBoolean updated = 0;
    return impl() && sAIArt && sAIArt->UpdateArtworkLink(impl()->artHandle(), force, &updated) == kNoErr &&
           updated != 0;
}

void Art::select() { if (impl()) impl()->select(); }
void Art::deselect() { if (impl()) impl()->deselect(); }
bool Art::isSelected() const { return impl() && impl()->isSelected(); }
bool Art::isFullySelected() const { return impl() && impl()->isFullySelected(); }
void Art::setSelected(bool on) { if (impl()) impl()->setSelected(on); }
bool Art::isEditable() const { return impl() && impl()->isEditable(); }
void Art::setEditable(bool on) { if (impl()) impl()->setEditable(on); }
bool Art::isLocked() const { return impl() && impl()->isLocked(); }
void Art::setLocked(bool on) { if (impl()) impl()->setLocked(on); }
bool Art::isHidden() const { return impl() && impl()->isHidden(); }
void Art::setHidden(bool on) { if (impl()) impl()->setHidden(on); }
bool Art::isAncestorSelected() const { return impl() && impl()->isAncestorSelected(); }
bool Art::isAncestorLocked() const { return impl() && impl()->isAncestorLocked(); }
bool Art::isAncestorHidden() const { return impl() && impl()->isAncestorHidden(); }
bool Art::isCenterPointVisible() const { return impl() && impl()->isCenterPointVisible(); }
void Art::setCenterPointVisible(bool on) { if (impl()) impl()->setCenterPointVisible(on); }
bool Art::hasFill() const { return impl() && impl()->hasFill(); }
bool Art::hasStroke() const { return impl() && impl()->hasStroke(); }
bool Art::isLayerGroup() const { return impl() && impl()->isLayerGroup(); }
bool Art::isClipGroup() const { return impl() && impl()->isClipGroup(); }
bool Art::isStyledArt() const { return impl() && impl()->isStyledArt(); }
bool Art::canIsolate() const { return impl() && impl()->canIsolate(); }
bool Art::isIsolated() const { return impl() && impl()->isIsolated(); }
bool Art::isolate(bool on) { return impl() && impl()->isolate(on); }

bool Art::hasAttributes(std::int32_t flags) const {
    // The core flags are converted to the host's bits before asking.
    return impl() && impl()->userAttributes(zel::aip::coreArtAttrsToHost(flags));
}

void Art::setAttribute(std::int32_t flags, bool on) {
    if (impl()) impl()->setUserAttributes(zel::aip::coreArtAttrsToHost(flags), on);
}

// Each single bit from 0x1 to 0x800 (twelve bits) is asked for on its own and ORed in. For
// example, if the host reports only 0x4 and 0x20, the word is 0x24. Without implementation every
// probe is false, so the word is 0.
std::int32_t Art::attributes() const {
    std::int32_t word = 0;
    for (std::int32_t flag = 1; flag <= 0x800; flag <<= 1) {
        if (hasAttributes(flag)) word |= flag;
    }
    return word;
}

void Art::setAttributes(std::int32_t word) {
    // The simple-style, active-style and part-of-compound flags are the host's to keep.
    for (std::int32_t flag : {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x400}) setAttribute(flag, (word & flag) != 0);
}

// A handle without implementation answers a default-constructed rectangle.
ArtboardRect Art::bounds() const { return impl() ? wrapArtboardRect(impl()->bounds()) : ArtboardRect(); }
ArtboardRect Art::extendedBounds() const {
    return impl() ? wrapArtboardRect(impl()->extendedBounds()) : ArtboardRect();
}
ArtboardRect Art::boundsWithOptions(std::int32_t flags) const {
    return impl() ? wrapArtboardRect(impl()->boundsWithOptions(coreBoundsFlagsToHost(flags))) : ArtboardRect();
}
ArtboardRect Art::transformedBounds(const TransformMatrix& matrix, std::int32_t flags) const {
    // A matrix without implementation also gives the empty rectangle, so the host is never asked
    // with a null matrix.
    if (!impl() || matrix.impl() == nullptr) return ArtboardRect();
    return wrapArtboardRect(impl()->transformBounds(matrix.impl(), coreBoundsFlagsToHost(flags)));
}
void Art::updateBounds() { if (impl()) impl()->updateBounds(); }
// Each of these four calls bounds() again, so reading all four asks the host four times. They
// answer the default rectangle's values without implementation.
double Art::left() const { return bounds().origin.x; }
double Art::top() const { return bounds().origin.y; }
double Art::width() const { return bounds().size.width; }
double Art::height() const { return bounds().size.height; }
double Art::length() const { return impl() ? impl()->length() : 0.0; }
double Art::area() const { return impl() ? impl()->area() : 0.0; }

std::unique_ptr<Layer> Art::layer() const {
    // The layer handle takes ownership of the released implementation layer the same way wrapNew
    // does for art.
    std::unique_ptr<zel::aip::Layer> layer = impl() ? impl()->layer() : nullptr;
    if (layer == nullptr) return nullptr;
    zel::aip::Layer* raw = layer.release();
    return std::make_unique<Layer>(&raw);
}

std::uint32_t Art::childCount() const { return impl() ? impl()->childCount() : 0; }
// Each relative comes back from the implementation as a new art and becomes a new caller-owned
// handle, or null when there is none.
std::unique_ptr<Art> Art::parent() const { return impl() ? wrapNew(impl()->parent()) : nullptr; }
std::unique_ptr<Art> Art::firstChild() const { return impl() ? wrapNew(impl()->firstChild()) : nullptr; }
std::unique_ptr<Art> Art::lastChild() const { return impl() ? wrapNew(impl()->lastChild()) : nullptr; }
std::unique_ptr<Art> Art::nextSibling() const { return impl() ? wrapNew(impl()->nextSibling()) : nullptr; }
std::unique_ptr<Art> Art::priorSibling() const { return impl() ? wrapNew(impl()->priorSibling()) : nullptr; }

std::unique_ptr<ArtIterator> Art::iterator() const {
    // Without implementation the caller still gets an iterator, but its null record makes atEnd
    // true at once.
    if (!impl()) return std::make_unique<ArtIterator>(nullptr);
    // The record takes the implementation's sibling iterator, which starts at this art.
    return std::make_unique<ArtIterator>(new __IntArtIterData(impl()->siblingIterator()));
}

void Art::expand(std::int32_t flags, std::int32_t steps) {
    if (impl()) impl()->expand(coreExpandFlagsToHost(flags), steps);
}

void Art::setClipGroup(bool clipped) {
    // This acts only on group art with the group suite acquired; for any other art the call is
    // silently ignored.
    if (impl() && sAIGroup && impl()->type() == kGroupArt) sAIGroup->SetGroupClipped(impl()->artHandle(), clipped);
}

namespace {

// The blend style suite, acquired on first use: no art constructor asks for it, and without
// it every blend setter would be lost and every getter answer its default.
AIBlendStyleSuite* blendStyle() {
    zel::aip::ensureSuites({{kAIBlendStyleSuite, kAIBlendStyleSuiteVersion, &sAIBlendStyle}});
    // The suite is asked for on each call through ensureSuites, and may still be null afterwards,
    // which each caller checks.
    return sAIBlendStyle;
}

}  // namespace

std::int32_t Art::blendMode() const {
    AIBlendingMode mode = 0;
    // No implementation, no suite and a host error all give 0, so a failure looks the same as a
    // real mode 0.
    if (!impl() || blendStyle() == nullptr || sAIBlendStyle->GetBlendingMode(impl()->artHandle(), &mode) != kNoErr) {
        return 0;
    }
    return hostBlendModeToCore(mode);
}

void Art::setBlendMode(std::int32_t mode) {
    // A negative converted code means there is no host mode for the core value, and the setter
    // then does nothing.
    const std::int32_t host = coreBlendModeToHost(mode);
    if (impl() && host >= 0 && blendStyle()) sAIBlendStyle->SetBlendingMode(impl()->artHandle(), host);
}

double Art::opacity() const {
    AIReal value = 1.0;
    // Without the suite or on error the answer is full opacity, 1.0.
    if (!impl() || blendStyle() == nullptr || sAIBlendStyle->GetOpacity(impl()->artHandle(), &value) != kNoErr) {
        return 1.0;
    }
    return value;
}

void Art::setOpacity(double value) {
    // The value is clamped first, so 1.5 is stored as 1.0 and -0.2 as 0.0.
    if (impl() && blendStyle()) sAIBlendStyle->SetOpacity(impl()->artHandle(), std::clamp(value, 0.0, 1.0));
}

std::int32_t Art::knockout() const {
    AIKnockout value = 0;
    if (!impl() || blendStyle() == nullptr || sAIBlendStyle->GetKnockout(impl()->artHandle(), &value) != kNoErr) {
        return 0;
    }
    return hostKnockoutToCore(value);
}

std::int32_t Art::inheritedKnockout() const {
    // This is the same fallback to 0 as knockout, but it asks for the knockout the art gets from
    // its ancestors.
    AIKnockout value = 0;
    if (!impl() || blendStyle() == nullptr ||
        sAIBlendStyle->GetInheritedKnockout(impl()->artHandle(), &value) != kNoErr) {
        return 0;
    }
    return hostKnockoutToCore(value);
}

void Art::setKnockout(std::int32_t value) {
    // As in setBlendMode, a negative converted value is never sent to the host.
    const std::int32_t host = coreKnockoutToHost(value);
    if (impl() && host >= 0 && blendStyle()) sAIBlendStyle->SetKnockout(impl()->artHandle(), host);
}

namespace {

// Hosts from 28.1 on have dimension objects.
bool hostHasDimensionObjects() {
    // Without an application instance the answer is false.
    const zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (app == nullptr) return false;
    const std::int32_t major = app->majorVersion();
    // 28.0 gives false, 28.1 gives true, and 29.0 gives true on the major number alone.
    return major > 28 || (major == 28 && app->minorVersion() >= 1);
}

}  // namespace

// The host is asked about group art, but its answer is not passed on: the handle answers
// false for every art, dimension groups included.
bool Art::isDimensionObject() const {
    if (!impl() || impl()->type() != kGroupArt || !hostHasDimensionObjects()) return false;
    // The suite is acquired only after the art passes the group and version checks.
    zel::aip::ensureSuites({{kAIDimensionObjectSuite, kAIDimensionObjectSuiteVersion, &sAIDimensionObject}});
    AIBoolean isDimension = false;
    if (sAIDimensionObject != nullptr) sAIDimensionObject->IsDimensionObject(impl()->artHandle(), &isDimension);
    return false;
}

}  // namespace zel::core
