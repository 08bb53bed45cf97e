/*
 * Makes the named style handles, each holding its own copy of a host style wrapper, or none when
 * the wrapper refers to nothing.
 */
#include "core/text/TextNamedStyle.h"

#include <sdk/ate_wrappers.h>

namespace zel::core {

namespace {
template <class Style>
std::unique_ptr<Style> held(const Style& style) {
    // A wrapper with a null reference gives a null pointer, so isEmpty then reports true.
    return style.GetRef() != nullptr ? std::make_unique<Style>(style) : nullptr;
}
}  // namespace

TextCharStyle::TextCharStyle() = default;
TextCharStyle::TextCharStyle(const ATE::ICharStyle& style) : style_(held(style)) {}
TextCharStyle::~TextCharStyle() = default;
bool TextCharStyle::isEmpty() const { return style_ == nullptr; }

TextParaStyle::TextParaStyle() = default;
TextParaStyle::TextParaStyle(const ATE::IParaStyle& style) : style_(held(style)) {}
TextParaStyle::~TextParaStyle() = default;
bool TextParaStyle::isEmpty() const { return style_ == nullptr; }

}  // namespace zel::core
