/*
 * Implements the artboard wrapper. Each getter and setter opens a short-lived properties object
 * for the stored index through the local holder class, asks the host for one field, and lets the
 * holder's destructor dispose the object. Points and lengths are multiplied by the document scale
 * on the way out and divided by it on the way in, so a value written reads back in the same units.
 * Every public method first checks valid_, and only a successful dispose clears it. Colour writes
 * go through a helper that builds an RGB or a CMYK host record.
 */
#include "aip/document/Artboard.h"

#include "aip/text/HostText.h"
#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "aip/document/ArtboardList.h"
#include "aip/document/CurrentDocument.h"

namespace zel::aip {

namespace {

// The properties of one artboard for the length of one operation; empty when the host
// has none for the index.
class ArtboardProperties {
public:
    // Init allocates the object. If it fails, properties_ is nulled so the destructor disposes
    // nothing, and a missing suite leaves it null as well.
    explicit ArtboardProperties(std::int32_t index) {
        if (sAIArtboard == nullptr || sAIArtboard->Init(&properties_) != kNoErr) {
            properties_ = nullptr;
            return;
        }
        ArtboardList list;
        // The list lives only for this constructor, and the filled properties are used after it is
        // released. If the list or the lookup fails, the object Init made is disposed at once and
        // nulled, so get() answers null.
        if (list.get() == nullptr || sAIArtboard->GetArtboardProperties(list.get(), index, properties_) != kNoErr) {
            sAIArtboard->Dispose(properties_);
            properties_ = nullptr;
        }
    }
    // Disposes only while the object is still owned; release() nulls the pointer so a handed-over
    // object is not disposed twice.
    ~ArtboardProperties() {
        if (properties_ != nullptr && sAIArtboard != nullptr) sAIArtboard->Dispose(properties_);
    }
    ArtboardProperties(const ArtboardProperties&) = delete;
    ArtboardProperties& operator=(const ArtboardProperties&) = delete;
    AIArtboardPropertiesRef get() const { return properties_; }
    // Hands the object over to the caller, who disposes it.
    AIArtboardPropertiesRef release() {
        // After this the destructor finds null and leaves the object to the caller.
        AIArtboardPropertiesRef taken = properties_;
        properties_ = nullptr;
        return taken;
    }

private:
    AIArtboardPropertiesRef properties_ = nullptr;
};

// The host's record for a colour: RGB for the models the RGB conversion keeps, CMYK for
// the rest; the none colour's own record.
AIColor hostArtboardColor(const ArtColor& color) {
    // Starts from the colour's own host record. The none colour, found by comparing with a default
    // ArtColor, goes back unchanged.
    AIColor record = color.hostColor();
    if (color.equals(ArtColor())) return record;
    // Each branch resets the record to zeros before filling it, so no field of the colour's own
    // record survives the conversion.
    switch (color.colorType()) {
        case ArtColor::GrayColorType:
        case ArtColor::RGBColorType:
        case ArtColor::LabColorType:
        case ArtColor::HSBColorType:
        case ArtColor::SpotRGBColorType:
        case ArtColor::SpotLabColorType: {
            double red = 0, green = 0, blue = 0;
            color.rgb(red, green, blue);
            record = AIColor{};
            record.kind = kThreeColor;
            record.c.rgb = {static_cast<AIReal>(red), static_cast<AIReal>(green), static_cast<AIReal>(blue)};
            return record;
        }
        // Every type not listed above, including CMYK and spot colours defined in other models,
        // goes through the CMYK conversion.
        default: {
            double cyan = 0, magenta = 0, yellow = 0, black = 0;
            color.cmyk(cyan, magenta, yellow, black);
            record = AIColor{};
            record.kind = kFourColor;
            record.c.f = {static_cast<AIReal>(cyan), static_cast<AIReal>(magenta), static_cast<AIReal>(yellow),
                          static_cast<AIReal>(black)};
            return record;
        }
    }
}

}  // namespace

// Loads the artboard and Unicode string suites. Later methods reach the suite only after a list or
// properties object was obtained, and neither exists without the suite.
Artboard::Artboard(std::int32_t index) : index_(index) {
    Suite::ensure(kAIArtboardSuite, kAIArtboardSuiteVersion, &sAIArtboard);
    ensureUnicodeStringSuite();
}

// Copies only the index, so the clone is valid even when this object is not.
std::unique_ptr<Artboard> Artboard::clone() const { return std::make_unique<Artboard>(index_); }

AIArtboardPropertiesRef Artboard::properties() const {
    if (!valid_) return nullptr;
    ArtboardProperties properties(index_);
    // release() keeps the local holder from disposing what the caller now owns.
    return properties.release();
}

// valid_ is cleared only when the host reports the delete done. A failed delete leaves the object
// valid and usable.
bool Artboard::dispose() {
    if (!valid_) return false;
    ArtboardList list;
    if (list.get() == nullptr || sAIArtboard->Delete(list.get(), index_) != kNoErr) return false;
    valid_ = false;
    return true;
}

// Only this object's validity is checked; the other's flag is not looked at.
bool Artboard::operator==(const Artboard* other) const { return valid_ && other != nullptr && other->index() == index_; }

ArtboardRect Artboard::bounds() const {
    if (!valid_) return ArtboardRect();
    ArtboardProperties properties(index_);
    AIRealRect position{};
    if (properties.get() == nullptr || sAIArtboard->GetPosition(properties.get(), &position) != kNoErr) {
        return ArtboardRect();
    }
    // With scale 2, a host left edge of 10 becomes 20 in document units.
    const double scale = documentScaleOrOne();
    position.left *= scale;
    position.top *= scale;
    position.right *= scale;
    position.bottom *= scale;
    return ArtboardRect(position);
}

void Artboard::setBounds(const ArtboardRect& bounds) {
    if (!valid_) return;
    const double scale = documentScaleOrOne();
    ArtboardRect scaled(bounds);
    // The inverse of bounds(): with scale 2, a width of 100 goes to the host as 50. The host's
    // result is not checked.
    scaled.origin.x /= scale;
    scaled.origin.y /= scale;
    scaled.size.width /= scale;
    scaled.size.height /= scale;
    ArtboardProperties properties(index_);
    if (properties.get() != nullptr) sAIArtboard->SetPosition(properties.get(), scaled.asAIRealRect());
}

ArtboardPoint Artboard::rulerOrigin() const {
    if (!valid_) return ArtboardPoint();
    ArtboardProperties properties(index_);
    AIRealPoint origin{};
    if (properties.get() == nullptr || sAIArtboard->GetRulerOrigin(properties.get(), &origin) != kNoErr) {
        return ArtboardPoint();
    }
    const double scale = documentScaleOrOne();
    // Unlike the document view's points, v is not negated here; it is only scaled.
    return ArtboardPoint(origin.h * scale, origin.v * scale);
}

void Artboard::setRulerOrigin(const ArtboardPoint& origin) {
    if (!valid_) return;
    const double scale = documentScaleOrOne();
    // With scale 2, an origin of (30, 40) goes to the host as (15, 20).
    const AIRealPoint host{static_cast<AIReal>(origin.x / scale), static_cast<AIReal>(origin.y / scale)};
    ArtboardProperties properties(index_);
    if (properties.get() != nullptr) sAIArtboard->SetRulerOrigin(properties.get(), host);
}

std::string Artboard::name() const {
    // An empty string stands for no validity, no Unicode suite, no properties or a host error, as
    // well as for an artboard whose name is empty.
    if (!valid_ || !ensureUnicodeStringSuite()) return {};
    ArtboardProperties properties(index_);
    if (properties.get() == nullptr) return {};
    ai::UnicodeString name;
    if (sAIArtboard->GetName(properties.get(), name.ref()) != kNoErr) return {};
    return unicodeStringToUtf8(name);
}

void Artboard::setName(const std::string& name) {
    if (!valid_ || !ensureUnicodeStringSuite()) return;
    ArtboardProperties properties(index_);
    if (properties.get() == nullptr) return;
    const ai::UnicodeString text = utf8ToUnicodeString(name);
    // The host's result is ignored, so a refused name fails silently.
    sAIArtboard->SetName(properties.get(), text.ref());
}

bool Artboard::isActive() const {
    if (!valid_) return false;
    ArtboardList list;
    ASInt32 active = -1;
    // The list must be obtained first because the active index is read from it. Any failure
    // answers false.
    return list.get() != nullptr && sAIArtboard->GetActive(list.get(), &active) == kNoErr && active == index_;
}

ArtColor Artboard::color() const {
    if (!valid_) return ArtColor();
    ArtboardProperties properties(index_);
    AIColor record{};
    if (properties.get() == nullptr || sAIArtboard->GetColor(properties.get(), &record) != kNoErr) return ArtColor();
    // The host record is wrapped as it comes; no conversion back to the colour's earlier model
    // happens.
    return ArtColor(record);
}

void Artboard::setColor(const ArtColor& color) {
    if (!valid_) return;
    // The record is built before the properties are opened, so a conversion needs no host object.
    const AIColor record = hostArtboardColor(color);
    ArtboardProperties properties(index_);
    if (properties.get() != nullptr) sAIArtboard->SetColor(properties.get(), &record);
}

namespace {

using FlagGetter = AIErr (*)(AIArtboardPropertiesRef, ASBoolean*);
using FlagSetter = AIErr (*)(AIArtboardPropertiesRef, ASBoolean);

// The host's error code is not looked at: a failed read leaves the zeroed byte.
bool readFlag(std::int32_t index, FlagGetter AIArtboardSuite::*getter) {
    ArtboardProperties properties(index);
    ASBoolean value = 0;
    // The member pointer picks the getter, so one helper serves both flags. A missing properties
    // object also yields false.
    if (properties.get() != nullptr) (sAIArtboard->*getter)(properties.get(), &value);
    return value != 0;
}

void writeFlag(std::int32_t index, FlagSetter AIArtboardSuite::*setter, bool value) {
    ArtboardProperties properties(index);
    // The host's result is ignored.
    if (properties.get() != nullptr) (sAIArtboard->*setter)(properties.get(), value ? 1 : 0);
}

}  // namespace

// These wrappers do the validity check, which the helpers leave out.
bool Artboard::flagA() const { return valid_ && readFlag(index_, &AIArtboardSuite::GetFlagA); }
void Artboard::setFlagA(bool value) { if (valid_) writeFlag(index_, &AIArtboardSuite::SetFlagA, value); }
bool Artboard::flagB() const { return valid_ && readFlag(index_, &AIArtboardSuite::GetFlagB); }
void Artboard::setFlagB(bool value) { if (valid_) writeFlag(index_, &AIArtboardSuite::SetFlagB, value); }

}  // namespace zel::aip
