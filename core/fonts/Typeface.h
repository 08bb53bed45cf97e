// zel::core::Typeface: the client's handle of one typeface (font family) of the host and
// its styles. Each typeface owns a private record of its own holding the host typeface
// key; nothing is shared or counted.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct __AITypefaceKey;

namespace zel::core {

class Font;
struct __IntTypefaceData;

using TypefaceKey = ::__AITypefaceKey*;

class Typeface {
public:
    Typeface();  // empty: a record with a null key, ready for Font::typeface to fill
    Typeface(const Typeface& other);

    virtual ~Typeface();
    // Takes the other's key into this typeface's own record.
    virtual Typeface& operator=(const Typeface& other);
    virtual bool isEmpty() const;
    virtual TypefaceKey typefaceKey() const;
    virtual bool operator==(const Typeface& other) const;
    virtual bool operator!=(const Typeface& other) const;
    // -1 when empty or when the host cannot say.
    virtual std::int32_t styleCount() const;
    // A new font of the style at an index from 0, or null.
    virtual std::unique_ptr<Font> fontAtIndex(std::int32_t style) const;
    // "" when empty or when the host cannot say.
    virtual std::string name() const;

    // Sets the host key (implementation code filling a typeface).
    void setTypefaceKey(TypefaceKey key);

private:
    __IntTypefaceData* data_;
};

}  // namespace zel::core
