// The public handle on one host set of named paragraph styles of a document: its size, a
// walk over it, and filters that choose which styles it shows. It shares the
// implementation's holder (one use per handle); an empty handle answers -1 or nothing and
// its iterator walks a new empty set. Host errors arrive as ATE::Exception.
#pragma once
#include <cstdint>
#include <memory>

namespace ATE {
class IParaStyles;
class IParaStylesIterator;
}  // namespace ATE
namespace zel::aip { class TextParaStyleSet; }

namespace zel::core {

class TextParaStyle;
class TextRange;

class TextParaStyleSet {
public:
    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextParaStyleSet(zel::aip::TextParaStyleSet* holder);
    TextParaStyleSet(const TextParaStyleSet&) = delete;

    virtual ~TextParaStyleSet();
    virtual TextParaStyleSet& operator=(const TextParaStyleSet& other);
    // Handles of one holder are equal; so are two empty handles.
    virtual bool operator==(const TextParaStyleSet& other) const;
    virtual bool operator!=(const TextParaStyleSet& other) const;
    // A new host wrapper on the set (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::IParaStyles> ateParaStyles() const;
    virtual bool isEmpty() const;
    // The number of styles the set shows.
    virtual std::int32_t size() const;
    // A forward walk over the styles the set shows.
    virtual std::unique_ptr<ATE::IParaStylesIterator> iterator() const;
    virtual void showAllInDocument();
    // Only the styles no text of the document uses.
    virtual void showOnlyUnreferenced();
    // Only the styles the range's text uses; an empty range changes nothing.
    virtual void showOnlyUsedIn(const TextRange& range);
    // Moves the style to the place the set shows at `index`; nothing for an empty style or
    // an index outside 0 to size - 1.
    virtual void putStyleAt(const TextParaStyle& style, std::int32_t index);

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextParaStyleSet* holder() const { return holder_; }

private:
    zel::aip::TextParaStyleSet* holder_ = nullptr;
};

}  // namespace zel::core
