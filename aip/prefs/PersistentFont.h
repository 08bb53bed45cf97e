// The font shape: "__face" (the font's name) and "__size" (12 by default). The shape
// works with the font of the stored name, or with the host's default font when no font
// has it; binding never rewrites "__face", so the name of a font that is not installed
// survives loading and saving. Without a default font the shape holds no font.
#pragma once
#include <string>

#include "zel_plat/Sources/prefs/PersistentData.h"

namespace zel::plat {
class PersistentDictionary;
class PersistentNumber;
class PersistentString;
}  // namespace zel::plat

namespace zel::aip {

class Font;

class PersistentFont : public plat::PersistentData {
public:
    static constexpr plat::PersistentDataType kType = plat::PersistentDataType::Font;
    explicit PersistentFont(json::Node* node);
    // The default font stands in for a null `font`.
    PersistentFont(Font* font, double size, const std::string& key);
    ~PersistentFont() override;

    // The cached record, no use for the caller; null without a font.
    virtual Font* font() const;
    // False for a null record, which changes nothing.
    virtual bool setFont(Font* font);
    // The default font when no font has the name.
    virtual bool setFontByName(const std::string& name);
    virtual double size() const;
    virtual bool setSize(double size);

private:
    void bind();

    Font* font_ = nullptr;
    plat::PersistentDictionary* inner_ = nullptr;
    plat::PersistentNumber* size_ = nullptr;
    plat::PersistentString* face_ = nullptr;
};

}  // namespace zel::aip
