// zel::aip::ArtStyle: one host art style, over "AI Art Style Suite". The object is valid
// from construction until the host says the style is gone; while it is not, every
// operation but artStyleHandle answers false, 0 or "" and changes nothing.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <string>

namespace zel::aip {

class ArtStyle {
public:
    explicit ArtStyle(AIArtStyleHandle style);
    virtual ~ArtStyle() = default;
    ArtStyle(const ArtStyle&) = delete;
    ArtStyle& operator=(const ArtStyle&) = delete;

    virtual AIArtStyleHandle artStyleHandle() const { return style_; }
    // Asks the host; a negative answer clears the valid flag for good.
    virtual bool isValid();
    // "" for a style without a name of its own (an art's anonymous style).
    virtual std::string name() const;
    virtual void setName(const std::string& name);

    // 10 named, 20 anonymous, 0 otherwise.
    std::int32_t styleKind() const;
    // The host's flag word folded into 12 bits (see hostStyleFlagsToCore).
    std::uint32_t styleFlags() const;

private:
    bool valid_ = false;
    AIArtStyleHandle style_;
};

// Host bits 0-5 stay; 8, 9 become 6, 7; 6, 7 become 8, 9; 16, 17 become 10, 11; others drop.
std::uint32_t hostStyleFlagsToCore(std::uint32_t host);

}  // namespace zel::aip
