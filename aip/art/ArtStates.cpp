// Selection, lock, visibility and the other states of the implementation art.
#include "aip/art/Art.h"
#include "aip/art/ArtSuites.h"

namespace zel::aip {

namespace {

// select and deselect set or clear both bits together.
constexpr std::int32_t kSelectionBits = kArtSelected | kArtFullySelected;

}  // namespace

bool Art::userAttributes(std::int32_t mask) const {
    ASInt32 attr = 0;
    // False for invalid art, a missing suite or a host error. Otherwise true when any bit of the
    // mask is set, so a mask of several bits answers "any", not "all".
    if (!valid_ || sAIArt == nullptr || sAIArt->GetArtUserAttr(handle_, mask, &attr) != kNoErr) return false;
    return (attr & mask) != 0;
}

void Art::setUserAttributes(std::int32_t mask, bool on) {
    // With on, the whole mask is written; with off, every masked bit is cleared. A host error
    // returns before any child is touched.
    if (!valid_ || sAIArt == nullptr || sAIArt->SetArtUserAttr(handle_, mask, on ? mask : 0) != kNoErr) return;
    const std::int16_t hostType = type();
    // Only selection changes spread, and only below group and compound path art; lock and hide
    // stay on the art itself.
    if ((mask & kSelectionBits) == 0 || (hostType != kGroupArt && hostType != kCompoundPathArt)) return;
    // Groups among the children pass it further down.
    for (std::unique_ptr<Art> child = firstChild(); child != nullptr; child = child->nextSibling()) {
        // Children always get both selection bits, even when the mask held one of them. Selecting
        // a group with kArtSelected alone therefore marks its children fully selected as well.
        child->setUserAttributes(kSelectionBits, on);
    }
}

bool Art::isSelected() const { return userAttributes(kArtSelected); }
bool Art::isFullySelected() const { return userAttributes(kArtFullySelected); }
bool Art::isLocked() const { return userAttributes(kArtLocked); }
bool Art::isHidden() const { return userAttributes(kArtHidden); }
void Art::select() { setUserAttributes(kSelectionBits, true); }
void Art::deselect() { setUserAttributes(kSelectionBits, false); }
void Art::setSelected(bool selected) { selected ? select() : deselect(); }
void Art::setLocked(bool locked) { setUserAttributes(kArtLocked, locked); }
void Art::setHidden(bool hidden) { setUserAttributes(kArtHidden, hidden); }
// Only the art's own lock counts; a locked ancestor does not make the art uneditable.
bool Art::isEditable() const { return valid_ && !isLocked(); }
void Art::setEditable(bool editable) { setLocked(!editable); }

namespace {

// True at the first ancestor of the art for which the test holds.
template <class Test>
bool anyAncestor(const Art& art, Test test) {
    // The art itself is not tested. Each step asks for a fresh parent object, and the walk also
    // goes up through layer group art.
    for (std::unique_ptr<Art> up = art.parent(); up != nullptr; up = up->parent()) {
        if (test(*up)) return true;
    }
    return false;
}

}  // namespace

bool Art::isAncestorSelected() const {
    return valid_ && anyAncestor(*this, [](const Art& a) { return a.isSelected(); });
}
bool Art::isAncestorLocked() const {
    return valid_ && anyAncestor(*this, [](const Art& a) { return a.isLocked(); });
}
bool Art::isAncestorHidden() const {
    return valid_ && anyAncestor(*this, [](const Art& a) { return a.isHidden(); });
}

bool Art::hasFill() const { return valid_ && sAIArt != nullptr && sAIArt->ArtHasFill(handle_) != 0; }
bool Art::hasStroke() const { return valid_ && sAIArt != nullptr && sAIArt->ArtHasStroke(handle_) != 0; }
bool Art::isStyledArt() const { return valid_ && sAIArt != nullptr && sAIArt->IsArtStyledArt(handle_) != 0; }

bool Art::isLayerGroup() const {
    ASBoolean flag = 0;
    return valid_ && sAIArt != nullptr && sAIArt->IsArtLayerGroup(handle_, &flag) == kNoErr && flag != 0;
}

// Art that is not group art answers false without asking the host.
bool Art::isClipGroup() const {
    AIBoolean clipped = 0;
    return valid_ && sAIGroup != nullptr && type() == kGroupArt &&
           sAIGroup->GetGroupClipped(handle_, &clipped) == kNoErr && clipped != 0;
}

bool Art::isCenterPointVisible() const {
    AIBoolean visible = 0;
    return valid_ && sAIArt != nullptr && sAIArt->GetArtCenterPointVisible(handle_, &visible) == kNoErr &&
           visible != 0;
}

void Art::setCenterPointVisible(bool visible) {
    if (valid_ && sAIArt != nullptr) sAIArt->SetArtCenterPointVisible(handle_, visible);
}

namespace {

// The parent when it is an art of its own, not a layer's group art.
std::unique_ptr<Art> innerParent(const Art& art) {
    std::unique_ptr<Art> up = art.parent();
    return up != nullptr && !up->isLayerGroup() ? std::move(up) : nullptr;
}

}  // namespace

// Climbs through inner parents until one of them can be isolated; a layer's group art ends the
// climb.
bool Art::canIsolate() const {
    if (!valid_ || sAIIsolationMode == nullptr) return false;
    if (sAIIsolationMode->CanIsolateArt(handle_) != 0) return true;
    std::unique_ptr<Art> up = innerParent(*this);
    return up != nullptr && up->canIsolate();
}

bool Art::isIsolated() const {
    if (!valid_ || sAIIsolationMode == nullptr) return false;
    if (sAIIsolationMode->IsIsolatedArt(handle_) != 0) return true;
    std::unique_ptr<Art> up = innerParent(*this);
    if (up != nullptr && up->isIsolated()) return true;
    AIArtHandle isolated = nullptr;
    AIArtHandle isolatedParent = nullptr;
    // As a last check, while the host is in isolation mode, any ancestor (layer group art
    // included) that is the isolated art counts.
    if (sAIIsolationMode->IsInIsolationMode() == 0 ||
        sAIIsolationMode->GetIsolatedArtAndParents(&isolated, &isolatedParent) != kNoErr || isolated == nullptr) {
        return false;
    }
    for (std::unique_ptr<Art> a = parent(); a != nullptr; a = a->parent()) {
        if (a->artHandle() == isolated) return true;
    }
    return false;
}

bool Art::isolate(bool on) {
    if (!valid_ || sAIIsolationMode == nullptr) return false;
    if (sAIIsolationMode->CanIsolateArt(handle_) != 0) {
        // Returns true once the host was asked, whatever that call returned; the flag is passed on
        // unchanged.
        sAIIsolationMode->EnterIsolationMode(handle_, on);
        return true;
    }
    std::unique_ptr<Art> up = innerParent(*this);
    // Art that cannot be isolated hands the request to its nearest inner parent.
    return up != nullptr && up->isolate(on);
}

}  // namespace zel::aip
