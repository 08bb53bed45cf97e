// The public handle on one host set of character features: per attribute a getter that
// answers whether the attribute is assigned (and its value), a setter and a clearer. It
// shares the implementation's holder of the set (one use per handle); an empty handle
// answers false, null or nothing and calls nothing. Reals come back at single precision;
// enumerations are framework codes spaced by 10 (aip/EnumConverters.h, the language table
// of aip/text/TextLanguages.h). Coded, colour, font and language getters write their
// argument only when they answer true. Host errors arrive as ATE::Exception.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/color/ArtColor.h"
#include "core/fonts/Font.h"
#include "core/geo/Angle.h"

namespace ATE { class ICharFeatures; }
namespace zel::aip { class TextCharFeatures; }

namespace zel::core {

class TextCharFeatures {
public:
    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextCharFeatures(zel::aip::TextCharFeatures* holder);
    TextCharFeatures(const TextCharFeatures&) = delete;

    virtual ~TextCharFeatures();
    virtual TextCharFeatures& operator=(const TextCharFeatures& other);
    // Handles of one holder are equal; so are two empty handles.
    virtual bool operator==(const TextCharFeatures& other) const;
    virtual bool operator!=(const TextCharFeatures& other) const;
    // A new host wrapper on the set (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::ICharFeatures> ateCharFeatures() const;
    virtual bool isEmpty() const;
    // A new host set holding every assignment of this one; null when empty or when the host
    // gives no copy.
    virtual std::unique_ptr<TextCharFeatures> clone() const;

