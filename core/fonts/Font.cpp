/*
 * Public font handles that share use-counted implementation records, one per font key. The handles
 * translate the host's font info into framework codes and forward name queries to the record. They
 * also build Windows fonts from either the enumerated platform font list or a request made from
 * the system face name.
 */
#include "core/fonts/Font.h"

#include <cstring>
#include <string>

#include "aip/PluginGlobals.h"
#include "aip/events/ScheduledCallbacks.h"
#include "aip/fonts/Font.h"
#include "core/detail/PluginGlobals.h"
#include "core/fonts/Typeface.h"
#include "core/fonts/detail/PlatformFontRequest.h"
#include "core/utils/Strings.h"
#include "zel_plat/Sources/text/TextConversion.h"

namespace zel::core {

namespace {

// A host code through a table of (host, framework) pairs; anything else is 0.
template <std::size_t N>
std::int32_t mapped(std::int32_t host, const std::pair<std::int32_t, std::int32_t> (&table)[N]) {
    // Linear search; the first matching host code wins. For example, host script 25 gives 50, and
    // an unknown code gives 0.
    for (const auto& [from, to] : table) {
        if (from == host) return to;
    }
    return 0;
}

constexpr std::pair<std::int32_t, std::int32_t> kFormats[] = {{0, 10}, {1, 20}};
constexpr std::pair<std::int32_t, std::int32_t> kTechnologies[] = {{0, 10}, {1, 20}, {2, 30}};
constexpr std::pair<std::int32_t, std::int32_t> kScripts[] = {
    {-2, 10}, {0, 20}, {1, 30}, {2, 40}, {25, 50}, {3, 60},   {4, 70},   {5, 80},
    {6, 90},  {7, 100}, {29, 110}, {81, 120}, {85, 130}, {32, 140}, {33, 150}};
constexpr std::pair<std::int32_t, std::int32_t> kVariants[] = {{0, 10}, {1, 20}, {2, 30}, {3, 40}};

Font::Info infoFromHost(const AIFontInfo& host) {
    Font::Info info;
    info.format = mapped(host.format, kFormats);
    info.technology = mapped(host.technology, kTechnologies);
    info.script = mapped(host.script, kScripts);
    // Each attribute becomes true when its host slot is nonzero.
    info.attribute4 = host.attributes6[0] != 0;
    info.attribute5 = host.attributes6[1] != 0;
    info.attribute6 = host.attributes9[0] != 0;
    info.attribute7 = host.attributes9[1] != 0;
    info.variant = mapped(host.variant, kVariants);
    info.attribute9 = host.attributes12[0] != 0;
    info.attribute10 = host.attributes12[1] != 0;
    info.attribute11 = host.attributes12[2] != 0;
    info.attribute12 = host.attributes12[3] != 0;
    info.attribute13 = host.attributes12[4] != 0;
    return info;
}

// The installed font of that name as the platform font list enumerated it, or null.
const LOGFONTW* listedPlatformFont(const std::string& name) {
    const PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return nullptr;
    // The lookup uses the exact full name, so case or spacing differences miss.
    const auto found = globals->platformFonts.find(name);
    return found != globals->platformFonts.end() ? found->second : nullptr;
}

}  // namespace

LOGFONTW platformFontRequest(const std::string& faceName, const std::string& fontName, double size) {
    LOGFONTW request{};
    const std::string lower = utils::toLowerUtf8(fontName);
    // A negative height asks Windows for that character height, so size 12 gives -12; a fractional
    // size is truncated, so 10.5 gives -10.
    request.lfHeight = -static_cast<LONG>(size);
    request.lfWidth = 0;
    // Style comes from words in the lowercased full name: "Arial Bold Italic" gives FW_BOLD and
    // italic.
    request.lfWeight = utils::countOccurrences(lower, "bold") != 0 ? FW_BOLD : FW_NORMAL;
    request.lfItalic = utils::countOccurrences(lower, "italic") != 0 ? TRUE : FALSE;
    request.lfCharSet = DEFAULT_CHARSET;
    const CStringW face = zel::plat::utf8ToUtf16(faceName);
    // The face is cut to LF_FACESIZE - 1 UTF-16 units so the terminator always fits: a 40-unit
    // face keeps 31 units with the zero at index 31.
    const int units = face.GetLength() < LF_FACESIZE - 1 ? face.GetLength() : LF_FACESIZE - 1;
    for (int i = 0; i < units; ++i) request.lfFaceName[i] = face[i];
    request.lfFaceName[units] = 0;
    return request;
}

Font::Font() : record_(nullptr) {}

Font::Font(zel::aip::Font* record)
    : record_(record != nullptr ? zel::aip::Font::retainOrCreate(record->key()) : nullptr) {}

Font::Font(const Font& other) : record_(zel::aip::Font::retain(other.record_)) {}

Font::~Font() { releaseHeldFont(record_); }

void Font::releaseHeldFont(zel::aip::Font*& held) {
    if (held == nullptr) return;
    zel::aip::Font::release(held);
    held = nullptr;
}

Font& Font::operator=(const Font& other) {
    if (this == &other) return *this;
    zel::aip::Font* taken = zel::aip::Font::retain(other.record_);  // before the release, which could free it
    releaseHeldFont(record_);
    record_ = taken;
    return *this;
}

bool Font::operator==(const Font& other) const { return record_ == other.record_; }
bool Font::operator!=(const Font& other) const { return !(*this == other); }

FontKey Font::fontKey() const { return record_ != nullptr ? record_->key() : nullptr; }

Font::Info Font::info() const {
    AIFontInfo host{};
    // An empty font or a host failure gives the all-zero default Info.
    if (record_ == nullptr || !record_->fontInfo(host)) return Info();
    return infoFromHost(host);
}

bool Font::typeface(Typeface& typeface, std::int32_t& style) const {
    AITypefaceKey key = nullptr;
    std::int32_t index = 0;
    // The outputs are set only after the host succeeds, so on failure they stay as the caller left
    // them.
    if (record_ == nullptr || !record_->typefaceAndStyle(key, index)) return false;
    typeface.setTypefaceKey(key);
    style = index;
    return true;
}

bool Font::hostProperty() const { return record_ != nullptr && record_->isSystemFont(); }
std::string Font::name() const { return record_ != nullptr ? record_->fontName() : std::string(); }
std::string Font::unicodeName() const { return record_ != nullptr ? record_->familyName() : std::string(); }
std::string Font::secondUnicodeName() const { return record_ != nullptr ? record_->styleName() : std::string(); }
std::string Font::byteName() const { return record_ != nullptr ? record_->postScriptName() : std::string(); }

HFONT Font::platformFont(double size) const {
    // Without the framework's hidden window or the core globals, no Windows font is made.
    if (record_ == nullptr || zel::aip::timerWindowHandle() == nullptr || zel::aip::coreGlobals() == nullptr) {
        return nullptr;
    }
    const std::string fontName = name();
    // An enumerated platform font is reused as listed, with only the width reset to automatic and
    // the height set to the requested size.
    if (const LOGFONTW* listed = listedPlatformFont(fontName)) {
        LOGFONTW request = *listed;
        request.lfWidth = 0;
        request.lfHeight = -static_cast<LONG>(size);
        return CreateFontIndirectW(&request);
    }
    // Otherwise the request is built from the record's system face name; with no face name there
    // is nothing to ask Windows for.
    const std::string faceName = record_->systemFaceName();
    if (faceName.empty()) return nullptr;
    LOGFONTW request = platformFontRequest(faceName, fontName, size);
    if (HFONT font = CreateFontIndirectW(&request)) return font;
    request.lfWeight = FW_NORMAL;  // the face may have no bold or italic
    request.lfItalic = FALSE;
    return CreateFontIndirectW(&request);
}

}  // namespace zel::core
