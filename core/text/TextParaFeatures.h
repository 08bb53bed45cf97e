// The public handle on one host set of paragraph features, built like the character
// features handle (core/text/TextCharFeatures.h): per attribute a getter answering whether
// it is assigned and a setter; 24 clearers, three of which clear a group of three spacing
// or scaling values; the default tab width has none. Justification, leading type and
// composer engine are framework codes (aip/EnumConverters.h). Host errors arrive as
// ATE::Exception.
#pragma once
#include <cstdint>
#include <memory>

#include "core/text/TextCharFeatures.h"
#include "core/text/TextTabStopSet.h"

namespace ATE { class IParaFeatures; }
namespace zel::aip { class TextParaFeatures; }

namespace zel::core {

class TextParaFeatures {
public:
    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextParaFeatures(zel::aip::TextParaFeatures* holder);
    TextParaFeatures(const TextParaFeatures&) = delete;

    virtual ~TextParaFeatures();
    virtual TextParaFeatures& operator=(const TextParaFeatures& other);
    virtual bool operator==(const TextParaFeatures& other) const;
    virtual bool operator!=(const TextParaFeatures& other) const;
    // A new host wrapper on the set (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::IParaFeatures> ateParaFeatures() const;
    virtual bool isEmpty() const;
    // A new host copy under a handle of its own; null when empty or without a copy.
    virtual std::unique_ptr<TextParaFeatures> clone() const;

    virtual bool justification(std::int32_t& value) const;
    virtual bool firstLineIndent(double& value) const;
    virtual bool startIndent(double& value) const;
    virtual bool endIndent(double& value) const;
    virtual bool spaceBefore(double& value) const;
    virtual bool spaceAfter(double& value) const;
    virtual bool autoHyphenate(bool& value) const;
    virtual bool hyphenatedWordSize(std::int32_t& value) const;
    virtual bool preHyphenSize(std::int32_t& value) const;
    virtual bool postHyphenSize(std::int32_t& value) const;
    virtual bool consecutiveHyphenLimit(std::int32_t& value) const;
    virtual bool hyphenationZone(double& value) const;
    virtual bool hyphenateCapitalized(bool& value) const;
    virtual bool hyphenationPreference(double& value) const;
    virtual bool desiredWordSpacing(double& value) const;
    virtual bool minWordSpacing(double& value) const;
    virtual bool maxWordSpacing(double& value) const;
    virtual bool desiredLetterSpacing(double& value) const;
    virtual bool minLetterSpacing(double& value) const;
    virtual bool maxLetterSpacing(double& value) const;
    virtual bool desiredGlyphScaling(double& value) const;
    virtual bool minGlyphScaling(double& value) const;
    virtual bool maxGlyphScaling(double& value) const;
    virtual bool singleWordJustification(std::int32_t& value) const;
    virtual bool autoLeadingPercentage(double& value) const;
    virtual bool leadingType(std::int32_t& value) const;
    virtual bool defaultTabWidth(double& value) const;
    virtual bool tabStops(TextTabStopSet& value) const;
    virtual bool everyLineComposer(bool& value) const;
    virtual bool defaultCharFeatures(TextCharFeatures& value) const;
    virtual bool composerEngine(std::int32_t& value) const;
    // An empty character features handle sets nothing.
    virtual void setJustification(std::int32_t value);
    virtual void setFirstLineIndent(double value);
    virtual void setStartIndent(double value);
    virtual void setEndIndent(double value);
    virtual void setSpaceBefore(double value);
    virtual void setSpaceAfter(double value);
    virtual void setAutoHyphenate(bool value);
    virtual void setHyphenatedWordSize(std::int32_t value);
    virtual void setPreHyphenSize(std::int32_t value);
    virtual void setPostHyphenSize(std::int32_t value);
    virtual void setConsecutiveHyphenLimit(std::int32_t value);
    virtual void setHyphenationZone(double value);
    virtual void setHyphenateCapitalized(bool value);
    virtual void setHyphenationPreference(double value);
    virtual void setDesiredWordSpacing(double value);
    virtual void setMinWordSpacing(double value);
    virtual void setMaxWordSpacing(double value);
    virtual void setDesiredLetterSpacing(double value);
    virtual void setMinLetterSpacing(double value);
    virtual void setMaxLetterSpacing(double value);
    virtual void setDesiredGlyphScaling(double value);
    virtual void setMinGlyphScaling(double value);
    virtual void setMaxGlyphScaling(double value);
    virtual void setSingleWordJustification(std::int32_t value);
    virtual void setAutoLeadingPercentage(double value);
    virtual void setLeadingType(std::int32_t value);
    virtual void setDefaultTabWidth(double value);
    // An empty tab-stop set handle sets nothing.
    virtual void setTabStops(const TextTabStopSet& value);
    virtual void setEveryLineComposer(bool value);
    virtual void setDefaultCharFeatures(const TextCharFeatures& value);
    virtual void setComposerEngine(std::int32_t value);
    virtual void clearJustification();
    virtual void clearFirstLineIndent();
    virtual void clearStartIndent();
    virtual void clearEndIndent();
    virtual void clearSpaceBefore();
    virtual void clearSpaceAfter();
    virtual void clearAutoHyphenate();
    virtual void clearHyphenatedWordSize();
    virtual void clearPreHyphenSize();
    virtual void clearPostHyphenSize();
    virtual void clearConsecutiveHyphenLimit();
    virtual void clearHyphenationZone();
    virtual void clearHyphenateCapitalized();
    virtual void clearHyphenationPreference();
    virtual void clearWordSpacing();
    virtual void clearLetterSpacing();
    virtual void clearGlyphScaling();
    virtual void clearSingleWordJustification();
    virtual void clearAutoLeadingPercentage();
    virtual void clearLeadingType();
    virtual void clearTabStops();
    virtual void clearEveryLineComposer();
    virtual void clearDefaultCharFeatures();
    virtual void clearComposerEngine();

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextParaFeatures* holder() const { return holder_; }

private:
    zel::aip::TextParaFeatures* holder_ = nullptr;
};

}  // namespace zel::core
