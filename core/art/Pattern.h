// zel::core::Pattern: the client's handle of one pattern of a document (a tile; symbols
// are patterns too). Every handle of one host pattern, pattern or symbol handle alike,
// shares one private record, which owns the implementation; the last handle never deletes
// the host pattern.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/geo/ArtboardRect.h"

namespace zel::aip { class Pattern; }

namespace zel::core {

class Art;
struct __IntPatternData;

using PatternHandle = void*;

class Pattern {
public:
    // Kinds of host pattern.
    enum Type : std::int32_t { kTile = 10, kSymbol = 20, kBrush = 30 };

    Pattern();                                   // empty, never registered
    explicit Pattern(zel::aip::Pattern** impl);  // PatternFromImpl
    Pattern(const Pattern& other);

    virtual ~Pattern();
    virtual Pattern& operator=(const Pattern& other);
    virtual bool dispose();
    virtual PatternHandle patternHandle() const;
    virtual bool isEmpty() const;
    virtual bool isValid() const;
    virtual std::int32_t type() const;
    virtual bool operator==(const Pattern& other) const;
    virtual bool operator!=(const Pattern& other) const;
    virtual std::unique_ptr<Art> art() const;
    virtual void setArt(const Art& art);
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual ArtboardRect bounds() const;
    // Whether art of the document uses it.
    virtual bool hostQuery() const;
    // Tells the host the pattern changed.
    virtual bool hostCommand();

    zel::aip::Pattern* impl() const;

protected:
    // A handle with an empty record, for the symbol's constructor.
    struct Unregistered {};
    explicit Pattern(Unregistered);

    __IntPatternData* data_;
};

}  // namespace zel::core
