// The values of a document's art and layers, without handles: what a document file holds,
// what Application::newDocument and openDocument build the live tree from, and what a
// document's tree reads back as. Stacking: the first in a list is the frontmost.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ai_types.h>

#include <aihost/dictionary_spec.h>

namespace aihost {

// The host's art type codes.
enum class ArtType : std::int16_t {
    Group = 1,
    Path = 2,
    CompoundPath = 3,
    Placed = 7,
    Raster = 9,
    PluginGroup = 10,
    Mesh = 11,
    TextFrame = 12,
    SymbolInstance = 13,
    Foreign = 14,
    LegacyText = 15,
};

// The name a document file gives a type ("group", "compound path" ...), and back.
std::string_view artTypeName(ArtType type);
std::optional<ArtType> artTypeNamed(std::string_view name);
// Whether art of the type holds other art: groups, compound paths (their paths) and
// plug-in groups (their result art).
bool holdsArt(ArtType type);

enum class Knockout : std::int8_t { Off = 0, On = 1, Inherited = 2 };
// "off", "on", "inherited", and back.
std::string_view knockoutName(Knockout knockout);
std::optional<Knockout> knockoutNamed(std::string_view name);

struct Color {
    AIReal red = 0, green = 0, blue = 0;  // 0 to 1
    bool operator==(const Color&) const = default;
};

// Where a gradient lies in a paint: the host's gradient style without its handle.
struct GradientPlacement {
    AIRealPoint origin{0, 0};
    AIReal angle = 0;  // degrees
    AIReal length = 0;
    AIRealMatrix matrix{1, 0, 0, 1, 0, 0};
    AIReal highlightAngle = 0;  // degrees
    AIReal highlightLength = 0;
    bool operator==(const GradientPlacement& o) const;
};

// How a pattern's tiles lie in a paint: the host's pattern style without its handle.
struct PatternPlacement {
    AIReal shiftDistance = 0;
    AIReal shiftAngle = 0;      // degrees
    AIRealPoint scale{100, 100};  // per cent
    AIReal rotation = 0;        // degrees
    bool reflect = false;
    AIReal reflectAngle = 0;  // degrees
    AIReal shearAngle = 0;    // degrees
    AIReal shearAxis = 0;     // degrees
    AIRealMatrix transform{1, 0, 0, 1, 0, 0};
    bool operator==(const PatternPlacement& o) const;
};

enum class PaintKind : std::int8_t { Color = 0, Custom = 1, Gradient = 2, Pattern = 3 };

// What a fill or a stroke paints with: an RGB colour, or a resource of the art's document
// named as a symbol instance names its symbol (a custom colour at a tint, a gradient or a
// pattern with its placement), so that a document file can hold it. Renaming the resource
// renames the paint; deleting it leaves the colour the paint was shown with (HOST.md).
struct Paint {
    Paint() = default;
    Paint(const Color& rgb) : color(rgb) {}  // NOLINT: an RGB colour is a paint

    PaintKind kind = PaintKind::Color;
    Color color;           // Color
    std::string resource;  // Custom, Gradient, Pattern: the resource's name in the document
    AIReal tint = 0;       // Custom: 0 the full colour, 1 white
    GradientPlacement gradient;
    PatternPlacement pattern;
    bool operator==(const Paint&) const = default;
};

// A fill or a stroke: a paint, or none. It answers as std::optional<Paint> does, but keeps
// the paint on the heap: a paint is large, and most art (every text frame) carries a style
// that paints nothing, so an empty one costs a pointer, not a paint's room.
class OptionalPaint {
public:
    OptionalPaint() = default;
    OptionalPaint(std::nullopt_t) {}                                                  // NOLINT: as std::optional
    OptionalPaint(const Paint& paint) : paint_(std::make_unique<Paint>(paint)) {}    // NOLINT: as std::optional
    OptionalPaint(const Color& rgb) : OptionalPaint(Paint(rgb)) {}                    // NOLINT: an RGB colour is a paint
    OptionalPaint(const std::optional<Paint>& paint) {                                // NOLINT: as std::optional
        if (paint) paint_ = std::make_unique<Paint>(*paint);
    }
    OptionalPaint(const OptionalPaint& o) : OptionalPaint(o ? OptionalPaint(*o) : OptionalPaint()) {}
    OptionalPaint(OptionalPaint&&) noexcept = default;
    OptionalPaint& operator=(const OptionalPaint& o) { return *this = OptionalPaint(o); }
    OptionalPaint& operator=(OptionalPaint&&) noexcept = default;

