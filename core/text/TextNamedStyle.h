// The public handles on one named character or paragraph style of the host, as a walk over
// a style set hands them out (ATE::ICharStylesIterator::Item); style sets move them with
// putStyleAt. Each holds its own host reference, or none when empty.
#pragma once
#include <memory>

namespace ATE {
class ICharStyle;
class IParaStyle;
}  // namespace ATE

namespace zel::core {

class TextCharStyle {
public:
    TextCharStyle();
    // Takes one more host reference of the style.
    explicit TextCharStyle(const ATE::ICharStyle& style);
    ~TextCharStyle();
    bool isEmpty() const;
    // The held style, for the implementation layer; null when empty.
    const ATE::ICharStyle* ateCharStyle() const { return style_.get(); }

private:
    std::unique_ptr<ATE::ICharStyle> style_;
};

class TextParaStyle {
public:
    TextParaStyle();
    // Takes one more host reference of the style.
    explicit TextParaStyle(const ATE::IParaStyle& style);
    ~TextParaStyle();
    bool isEmpty() const;
    // The held style, for the implementation layer; null when empty.
    const ATE::IParaStyle* ateParaStyle() const { return style_.get(); }

private:
    std::unique_ptr<ATE::IParaStyle> style_;
};

}  // namespace zel::core
