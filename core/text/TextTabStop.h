// The public handle on one host tab stop: alignment, position, leader and decimal
// character. It shares the implementation's holder (one use per handle); an empty handle
// answers 0, false or an empty text and sets nothing. Host errors arrive as ATE::Exception.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace ATE { class ITabStop; }
namespace zel::aip { class TextTabStop; }

namespace zel::core {

class TextTabStop {
public:
    // Alignment codes.
    static constexpr std::int32_t kLeft = 10;
    static constexpr std::int32_t kCenter = 20;
    static constexpr std::int32_t kRight = 30;
    static constexpr std::int32_t kDecimal = 40;

    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextTabStop(zel::aip::TextTabStop* holder);
    TextTabStop(const TextTabStop&) = delete;

    virtual ~TextTabStop();
    virtual TextTabStop& operator=(const TextTabStop& other);
    // Handles of one holder are equal; so are two empty handles.
    virtual bool operator==(const TextTabStop& other) const;
    virtual bool operator!=(const TextTabStop& other) const;
    // A new host wrapper on the tab stop (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::ITabStop> ateTabStop() const;
    virtual bool isEmpty() const;
    // kLeft for a host type it does not know.
    virtual std::int32_t alignment() const;
    // Any code but kCenter, kRight and kDecimal sets kLeft.
    virtual void setAlignment(std::int32_t code);
    // The host keeps a single-precision position.
    virtual double position() const;
    virtual void setPosition(double position);
    virtual bool hasLeader() const;
    // In UTF-8; at most 511 UTF-16 units.
    virtual std::string leader() const;
    virtual void setLeader(const std::string& leader);
    // One character in UTF-8.
    virtual std::string decimalCharacter() const;
    // The first UTF-16 unit of the text (of a character outside the basic plane, its first
    // surrogate); an empty text sets nothing.
    virtual void setDecimalCharacter(const std::string& character);

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextTabStop* holder() const { return holder_; }

private:
    zel::aip::TextTabStop* holder_ = nullptr;
};

}  // namespace zel::core
