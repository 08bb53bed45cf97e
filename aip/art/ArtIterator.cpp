/*
 * Holds a window of three sibling arts (previous, current and next) and slides it one step per
 * call. The art that enters is taken from nextSibling or priorSibling and released into the
 * iterator, and the art that leaves is deleted. The start art is borrowed: the sliding never
 * deletes it, so it can leave the window and come back.
 */
#include "aip/art/ArtIterator.h"

#include "aip/art/Art.h"

namespace zel::aip {

ArtIterator::ArtIterator(const Art* start) : start_(start), current_(start) {
    if (start == nullptr) return;
    previous_ = start->priorSibling().release();
    next_ = start->nextSibling().release();
}

ArtIterator::~ArtIterator() {
    dropUnlessStart(current_);
    dropUnlessStart(previous_);
    dropUnlessStart(next_);
    if (ownsStart_) delete start_;
}

void ArtIterator::dropUnlessStart(const Art* art) {
    if (art != start_) delete art;
}

void ArtIterator::next() {
    if (current_ == nullptr && next_ == nullptr) return;
    const Art* oldPrevious = previous_;
    previous_ = current_;
    current_ = next_;
    next_ = current_ != nullptr ? current_->nextSibling().release() : nullptr;
    dropUnlessStart(oldPrevious);
}

void ArtIterator::previous() {
    if (previous_ == nullptr && current_ == nullptr) return;
    const Art* oldNext = next_;
    next_ = current_;
    current_ = previous_;
    previous_ = current_ != nullptr ? current_->priorSibling().release() : nullptr;
    dropUnlessStart(oldNext);
}

bool ArtIterator::atEnd() const {
    // Once a previous art exists, the end is reached only when current and next are both null.
    if (previous_ != nullptr) return current_ == nullptr && next_ == nullptr;
    return current_ == nullptr;
}

}  // namespace zel::aip
