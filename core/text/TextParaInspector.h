// The public handle on one host paragraph inspector: per paragraph feature, the list of the
// values it takes over the inspected text, one item per paragraph in text order, neither
// sorted nor rid of duplicates. Justifications are codes as the paragraph features give
// them; leading type and composer engine codes 10 and 20. It shares the implementation's
// holder (one use per handle); an empty handle answers empty lists and calls nothing. Host
// errors arrive as ATE::Exception.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace ATE { class IParaInspector; }
namespace zel::aip { class TextParaInspector; }

namespace zel::core {

class TextParaInspector {
public:
    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextParaInspector(zel::aip::TextParaInspector* holder);
    TextParaInspector(const TextParaInspector&) = delete;

    virtual ~TextParaInspector();
    virtual TextParaInspector& operator=(const TextParaInspector& other);
    // Handles of one holder are equal; so are two empty handles.
    virtual bool operator==(const TextParaInspector& other) const;
    virtual bool operator!=(const TextParaInspector& other) const;
    // A new host wrapper on the inspector (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::IParaInspector> ateParaInspector() const;
    virtual bool isEmpty() const;

    virtual std::vector<std::int32_t> justification() const;
    virtual std::vector<double> firstLineIndent() const;
    virtual std::vector<double> startIndent() const;
    virtual std::vector<double> endIndent() const;
    virtual std::vector<double> spaceBefore() const;
    virtual std::vector<double> spaceAfter() const;
    virtual std::vector<bool> autoHyphenate() const;
    virtual std::vector<std::int32_t> hyphenatedWordSize() const;
    virtual std::vector<std::int32_t> preHyphenSize() const;
    virtual std::vector<std::int32_t> postHyphenSize() const;
    virtual std::vector<std::int32_t> consecutiveHyphenLimit() const;
    virtual std::vector<double> hyphenationZone() const;
    virtual std::vector<bool> hyphenateCapitalized() const;
    virtual std::vector<double> hyphenationPreference() const;
    virtual std::vector<double> desiredWordSpacing() const;
    virtual std::vector<double> minWordSpacing() const;
    virtual std::vector<double> maxWordSpacing() const;
    virtual std::vector<double> desiredLetterSpacing() const;
    virtual std::vector<double> minLetterSpacing() const;
    virtual std::vector<double> maxLetterSpacing() const;
    virtual std::vector<double> desiredGlyphScaling() const;
    virtual std::vector<double> minGlyphScaling() const;
    virtual std::vector<double> maxGlyphScaling() const;
    virtual std::vector<std::int32_t> singleWordJustification() const;
    virtual std::vector<double> autoLeadingPercentage() const;
    virtual std::vector<std::int32_t> leadingType() const;
    virtual std::vector<double> defaultTabWidth() const;
    virtual std::vector<bool> everyLineComposer() const;
    virtual std::vector<std::int32_t> composerEngine() const;

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextParaInspector* holder() const { return holder_; }

private:
    zel::aip::TextParaInspector* holder_ = nullptr;
};

}  // namespace zel::core
