// The shared holder of one host tab stop (the registry's rule: aip/text/TextRegistry.h):
// its type as the host codes it (0 to 3), its position, leader and decimal character.
// Host errors arrive as ATE::Exception and pass to the caller.
#pragma once
#include <sdk/ate_wrappers.h>

#include <cstdint>
#include <string>

#include "aip/text/TextRegistry.h"

namespace zel::aip {

class TextTabStop : public TextHolder<TextTabStop, ATE::ITabStop> {
public:
    using TextHolder::TextHolder;

    // A new host wrapper on the tab stop (one more host reference).
    ATE::ITabStop ateTabStop() const { return ateCopy(); }

    std::int32_t tabType() const;
    void setTabType(std::int32_t type);
    // The host keeps a single-precision position.
    double position() const;
    void setPosition(double position);
    bool hasLeader() const;
    // At most 511 UTF-16 units of leader, in UTF-8.
    std::string leader() const;
    void setLeader(const std::string& leader);
    // One character in UTF-8; empty for the character 0.
    std::string decimalCharacter() const;
    // The first UTF-16 unit of the text; an empty text changes nothing.
    void setDecimalCharacter(const std::string& character);
};

}  // namespace zel::aip
