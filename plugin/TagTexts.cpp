/*
 * Builds the plain text each tag kind shows, from the host's user name, the current document's
 * name and path, the current date or the document's fonts, each put after its label setting.
 * tagText picks the case, and the helpers shape the value as the settings in krvGlobals ask. Names
 * are cut by whole UTF-8 characters through characterLength, never by bytes. withParagraphEnds is
 * separate, for text about to go into a text range.
 */
#include "plugin/DocumentArt.h"
#include "plugin/TagTexts.h"

#include <algorithm>
#include <vector>

#include "core/Illustrator.h"
#include "core/document/CurrentDocument.h"
#include "core/time/DateTime.h"
#include "core/time/Duration.h"
#include "plugin/FontList.h"
#include "plugin/krv/Text.h"

namespace tag {

namespace {

// Takes the first whole character of each space-separated word and skips the empty words that runs
// of spaces leave, so "Ana  Lee" gives "AL".
std::string initials(const std::string& userName) {
    std::string result;
    for (const std::string& word : krv::split(userName, ' '))
        if (!word.empty()) result += word.substr(0, characterLength(word, 0));
    return result;
}

// The first `count` characters of the text, whole.
std::string firstCharacters(const std::string& text, std::int64_t count) {
    std::size_t at = 0;
    // Steps by whole characters and stops at the end of the text, so a count past the end returns
    // the whole text. For "Résumé" and 3, 'é' adds 2 bytes, and the result is "Rés", 4 bytes.
    for (std::int64_t taken = 0; taken < count && at < text.size(); ++taken) at += characterLength(text, at);
    return text.substr(0, at);
}

}  // namespace

std::size_t characterLength(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    // Lead bytes 0xC0–0xDF start 2-byte sequences, 0xE0–0xEF 3-byte ones and 0xF0–0xF7 4-byte
    // ones; ASCII and continuation bytes stay at 1.
    if (lead >= 0xC0 && lead < 0xE0) length = 2;
    else if (lead >= 0xE0 && lead < 0xF0) length = 3;
    else if (lead >= 0xF0 && lead < 0xF8) length = 4;
    // Clamps a sequence cut off at the end of the text, so callers stepping by this length never
    // pass size().
    return std::min(length, text.size() - at);
}

std::string userNameText(const std::string& label, const std::string& userName, std::int64_t format) {
    if (format == 2) return prefixed(label, userName);
    if (format != 1) return label;
    std::string text = prefixed(label, initials(userName));
    // Removes one trailing space left on the prefixed initials, only in the initials format.
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string documentNameText(const std::string& label, const std::string& fileName, const krvGlobals& settings) {
    std::string name = fileName;
    if (settings.docHideExtension) {
        // Only the last dot counts, so "a.b.ai" becomes "a.b", and a name without a dot stays
        // whole.
        const std::size_t dot = name.rfind('.');
        if (dot != std::string::npos) name.erase(dot);
    }
    // Truncation runs after the extension is gone, and a length of 0 or less leaves the name
    // uncut.
    if (settings.docNameTruncate && settings.docTruncateLength > 0) name = firstCharacters(name, settings.docTruncateLength);
    return prefixed(label, name);
}

std::string formatDate(const zel::core::DateTime& now, const krvGlobals& settings) {
    // A custom format is used only when it is switched on and not empty; it replaces both the
    // built-in date and the time suffix.
    if (settings.useCustomDateFormat && !settings.customDateFormat.empty()) return now.format(settings.customDateFormat);
    std::string text = now.format(settings.dateMDY ? "M d, Y" : "d M, Y");
    // The time is added only to the built-in formats, including when the custom switch is on but
    // its format is empty.
    if (settings.showTime && !settings.useCustomDateFormat) text += now.format(", g:i A");
    return text;
}

std::string formatCurrentDate(const krvGlobals& settings) {
    return formatDate(zel::core::DateTime(false) + zel::core::Duration(), settings);
}

std::string withParagraphEnds(const std::string& text) {
    // CR LF must be replaced first; otherwise its LF would become a second CR. "a\r\nb\nc" becomes
    // "a\rb\rc".
    return krv::replaceAll(krv::replaceAll(text, "\r\n", "\r"), "\n", "\r");
}

std::string tagText(TagKind kind, const krvGlobals& settings, const zel::core::ClientSuites& suites) {
    // Can be null with no document open; the name and path tags then get an empty value after
    // their label.
    const zel::core::CurrentDocument* document = currentDocument();
    switch (kind) {
        case TagKind::UserName:
            return userNameText(settings.userNamePrefix, zel::core::Illustrator::instance()->userName(),
                                settings.userNameFormat);
        case TagKind::DocumentName:
            return documentNameText(settings.docNamePrefix, document ? document->fileName() : "", settings);
        case TagKind::DocumentPath: return prefixed(settings.docPathPrefix, document ? document->filePath() : "");
        // Both date tags take the moment of the refresh, not a date stored in the document.
        case TagKind::SaveDate: return prefixed(settings.saveDatePrefix, formatCurrentDate(settings));
        case TagKind::PrintDate: return prefixed(settings.printDatePrefix, formatCurrentDate(settings));
        case TagKind::SpotColorList: return settings.spotColorPrefix;
        case TagKind::FontList: return fontListText(documentFontNames(suites), settings);
    }
    // Reached only for a value outside the listed kinds.
    return "";
}

}  // namespace tag
