// zel::core::Font: the client's handle of one font of the host. Every handle of one host
// font shares the font record of the implementation (one per font key, use-counted);
// an empty font has no record. The name (`name`) is the one fonts are listed, looked up
// and stored under.
#pragma once
#include <cstdint>
#include <string>

struct __AIFontKey;
struct HFONT__;

namespace zel::aip { class Font; }

namespace zel::core {

class Typeface;

using FontKey = ::__AIFontKey*;

class Font {
public:
    // What the host tells of a font besides its names, as framework codes. Every field is
    // 0 or false in the default value and for an empty font.
    class Info {
    public:
        virtual ~Info() = default;
        std::int32_t format = 0;      // 10, 20
        std::int32_t technology = 0;  // 10, 20, 30
        // 10 the interface's default, 20 Roman, 30 Japanese, 40 traditional Chinese, 50
        // simplified Chinese, 60 Korean, 70 Arabic, 80 Hebrew, 90 Greek, 100 Cyrillic, 110
        // East European Roman, 120 to 150 further host scripts.
        std::int32_t script = 0;
        bool attribute4 = false;
        bool attribute5 = false;
        bool attribute6 = false;
        bool attribute7 = false;
        std::int32_t variant = 0;  // 10 to 40
        bool attribute9 = false;
        bool attribute10 = false;
        bool attribute11 = false;
        bool attribute12 = false;
        bool attribute13 = false;
    };

    Font();                                      // empty
    explicit Font(zel::aip::Font* record);       // FontFromKey: one more use of the record of its key
    Font(const Font& other);                     // FontCopy

    virtual ~Font();
    virtual Font& operator=(const Font& other);
    // The same host font; two empty fonts are equal.
    virtual bool operator==(const Font& other) const;
    virtual bool operator!=(const Font& other) const;
    // Null for an empty font.
    virtual FontKey fontKey() const;
    virtual Info info() const;
    // Fills the caller's typeface (which must own its record, as every typeface the public
    // constructors make does) and the font's style index in it; false, both untouched,
    // for an empty font or when the host names no typeface.
    virtual bool typeface(Typeface& typeface, std::int32_t& style) const;
    // Whether the operating system has the font installed (not only the host).
    virtual bool hostProperty() const;
    // The host's full name; "" for an empty font.
    virtual std::string name() const;
    // The family name and the style name; "" for an empty font or when the host cannot say.
    virtual std::string unicodeName() const;
    virtual std::string secondUnicodeName() const;
    // The PostScript name in the host's bytes; "" for an empty font or when the host cannot say.
    virtual std::string byteName() const;
    // A Windows font in this font's face, `size` points high, for the framework's own
    // controls; the caller deletes it. Null for an empty font, before the framework's
    // hidden window exists, or when no Windows font can be made.
    virtual HFONT__* platformFont(double size) const;

    // The record this font holds, or null.
    zel::aip::Font* impl() const { return record_; }

    // Releases a bare record pointer's use and nulls it (code that keeps records itself).
    static void releaseHeldFont(zel::aip::Font*& held);

private:
    zel::aip::Font* record_;
};

}  // namespace zel::core
