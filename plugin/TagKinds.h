// The seven kinds of tag: each is a point text whose art name holds the kind's tag name,
// enabled by a setting of its own.
#pragma once

#include <array>

#include "plugin/krv/Globals.h"

namespace tag {

inline constexpr const char* kUserNameTag = "Plaqet User Name";
inline constexpr const char* kDocumentNameTag = "Plaqet Document Name";
inline constexpr const char* kDocumentPathTag = "Plaqet Document Path";
inline constexpr const char* kSaveDateTag = "Plaqet Save Date";
inline constexpr const char* kPrintDateTag = "Plaqet Print Date";
inline constexpr const char* kSpotColorListTag = "Plaqet Spot Color List";
inline constexpr const char* kFontListTag = "Plaqet Font List";

enum class TagKind { UserName, DocumentName, DocumentPath, SaveDate, PrintDate, SpotColorList, FontList };

struct TagKindInfo {
    TagKind kind;
    const char* name;
    bool krvGlobals::*enabled;
};

// In the order a name is matched against them.
inline constexpr std::array<TagKindInfo, 7> kTagKinds{{
    {TagKind::UserName, kUserNameTag, &krvGlobals::userName},
    {TagKind::DocumentName, kDocumentNameTag, &krvGlobals::docName},
    {TagKind::DocumentPath, kDocumentPathTag, &krvGlobals::docPath},
    {TagKind::SaveDate, kSaveDateTag, &krvGlobals::saveDate},
    {TagKind::PrintDate, kPrintDateTag, &krvGlobals::printDate},
    {TagKind::SpotColorList, kSpotColorListTag, &krvGlobals::spotColorNames},
    {TagKind::FontList, kFontListTag, &krvGlobals::listDocFonts},
}};

}  // namespace tag