    bool has_value() const { return paint_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    const Paint& operator*() const { return *paint_; }
    Paint& operator*() { return *paint_; }
    const Paint* operator->() const { return paint_.get(); }
    Paint* operator->() { return paint_.get(); }
    void reset() { paint_.reset(); }

    bool operator==(const OptionalPaint& o) const { return has_value() == o.has_value() && (!paint_ || *paint_ == *o); }
    bool operator==(const Paint& paint) const { return paint_ && *paint_ == paint; }

private:
    std::unique_ptr<Paint> paint_;
};

struct PathStyle {
    OptionalPaint fill;    // none: not filled
    OptionalPaint stroke;  // none: not stroked
    AIReal strokeWidth = 1;
    std::vector<AIReal> dashes;  // dash and gap lengths; empty: a solid stroke
    // Set through "AI Path Style Suite" only (document files keep the defaults).
    bool fillOverprint = false;
    bool strokeOverprint = false;
    AIReal dashOffset = 0;
    std::int32_t cap = 0;   // 0 butt, 1 round, 2 projecting
    std::int32_t join = 0;  // 0 miter, 1 round, 2 bevel
    AIReal miterLimit = 4;
    bool evenOdd = false;
    AIReal resolution = 800;
    bool operator==(const PathStyle&) const = default;
};

struct Anchor {
    AIRealPoint point{0, 0};
    AIRealPoint in{0, 0};   // the control point toward the previous anchor
    AIRealPoint out{0, 0};  // the control point toward the next anchor
    bool corner = false;
    bool operator==(const Anchor& o) const;
};

// Features of text as the text engine keeps them: attribute -> value, compared whole.
// The attribute suites give the attributes and their values their meaning.
struct TextFeatures {
    std::map<std::int32_t, std::string> values;
    bool operator==(const TextFeatures&) const = default;
};

// A named character or paragraph style of a document: its features, which the text it is
// applied to shows where it has no local assignment of its own.
struct TextStyleSpec {
    std::string name;  // UTF-8, unique among the document's styles of its kind
    TextFeatures features;
    bool operator==(const TextStyleSpec&) const = default;
};
// The style every document has, first in its list; text with no other style shows it.
inline constexpr const char* kNormalCharStyle = "Normal Character Style";
inline constexpr const char* kNormalParaStyle = "Normal Paragraph Style";

// How a character looks: its features and named styles.
struct TextLook {
    TextFeatures features;   // character features
    TextFeatures paragraph;  // the features of its paragraph (the same on every character of it)
    std::string charStyle;   // its named character style; "" the normal one
    std::string paraStyle;   // its paragraph's named style (like `paragraph`); "" the normal one
    bool operator==(const TextLook&) const = default;
};

// What the text engine keeps of one character besides its code unit. Characters that look
// alike share one look (a story holds one per run, not one per character); changing a
// character's look gives it a look of its own.
class TextCharacter {
public:
    TextCharacter() = default;
    explicit TextCharacter(TextLook look) { change([&](TextLook& l) { l = std::move(look); }); }

    const TextLook& look() const;
    // Changes this character's look: change(look) edits a copy, which the character then holds.
    template <class Change>
    void change(Change change) {
        TextLook changed = look();
        change(changed);
        hold(std::move(changed));
    }
    // Takes another character's look, shared.
    void shareLook(const TextCharacter& other) { look_ = other.look_; }
    bool sharesLook(const TextCharacter& other) const { return look_ == other.look_; }

