// The public handle on one host character inspector: per character feature, the list of the
// values it takes over the inspected text, one item per style run in text order, neither
// sorted nor rid of duplicates. Codes are framework codes (aip/EnumConverters.h); colours the
// host cannot convert, null fonts and null dash arrays are left out. An empty handle answers
// empty lists and calls nothing. Its one field is a private record of its own (never shared
// between handles), which holds a use of the implementation's shared holder. Host errors
// arrive as ATE::Exception.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/color/ArtColor.h"
#include "core/fonts/Font.h"

namespace ATE { class ICharInspector; }
namespace zel::aip { class TextCharInspector; }

namespace zel::core {

class __IntTextCharInsp;

class TextCharInspector {
public:
    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextCharInspector(zel::aip::TextCharInspector* holder);
    TextCharInspector(const TextCharInspector&) = delete;

    virtual ~TextCharInspector();
    virtual TextCharInspector& operator=(const TextCharInspector& other);
    // Handles of one holder are equal; so are two empty handles.
    virtual bool operator==(const TextCharInspector& other) const;
    virtual bool operator!=(const TextCharInspector& other) const;
    // A new host wrapper on the inspector (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::ICharInspector> ateCharInspector() const;
    virtual bool isEmpty() const;

    virtual std::vector<std::shared_ptr<Font>> font() const;
    virtual std::vector<double> fontSize() const;
    virtual std::vector<double> horizontalScale() const;
    virtual std::vector<double> verticalScale() const;
    virtual std::vector<bool> syntheticBold() const;
    virtual std::vector<bool> syntheticItalic() const;
    virtual std::vector<bool> autoLeading() const;
    virtual std::vector<double> leading() const;
    virtual std::vector<std::int32_t> tracking() const;
    virtual std::vector<double> baselineShift() const;
    // Degrees, as the host reports them.
    virtual std::vector<double> characterRotation() const;
    virtual std::vector<std::int32_t> fontCapsOption() const;
    virtual std::vector<std::int32_t> fontBaselineOption() const;
    virtual std::vector<std::int32_t> fontOpenTypePositionOption() const;
    virtual std::vector<std::int32_t> strikethroughPosition() const;
    virtual std::vector<std::int32_t> underlinePosition() const;
    virtual std::vector<double> underlineOffset() const;
    virtual std::vector<bool> ligature() const;
    virtual std::vector<bool> discretionaryLigatures() const;
    virtual std::vector<bool> contextualLigatures() const;
    virtual std::vector<bool> alternateLigatures() const;
    virtual std::vector<bool> oldStyle() const;
    virtual std::vector<bool> fractions() const;
    virtual std::vector<bool> ordinals() const;
    virtual std::vector<bool> swash() const;
    virtual std::vector<bool> titling() const;
    virtual std::vector<bool> connectionForms() const;
    virtual std::vector<bool> stylisticAlternates() const;
    virtual std::vector<bool> ornaments() const;
    virtual std::vector<std::int32_t> figureStyle() const;
    virtual std::vector<bool> noBreak() const;
    virtual std::vector<bool> fill() const;
    virtual std::vector<bool> fillVisible() const;
    virtual std::vector<ArtColor> fillColor() const;
    virtual std::vector<bool> fillFirst() const;
    virtual std::vector<bool> fillOverPrint() const;
    virtual std::vector<bool> fillBackground() const;
    virtual std::vector<ArtColor> fillBackgroundColor() const;
    virtual std::vector<bool> stroke() const;
    virtual std::vector<bool> strokeVisible() const;
    virtual std::vector<ArtColor> strokeColor() const;
    virtual std::vector<bool> strokeOverPrint() const;
    // Codes 100, 110, 120.
    virtual std::vector<std::int32_t> lineCap() const;
    virtual std::vector<std::int32_t> lineJoin() const;
    virtual std::vector<double> lineWidth() const;
    virtual std::vector<double> miterLimit() const;
    virtual std::vector<double> lineDashOffset() const;
    virtual std::vector<std::vector<double>> lineDashArray() const;

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextCharInspector* holder() const;

private:
    std::unique_ptr<__IntTextCharInsp> record_;
};

}  // namespace zel::core
