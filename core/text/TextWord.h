// The public handle on one word: the implementation's holder of a words iterator that sees
// only that word (one use per handle). It has only the common handle operations.
#pragma once
#include <memory>

namespace ATE { class IWordsIterator; }
namespace zel::aip { class TextWord; }

namespace zel::core {

class TextWord {
public:
    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextWord(zel::aip::TextWord* holder);
    TextWord(const TextWord&) = delete;

    virtual ~TextWord();
    virtual TextWord& operator=(const TextWord& other);
    virtual bool operator==(const TextWord& other) const;
    virtual bool operator!=(const TextWord& other) const;
    // A new host wrapper on the iterator (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::IWordsIterator> ateWordsIterator() const;
    virtual bool isEmpty() const;

    zel::aip::TextWord* holder() const { return holder_; }

private:
    zel::aip::TextWord* holder_ = nullptr;
};

}  // namespace zel::core
