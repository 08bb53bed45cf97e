// zel::core::ArtIterator: walks an art and the siblings after it. To walk the children of
// a group, start at its first child. It must not outlive every handle of its start art.
#pragma once
#include <memory>

namespace zel::core {

class Art;
struct __IntArtIterData;

class ArtIterator {
public:
    explicit ArtIterator(__IntArtIterData* data);  // takes the record; null makes an ended iterator
    ArtIterator(const ArtIterator&) = delete;
    ArtIterator& operator=(const ArtIterator&) = delete;
    virtual ~ArtIterator();

    virtual bool atEnd() const;
    // A new handle of the current art (it joins that art's shared record), or null.
    virtual std::unique_ptr<Art> art() const;
    virtual void next();

private:
    __IntArtIterData* data_;
};

}  // namespace zel::core
