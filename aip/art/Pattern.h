// zel::aip::Pattern: one object over one host pattern handle (a tile; symbols and brushes
// share the handle kind). It never disposes the host pattern on its own: only dispose()
// does. While its valid flag is clear every operation answers its empty value.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <memory>
#include <string>

#include "aip/geo/ArtboardRect.h"

namespace zel::aip {

class Art;

class Pattern {
public:
    // Kinds `type` recognises by the host's entry conversions.
    static constexpr std::int32_t kTile = 10;
    static constexpr std::int32_t kSymbol = 20;
    static constexpr std::int32_t kBrush = 30;

    explicit Pattern(AIPatternHandle handle);
    Pattern(const Pattern& other);
    Pattern& operator=(const Pattern&) = delete;
    virtual ~Pattern();

    virtual AIPatternHandle patternHandle() const;
    virtual std::unique_ptr<Pattern> clone() const;
    virtual bool dispose();
    virtual bool isValid();
    virtual std::int32_t type() const;
    virtual std::unique_ptr<Art> art() const;
    virtual void setArt(const Art* art);
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    // In document units; the empty rectangle when the host gives none.
    virtual ArtboardRect bounds() const;

protected:
    bool valid_ = true;
    AIPatternHandle handle_;
};

}  // namespace zel::aip
