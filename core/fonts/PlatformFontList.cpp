/*
 * Rebuilds the core globals' map from font full name to a heap copy of the enumerated LOGFONTW.
 * rebuildPlatformFontList frees the previous copies and asks GDI to enumerate every family. For
 * each one, fontFamilyProc creates the font and reads its name table through readNameTable. It
 * then decodes the full name with fullNameFromNameTable, converts it to UTF-8, and records the
 * first font seen under each name. The map owns its LOGFONTW copies until the next rebuild.
 */
#include "core/fonts/PlatformFontList.h"

#include <afxwin.h>

#include <optional>
#include <string>
#include <vector>

#include "aip/PluginGlobals.h"
#include "core/fonts/FontNameTable.h"
#include "core/detail/PluginGlobals.h"
#include "zel_plat/Sources/text/TextConversion.h"

namespace zel::core {

namespace {

// GetFontData's tag argument spells the table name in memory order.
constexpr DWORD kNameTableTag = 'n' | ('a' << 8) | ('m' << 16) | (static_cast<DWORD>('e') << 24);

// The font's "name" table, read with the font selected into the context; the context's
// previous font is selected back and the created font deleted before returning.
std::optional<std::vector<std::uint8_t>> readNameTable(HDC dc, HFONT font) {
    const HGDIOBJ previous = SelectObject(dc, font);
    std::optional<std::vector<std::uint8_t>> table;
    const DWORD size = GetFontData(dc, kNameTableTag, 0, nullptr, 0);
    // GDI_ERROR means the table could not be read; 0 means there is nothing to copy.
    if (size != 0 && size != GDI_ERROR) {
        std::vector<std::uint8_t> bytes(size);
        // Only a read of exactly the reported size is kept.
        if (GetFontData(dc, kNameTableTag, 0, bytes.data(), size) == size) table = std::move(bytes);
    }
    // The old font is put back before deletion, since a GDI object should not be deleted while
    // selected into a context.
    SelectObject(dc, previous);
    DeleteObject(font);
    return table;
}

std::optional<std::string> toUtf8(const std::wstring& name) {
    try {
        return zel::plat::utf16ToUtf8(CStringW(name.c_str()));
    } catch (const CAtlException&) {
        return std::nullopt;
    }
}

}  // namespace

void rebuildPlatformFontList(HDC dc) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return;
    for (auto& [name, font] : globals->platformFonts) delete font;
    globals->platformFonts.clear();
    // An empty face name with DEFAULT_CHARSET enumerates all families in all character sets.
    LOGFONTW every{};
    every.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(dc, &every, &fontFamilyProc, reinterpret_cast<LPARAM>(dc), 0);
}

int CALLBACK fontFamilyProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM context) {
    const HDC dc = reinterpret_cast<HDC>(context);
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (font == nullptr || dc == nullptr || globals == nullptr) return 0;
    const HFONT created = CreateFontIndirectW(font);
    if (created == nullptr) return 0;
    const auto table = readNameTable(dc, created);
    if (!table) return 1;
    const auto wide = fullNameFromNameTable(table->data(), table->size());
    if (!wide) return 1;
    const auto name = toUtf8(*wide);
    if (!name) return 1;
    // The count check keeps the first font of a name and avoids allocating a copy that would have
    // no owner.
    if (globals->platformFonts.count(*name) == 0) globals->platformFonts.emplace(*name, new LOGFONTW(*font));
    return 1;
}

}  // namespace zel::core
