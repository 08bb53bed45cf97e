/*
 * Binds a font shape to a dictionary holding "__face" and "__size" and keeps a retained font
 * record beside it. `bind` resolves the stored name to a host font and falls back to the default
 * font. `setFont` retains the new record, releases the old one and writes the new record's name
 * back to "__face". The destructor deletes the wrappers and releases the record.
 */
#include "aip/prefs/PersistentFont.h"

#include "aip/Illustrator.h"
#include "aip/fonts/Font.h"
#include "zel_plat/Sources/prefs/PersistentDictionary.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

namespace zel::aip {

namespace {

// Null when there is no host application. Callers release the result, so it carries a reference of
// its own.
Font* defaultFont() {
    Illustrator* application = Illustrator::instance();
    return application != nullptr ? application->defaultFont() : nullptr;
}

// An empty name skips the lookup and gives null, which `setFontByName` then replaces with the
// default font.
Font* fontNamed(const std::string& name) {
    Illustrator* application = Illustrator::instance();
    return application != nullptr && !name.empty() ? application->fontNamed(name) : nullptr;
}

}  // namespace

PersistentFont::PersistentFont(json::Node* node) : PersistentData(node, plat::PersistentDataType::Font) { bind(); }

PersistentFont::PersistentFont(Font* font, double size, const std::string& key)
    : PersistentData(json::Node::create(json::Object, key), plat::PersistentDataType::Font) {
    bind();
    // A null font makes `setFont` fail without changing anything, so the default font is stored
    // instead. `setFont` takes its own reference, which is why `fallback` is released afterwards.
    if (!setFont(font)) {
        Font* fallback = defaultFont();
        setFont(fallback);
        Font::release(fallback);
    }
    setSize(size);
}

PersistentFont::~PersistentFont() {
    delete face_;
    delete size_;
    delete inner_;
    Font::release(font_);
}

void PersistentFont::bind() {
    inner_ = new plat::PersistentDictionary(json::Node::retainIfAny(node_));
    font_ = defaultFont();
    const std::string defaultName = font_ != nullptr ? font_->fontName() : std::string();
    face_ = inner_->getOrAddString("__face", defaultName);
    size_ = inner_->getOrAddReal("__size", 12);
    const std::string face = face_->value();
    // When the stored name equals the default font's name, the default record already fits.
    // Otherwise a font found by that name replaces it. An unknown name keeps the default record
    // while "__face" keeps the unknown name.
    if (font_ != nullptr && face == defaultName) return;
    if (Font* named = fontNamed(face)) {
        Font::release(font_);
        font_ = named;
    }
}

Font* PersistentFont::font() const { return font_; }

bool PersistentFont::setFont(Font* font) {
    if (font == nullptr) return false;
    // Retaining before releasing keeps the record alive when `font` is the record `font_` already
    // holds.
    Font* kept = Font::retain(font);
    Font::release(font_);
    font_ = kept;
    return face_->setValue(font_->fontName());
}

bool PersistentFont::setFontByName(const std::string& name) {
    Font* found = fontNamed(name);
    if (found == nullptr) found = defaultFont();
    const bool set = setFont(found);
    Font::release(found);
    return set;
}

double PersistentFont::size() const { return size_->realValue(); }

bool PersistentFont::setSize(double size) { return size_->setReal(size); }

}  // namespace zel::aip
