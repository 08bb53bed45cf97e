// zel::aip::ArtIterator: walks an art and the siblings after it. The start art is
// borrowed (owned only when ownsStart is set); every other art it holds is its own.
#pragma once
#include <memory>

namespace zel::aip {

class Art;

class ArtIterator {
public:
    explicit ArtIterator(const Art* start);
    ArtIterator(const ArtIterator&) = delete;
    ArtIterator& operator=(const ArtIterator&) = delete;
    ~ArtIterator();

    const Art* current() const { return current_; }
    void next();
    void previous();
    bool atEnd() const;

private:
    void dropUnlessStart(const Art* art);

    bool ownsStart_ = false;
    const Art* start_ = nullptr;
    const Art* current_ = nullptr;
    const Art* previous_ = nullptr;
    const Art* next_ = nullptr;
};

}  // namespace zel::aip