    std::int32_t kernType = 0;  // 0 to 3
    std::int32_t kernValue = 0;
    bool operator==(const TextCharacter& o) const;

private:
    void hold(TextLook look);
    std::shared_ptr<const TextLook> look_;  // null: no features, the normal styles
};

// Changes the look of each character; characters in a row that shared a look share the
// changed one.
template <class Change>
void changeLooks(const std::vector<TextCharacter*>& characters, Change change) {
    TextCharacter before, after;
    bool changed = false;
    for (TextCharacter* c : characters) {
        if (changed && c->sharesLook(before)) {
            c->shareLook(after);
            continue;
        }
        before = *c;
        c->change(change);
        after = *c;
        changed = true;
    }
}

// The text of a story: UTF-16 code units, paragraphs ended by CR, one record per unit.
struct StoryText {
    std::u16string text;
    std::vector<TextCharacter> characters;  // as many as text has units
    // What the next text inserted into the empty story takes (the first character removed last).
    TextCharacter emptied;
    bool operator==(const StoryText&) const = default;
};

enum class FrameKind : std::int8_t { Point = 0, Area = 1 };

// A text frame's place and kind. A point frame holds the rest of its story; an area frame at
// most `capacity` characters, the rest flowing on to the next frame of its chain. Frames of one
// chain share a `chain` name and are ordered by `link` (from 0); the story's text lives on the
// chain's first frame (a frame without a chain is a story of its own).
struct TextFrame {
    AIRealPoint anchor{0, 0};
    AIRealMatrix matrix{1, 0, 0, 1, 0, 0};
    FrameKind kind = FrameKind::Point;
    std::int32_t capacity = 0;
    std::string chain;
    std::int32_t link = 0;
    StoryText story;
    bool operator==(const TextFrame& o) const;
};

// What one art object is, apart from the art it holds. Fields that do not belong to the
// type keep their defaults. The fields a walk of the tree reads of every art (type,
// attributes, name, a path's style and flags) come first, the large ones read rarely after
// them, so that a walk over a large document meets few cache lines per art.
struct ArtProperties {
    ArtType type = ArtType::Group;
    Knockout knockout = Knockout::Off;
    bool centerPointVisible = false;
    bool clipped = false;  // group
    bool closed = false;   // path
    bool guide = false;    // path
    std::uint32_t userAttributes = 0;
    std::int32_t blendMode = 0;  // 0: normal
    // The name as stored on the art's UID, in escaped form (see art_names.h); "" unnamed.
    std::string storedName;
    PathStyle style;  // path
    AIReal opacity = 1;
    std::array<std::uint8_t, 16> uuid{};
    std::vector<Anchor> anchors;    // path
    AIRealRect bounds{0, 0, 0, 0};  // placed and raster
    // Placed: the names of the custom colours its file uses, in the file's order.
    std::vector<std::string> customColors;
    TextFrame frame;  // text frame
    // Symbol instance: the name of its symbol in the document ("" none); its box is `bounds`.
    std::string symbol;
    bool operator==(const ArtProperties& o) const;
};

struct ArtSpec {
    ArtProperties properties;
    std::vector<ArtSpec> art;  // the art it holds, frontmost first
    DictionarySpec dictionary;  // the art's dictionary; empty when it has none
    bool operator==(const ArtSpec&) const = default;
};

struct LayerProperties {
    std::string title = "Layer 1";  // UTF-8
    Color color{0.31, 0.5, 1};      // the layer's selection colour
    bool visible = true;
    bool editable = true;  // false: locked
    bool preview = true;
    bool printed = true;
    bool dimsPlacedImages = false;
    bool operator==(const LayerProperties&) const = default;
};

struct LayerSpec {
    LayerProperties properties;
    std::vector<LayerSpec> sublayers;  // frontmost first, in front of the layer's own art
    std::vector<ArtSpec> art;          // the layer group's art, frontmost first
    bool operator==(const LayerSpec&) const = default;
};

}  // namespace aihost