    virtual bool font(Font& value) const;
    virtual bool fontSize(double& value) const;
    virtual bool horizontalScale(double& value) const;
    virtual bool verticalScale(double& value) const;
    virtual bool autoLeading(bool& value) const;
    virtual bool leading(double& value) const;
    virtual bool tracking(std::int32_t& value) const;
    virtual bool baselineShift(double& value) const;
    virtual bool characterRotation(Angle& value) const;
    virtual bool autoKernType(std::int32_t& value) const;
    virtual bool fontCapsOption(std::int32_t& value) const;
    virtual bool fontBaselineOption(std::int32_t& value) const;
    virtual bool fontOpenTypePositionOption(std::int32_t& value) const;
    virtual bool strikethroughPosition(std::int32_t& value) const;
    virtual bool underlinePosition(std::int32_t& value) const;
    virtual bool underlineOffset(double& value) const;
    virtual bool ligature(bool& value) const;
    virtual bool discretionaryLigatures(bool& value) const;
    virtual bool contextualLigatures(bool& value) const;
    virtual bool alternateLigatures(bool& value) const;
    virtual bool oldStyle(bool& value) const;
    virtual bool fractions(bool& value) const;
    virtual bool ordinals(bool& value) const;
    virtual bool swash(bool& value) const;
    virtual bool titling(bool& value) const;
    virtual bool connectionForms(bool& value) const;
    virtual bool stylisticAlternates(bool& value) const;
    virtual bool ornaments(bool& value) const;
    virtual bool figureStyle(std::int32_t& value) const;
    virtual bool noBreak(bool& value) const;
    virtual bool fillColor(ArtColor& value) const;
    virtual bool fill(bool& value) const;
    virtual bool fillVisible(bool& value) const;
    virtual bool strokeColor(ArtColor& value) const;
    virtual bool stroke(bool& value) const;
    virtual bool strokeVisible(bool& value) const;
    virtual bool fillFirst(bool& value) const;
    virtual bool fillOverPrint(bool& value) const;
    virtual bool strokeOverPrint(bool& value) const;
    virtual bool fillBackgroundColor(ArtColor& value) const;
    virtual bool fillBackground(bool& value) const;
    virtual bool lineCap(std::int32_t& value) const;
    virtual bool lineJoin(std::int32_t& value) const;
    virtual bool lineWidth(double& value) const;
    virtual bool miterLimit(double& value) const;
    virtual bool lineDashOffset(double& value) const;
    virtual bool lineDashArray(std::vector<double>& value) const;
    virtual bool language(std::int32_t& value) const;
    // An empty font or colour, or one the host cannot take, sets nothing; at most six dash
    // values are set; a language code without a host language sets nothing.
    virtual void setFont(const Font& value);
    virtual void setFontSize(double value);
    virtual void setHorizontalScale(double value);
    virtual void setVerticalScale(double value);
    virtual void setAutoLeading(bool value);
    virtual void setLeading(double value);
    virtual void setTracking(std::int32_t value);
    virtual void setBaselineShift(double value);
    virtual void setCharacterRotation(const Angle& value);
    virtual void setAutoKernType(std::int32_t value);
    virtual void setFontCapsOption(std::int32_t value);
    virtual void setFontBaselineOption(std::int32_t value);
    virtual void setFontOpenTypePositionOption(std::int32_t value);
    virtual void setStrikethroughPosition(std::int32_t value);
    virtual void setUnderlinePosition(std::int32_t value);
    virtual void setUnderlineOffset(double value);
    virtual void setLigature(bool value);
    virtual void setDiscretionaryLigatures(bool value);
    virtual void setContextualLigatures(bool value);
    virtual void setAlternateLigatures(bool value);
    virtual void setOldStyle(bool value);
    virtual void setFractions(bool value);
    virtual void setOrdinals(bool value);
    virtual void setSwash(bool value);
    virtual void setTitling(bool value);
    virtual void setConnectionForms(bool value);
    virtual void setStylisticAlternates(bool value);
    virtual void setOrnaments(bool value);
    virtual void setFigureStyle(std::int32_t value);
    virtual void setNoBreak(bool value);
    virtual void setFillColor(const ArtColor& value);
    virtual void setFill(bool value);
    virtual void setFillVisible(bool value);
    virtual void setFillOverPrint(bool value);
    virtual void setStrokeColor(const ArtColor& value);
    virtual void setStroke(bool value);
    virtual void setStrokeVisible(bool value);
    virtual void setStrokeOverPrint(bool value);
    virtual void setFillFirst(bool value);
    virtual void setFillBackgroundColor(const ArtColor& value);
    virtual void setFillBackground(bool value);
    virtual void setLineCap(std::int32_t value);
    virtual void setLineJoin(std::int32_t value);
    virtual void setLineWidth(double value);
    virtual void setMiterLimit(double value);
    virtual void setLineDashOffset(double value);
    virtual void setLineDashArray(const std::vector<double>& value);
    virtual void setLanguage(std::int32_t value);
    virtual void clearFont();
    virtual void clearFontSize();
    virtual void clearHorizontalScale();
    virtual void clearVerticalScale();
    virtual void clearAutoLeading();
    virtual void clearLeading();
    virtual void clearTracking();
    virtual void clearBaselineShift();
    virtual void clearCharacterRotation();
    virtual void clearAutoKernType();
    virtual void clearFontCapsOption();
    virtual void clearFontBaselineOption();
    virtual void clearFontOpenTypePositionOption();
    virtual void clearStrikethroughPosition();
    virtual void clearUnderlinePosition();
    virtual void clearUnderlineOffset();
    virtual void clearLigature();
    virtual void clearDiscretionaryLigatures();
    virtual void clearContextualLigatures();
    virtual void clearAlternateLigatures();
    virtual void clearOldStyle();
    virtual void clearFractions();
    virtual void clearOrdinals();
    virtual void clearSwash();
    virtual void clearTitling();
    virtual void clearConnectionForms();
    virtual void clearStylisticAlternates();
    virtual void clearOrnaments();
    virtual void clearFigureStyle();
    virtual void clearNoBreak();
    virtual void clearFillColor();
    virtual void clearStrokeColor();
    virtual void clearFill();
    virtual void clearFillVisible();
    virtual void clearStroke();
    virtual void clearStrokeVisible();
    virtual void clearFillFirst();
    virtual void clearFillOverPrint();
    virtual void clearStrokeOverPrint();
    virtual void clearFillBackgroundColor();
    virtual void clearFillBackground();
    virtual void clearLineCap();
    virtual void clearLineJoin();
    virtual void clearLineWidth();
    virtual void clearMiterLimit();
    virtual void clearLineDashOffset();
    virtual void clearLineDashArray();
    virtual void clearLanguage();

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextCharFeatures* holder() const { return holder_; }

private:
    zel::aip::TextCharFeatures* holder_ = nullptr;
};

}  // namespace zel::core
