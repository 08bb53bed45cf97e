/*
 * Wraps an implementation sibling iterator for clients. Art::iterator gives the client iterator a
 * record that owns the implementation iterator, and the destructor deletes that record. art()
 * clones the current implementation art into a new handle, and next() advances only while not at
 * end.
 */
#include "core/art/ArtIterator.h"

#include "aip/art/Art.h"
#include "aip/art/ArtIterator.h"
#include "core/art/Art.h"
#include "core/art/detail/__IntArtData.h"

namespace zel::core {

__IntArtIterData::__IntArtIterData(std::unique_ptr<zel::aip::ArtIterator> iterator) : iterator(std::move(iterator)) {}
__IntArtIterData::~__IntArtIterData() = default;

ArtIterator::ArtIterator(__IntArtIterData* data) : data_(data) {}

ArtIterator::~ArtIterator() { delete data_; }

// A null record or a record without iterator counts as ended, so an iterator made for a handle
// without implementation never dereferences either.
bool ArtIterator::atEnd() const { return data_ == nullptr || data_->iterator == nullptr || data_->iterator->atEnd(); }

std::unique_ptr<Art> ArtIterator::art() const {
    const zel::aip::Art* current = atEnd() ? nullptr : data_->iterator->current();
    if (current == nullptr) return nullptr;
    // The clone's ownership leaves its unique_ptr here and passes to the new handle through its
    // pointer-to-pointer constructor.
    zel::aip::Art* clone = current->clone().release();
    return std::make_unique<Art>(&clone);
}

void ArtIterator::next() {
    if (!atEnd()) data_->iterator->next();
}

}  // namespace zel::core
