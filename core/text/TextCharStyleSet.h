// The public handle on one host set of named character styles of a document: its size, a
// walk over it, and filters that choose which styles it shows. It shares the
// implementation's holder (one use per handle); an empty handle answers -1 or nothing and
// its iterator walks a new empty set. Host errors arrive as ATE::Exception.
#pragma once
#include <cstdint>
#include <memory>

namespace ATE {
class ICharStyles;
class ICharStylesIterator;
}  // namespace ATE
namespace zel::aip { class TextCharStyleSet; }

namespace zel::core {

class TextCharStyle;
class TextRange;

class TextCharStyleSet {
public:
    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextCharStyleSet(zel::aip::TextCharStyleSet* holder);
    TextCharStyleSet(const TextCharStyleSet&) = delete;

    virtual ~TextCharStyleSet();
    virtual TextCharStyleSet& operator=(const TextCharStyleSet& other);
    // Handles of one holder are equal; so are two empty handles.
    virtual bool operator==(const TextCharStyleSet& other) const;
    virtual bool operator!=(const TextCharStyleSet& other) const;
    // A new host wrapper on the set (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::ICharStyles> ateCharStyles() const;
    virtual bool isEmpty() const;
    // The number of styles the set shows.
    virtual std::int32_t size() const;
    // A forward walk over the styles the set shows.
    virtual std::unique_ptr<ATE::ICharStylesIterator> iterator() const;
    virtual void showAllInDocument();
    // Only the styles no text of the document uses.
    virtual void showOnlyUnreferenced();
    // Only the styles the range's text uses; an empty range changes nothing.
    virtual void showOnlyUsedIn(const TextRange& range);
    // Moves the style to the place the set shows at `index`; nothing for an empty style or
    // an index outside 0 to size - 1.
    virtual void putStyleAt(const TextCharStyle& style, std::int32_t index);

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextCharStyleSet* holder() const { return holder_; }

private:
    zel::aip::TextCharStyleSet* holder_ = nullptr;
};

}  // namespace zel::core
