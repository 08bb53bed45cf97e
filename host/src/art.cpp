// Art types and knockouts by name, and comparisons of the plain art values.
#include <aihost/art.h>

#include <tuple>

namespace aihost {

namespace {

struct TypeName {
    ArtType type;
    std::string_view name;
};

// The one table that both artTypeName and artTypeNamed scan, so an entry added here works in both
// directions. Both lookups stop at the first match, so a repeated type or name would hide the
// later entry in one direction.
constexpr TypeName kTypeNames[] = {
    {ArtType::Group, "group"},
    {ArtType::Path, "path"},
    {ArtType::CompoundPath, "compound path"},
    {ArtType::Placed, "placed"},
    {ArtType::Raster, "raster"},
    {ArtType::PluginGroup, "plugin group"},
    {ArtType::Mesh, "mesh"},
    {ArtType::TextFrame, "text frame"},
    {ArtType::SymbolInstance, "symbol instance"},
    {ArtType::Foreign, "foreign"},
    {ArtType::LegacyText, "legacy text"},
};

// Coordinates compare exactly, so points that differ only by rounding are unequal; the matrix and
// placement comparisons below share this rule.
bool same(const AIRealPoint& a, const AIRealPoint& b) { return a.h == b.h && a.v == b.v; }

bool sameMatrix(const AIRealMatrix& x, const AIRealMatrix& y) {
    return std::tie(x.a, x.b, x.c, x.d, x.tx, x.ty) == std::tie(y.a, y.b, y.c, y.d, y.tx, y.ty);
}

}  // namespace

std::string_view artTypeName(ArtType type) {
    for (const TypeName& t : kTypeNames)
        if (t.type == type) return t.name;
    // A type missing from the table reads as "unknown", and artTypeNamed gives nullopt for that
    // word, so such a type does not survive a round trip.
    return "unknown";
}

std::optional<ArtType> artTypeNamed(std::string_view name) {
    for (const TypeName& t : kTypeNames)
        if (t.name == name) return t.type;
    return std::nullopt;
}

bool holdsArt(ArtType type) {
    // Only these three types count as holding art; every other type answers false, including
    // symbol instances.
    return type == ArtType::Group || type == ArtType::CompoundPath || type == ArtType::PluginGroup;
}

std::string_view knockoutName(Knockout knockout) {
    // Any value other than On or Inherited reads "off", so even an out-of-range Knockout gets a
    // name. knockoutNamed accepts only the three exact lowercase words.
    return knockout == Knockout::On ? "on" : knockout == Knockout::Inherited ? "inherited" : "off";
}

std::optional<Knockout> knockoutNamed(std::string_view name) {
    if (name == "off") return Knockout::Off;
    if (name == "on") return Knockout::On;
    if (name == "inherited") return Knockout::Inherited;
    return std::nullopt;
}

bool Anchor::operator==(const Anchor& o) const {
    return same(point, o.point) && same(in, o.in) && same(out, o.out) && corner == o.corner;
}

bool GradientPlacement::operator==(const GradientPlacement& o) const {
    return same(origin, o.origin) && sameMatrix(matrix, o.matrix) &&
           std::tie(angle, length, highlightAngle, highlightLength) ==
               std::tie(o.angle, o.length, o.highlightAngle, o.highlightLength);
}

bool PatternPlacement::operator==(const PatternPlacement& o) const {
    return same(scale, o.scale) && sameMatrix(transform, o.transform) &&
           std::tie(shiftDistance, shiftAngle, rotation, reflect, reflectAngle, shearAngle, shearAxis) ==
               std::tie(o.shiftDistance, o.shiftAngle, o.rotation, o.reflect, o.reflectAngle, o.shearAngle, o.shearAxis);
}

const TextLook& TextCharacter::look() const {
    // A function-local static, built once, so a character with no look of its own can still return
    // a reference that outlives the call.
    static const TextLook plain;
    return look_ ? *look_ : plain;
}

void TextCharacter::hold(TextLook look) {
    // The plain look is no look at all, so plain text holds nothing per character.
    if (look == TextLook{}) look_.reset();
    else look_ = std::make_shared<const TextLook>(std::move(look));
}

bool TextCharacter::operator==(const TextCharacter& o) const {
    // sharesLook is a shortcut for two characters pointing at one shared look. Otherwise looks
    // compare by value, so two characters with no stored look are equal, since each reads the
    // plain look.
    return kernType == o.kernType && kernValue == o.kernValue && (sharesLook(o) || look() == o.look());
}

bool TextFrame::operator==(const TextFrame& o) const {
    return same(anchor, o.anchor) && sameMatrix(matrix, o.matrix) &&
           std::tie(kind, capacity, chain, link, story) == std::tie(o.kind, o.capacity, o.chain, o.link, o.story);
}

bool ArtProperties::operator==(const ArtProperties& o) const {
    const auto fields = [](const ArtProperties& p) {
        return std::tie(p.type, p.userAttributes, p.uuid, p.blendMode, p.opacity, p.knockout, p.centerPointVisible,
                        p.storedName, p.clipped, p.anchors, p.closed, p.guide, p.style, p.frame, p.symbol, p.customColors);
    };
    const auto rect = [](const AIRealRect& r) { return std::tie(r.left, r.top, r.right, r.bottom); };
    // Bounds compare field by field through std::tie, joined to the tie of all other properties.
    return fields(*this) == fields(o) && rect(bounds) == rect(o.bounds);
}

}  // namespace aihost
