/*
 * Stores colours as JSON objects made of numeric members. PersistentColor keeps four reals, __r,
 * __g, __b and __o (defaults 0, 0, 0, 1), through PersistentNumberShape. PersistentArtColor binds
 * a platform dictionary over its node and gets or adds nine members: four channels, a kind, and
 * the spot flags, name, tint and type. Its setValue resets all of them, then writes the host
 * colour record's kind and channels, and rebuildColor turns the stored members back into an
 * ArtColor. Both classes answer value() from a cache, so every constructor and setter rebuilds
 * that cache after changing the node.
 */
#include "aip/prefs/PersistentColor.h"

#include <sdk/ai_custom_color.h>

#include "aip/Suite.h"
#include "zel_plat/Sources/prefs/PersistentDictionary.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

namespace zel::aip {

namespace {

// "__type" values for the models the host's colour record has no kind for.
constexpr std::int64_t kLabKind = 64217;
// A local kind outside the host record's own kinds; rebuildColor switches on it to tell HSB apart
// from the host kinds.
constexpr std::int64_t kHSBKind = 64231;
// A reset colour is stored as the host's none kind. rebuildColor's switch sends it to the default
// branch, which leaves the cache as it was.
constexpr std::int64_t kNoneKind = kNoneColor;

}  // namespace

PersistentColor::PersistentColor(json::Node* node)
    : PersistentNumberShape(node, plat::PersistentDataType::Color, {{"__r", 0}, {"__g", 0}, {"__b", 0}, {"__o", 1}}) {
    rebuildColor();
}

PersistentColor::PersistentColor(const Color& value, const std::string& key)
    : PersistentColor(json::Node::create(json::Object, key)) {
    // The delegated constructor builds the cache from the defaults; setValue then stores the value
    // and rebuilds the cache again.
    setValue(value);
}

Color PersistentColor::value() const { return cached_; }

bool PersistentColor::setValue(const Color& value) {
    // The cache is rebuilt whether or not the store succeeded, so value() follows what the node
    // now holds.
    const bool stored = store({value.red, value.green, value.blue, value.alpha});
    rebuildColor();
    return stored;
}

void PersistentColor::rebuildColor() { cached_ = Color(real(0), real(1), real(2), real(3)); }

PersistentArtColor::PersistentArtColor(json::Node* node) : PersistentData(node, plat::PersistentDataType::ArtColor) {
    // Acquires the custom colour suite, where not yet held, before bind reads the members.
    Suite::ensure(kAICustomColorSuite, kAICustomColorSuiteVersion, &sAICustomColor);
    bind();
}

PersistentArtColor::PersistentArtColor(const ArtColor& value, const std::string& key)
    : PersistentData(json::Node::create(json::Object, key), plat::PersistentDataType::ArtColor) {
    bind();
    setValue(value);
}

PersistentArtColor::~PersistentArtColor() {
    for (plat::PersistentNumber* number : numbers_) delete number;
    delete customName_;
    delete inner_;
}

void PersistentArtColor::bind() {
    // inner_ wraps the same node under its own reference, so the members it gets or adds are
    // written into this colour's object.
    inner_ = new plat::PersistentDictionary(json::Node::retainIfAny(node_));
    // Each getOrAdd reads an existing member or adds it with its default, so a node lacking some
    // keys still binds.
    numbers_[C1] = inner_->getOrAddReal("__c1", 0);
    numbers_[C2] = inner_->getOrAddReal("__c2", 0);
    numbers_[C3] = inner_->getOrAddReal("__c3", 0);
    numbers_[C4] = inner_->getOrAddReal("__c4", 0);
    numbers_[Kind] = inner_->getOrAddInteger("__type", kNoneKind);
    numbers_[CustomFlags] = inner_->getOrAddInteger("__customFlags", 1);
    customName_ = inner_->getOrAddString("__customName", std::string());
    numbers_[CustomTint] = inner_->getOrAddReal("__customTint", 1);
    numbers_[CustomType] = inner_->getOrAddInteger("__customType", 0);
    rebuildColor();
}

double PersistentArtColor::real(Member member) const { return numbers_[member]->realValue(); }

std::int64_t PersistentArtColor::integer(Member member) const { return numbers_[member]->integerValue(); }

ArtColor PersistentArtColor::value() const { return cached_; }

bool PersistentArtColor::setValue(const ArtColor& value) {
    // Each member's result is that of the last store made to it.
    bool stored[NumberCount];
    // Everything is reset first, so no channel, spot name or tint from a previous colour survives.
    // For example, switching from CMYK to gray leaves C2 to C4 at 0.
    numbers_[Kind]->setInteger(kNoneKind);
    // CustomTint is set to 0 here and to 1 on the next line; only the later result is kept in
    // stored.
    for (Member member : {C1, C2, C3, C4, CustomTint}) stored[member] = numbers_[member]->setReal(0);
    stored[CustomTint] = numbers_[CustomTint]->setReal(1);
    stored[CustomFlags] = numbers_[CustomFlags]->setInteger(1);
    stored[CustomType] = numbers_[CustomType]->setInteger(0);
    bool nameStored = customName_->setValue(std::string());

    const AIColor record = value.hostColor();
    // The record's kind is stored for every type; for Lab and HSB it is then replaced by the local
    // kind, whose store result is not kept.
    stored[Kind] = numbers_[Kind]->setInteger(record.kind);
    // channels writes its values to C1, C2 and on in order, and any member it does not reach keeps
    // the 0 from the reset. For example, an RGB colour writes C1 to C3 and C4 stays 0.
    auto channels = [&](std::initializer_list<double> values) {
        int member = C1;
        for (double channel : values) {
            stored[member] = numbers_[member]->setReal(channel);
            ++member;
        }
    };
    // spot overwrites the four spot members with the colour's flags and name, the record's tint
    // and the given type. The type matches rebuildColor's custom cases: 0 for four channels, 1 for
    // RGB, 2 for Lab.
    auto spot = [&](std::int64_t customType) {
        stored[CustomFlags] = numbers_[CustomFlags]->setInteger(value.spotFlags());
        nameStored = customName_->setValue(value.spotName());
        stored[CustomTint] = numbers_[CustomTint]->setReal(record.c.c.tint);
        stored[CustomType] = numbers_[CustomType]->setInteger(customType);
    };
    double v[4] = {0, 0, 0, 0};
    // A type not listed keeps the reset values together with the record's kind.
    switch (value.colorType()) {
        case ArtColor::GrayColorType: channels({record.c.g.gray}); break;
        case ArtColor::RGBColorType: channels({record.c.rgb.red, record.c.rgb.green, record.c.rgb.blue}); break;
        case ArtColor::CMYKColorType:
            channels({record.c.f.cyan, record.c.f.magenta, record.c.f.yellow, record.c.f.black});
            break;
        case ArtColor::LabColorType:
            numbers_[Kind]->setInteger(kLabKind);
            value.lab(v[0], v[1], v[2]);
            channels({v[0], v[1], v[2]});
            break;
        case ArtColor::HSBColorType:
            numbers_[Kind]->setInteger(kHSBKind);
            value.hsb(v[0], v[1], v[2]);
            channels({v[0], v[1], v[2]});
            break;
        case ArtColor::SpotRGBColorType:
            spot(1);
            value.rgb(v[0], v[1], v[2]);
            channels({v[0], v[1], v[2]});
            break;
        case ArtColor::SpotCMYKColorType:
            spot(0);
            value.cmyk(v[0], v[1], v[2], v[3]);
            channels({v[0], v[1], v[2], v[3]});
            break;
        case ArtColor::SpotLabColorType:
            spot(2);
            value.lab(v[0], v[1], v[2]);
            channels({v[0], v[1], v[2]});
            break;
        default: break;
    }
    rebuildColor();
    bool all = nameStored;
    // true only when every kept store result and the name store succeeded.
    for (bool one : stored) all = all && one;
    return all;
}

void PersistentArtColor::rebuildColor() {
    const double c1 = real(C1), c2 = real(C2), c3 = real(C3), c4 = real(C4);
    // Mirrors setValue: host kinds for gray, four-channel and three-channel colours, the local
    // kinds for Lab and HSB, and the custom kind for spots.
    switch (integer(Kind)) {
        case kGrayColor: cached_ = ArtColor(c1); break;
        case kFourColor: cached_ = ArtColor(c1, c2, c3, c4); break;
        case kThreeColor: cached_ = ArtColor::fromRGB(c1, c2, c3); break;
        case kLabKind: cached_ = ArtColor::fromLab(c1, c2, c3); break;
        case kHSBKind: cached_ = ArtColor::fromHSB(c1, c2, c3); break;
        case kCustomColor: {
            switch (integer(CustomType)) {
                case 0: cached_ = ArtColor(c1, c2, c3, c4); break;
                case 1: cached_ = ArtColor::fromRGB(c1, c2, c3); break;
                case 2: cached_ = ArtColor::fromLab(c1, c2, c3); break;
                // An unknown custom type returns without touching the cache and skips makeSpot.
                default: return;
            }
            // Only the low 16 bits of the stored flags reach makeSpot; for example, 0x10001
            // becomes 1.
            cached_.makeSpot(customName_->value(), real(CustomTint),
                             static_cast<std::int16_t>(integer(CustomFlags) & 0xFFFF));
            break;
        }
        // Any other kind, the none kind included, keeps the previous cache.
        default: break;
    }
}

}  // namespace zel::aip
