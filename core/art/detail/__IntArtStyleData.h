// The private records behind the art style handles and the parts of a parsed style. The
// style's record is one per host style, shared by every handle of it and registered in the
// core registry under the host style handle; it keeps the parse made when it was registered.
#pragma once
#include <sdk/ai_art_style_parser.h>
#include <sdk/ai_handles.h>

#include <cstdint>

namespace zel::aip { class ArtStyle; }

namespace zel::core {

struct __IntArtStyleData {
    virtual ~__IntArtStyleData();
    std::int32_t useCount = 0;
    AIArtStyleHandle handle = nullptr;
    zel::aip::ArtStyle* impl = nullptr;  // owned
    AIStyleParser parser = nullptr;      // null when the style was not parsed
};

struct __IntArtStylePaintFieldData {
    AIArtStyleHandle style = nullptr;
    AIParserPaintField field = nullptr;
};

struct __IntArtStyleEffectData {
    AIArtStyleHandle style = nullptr;
    AIParserLiveEffect effect = nullptr;
};

struct __IntArtStyleBlendFieldData {
    AIArtStyleHandle style = nullptr;
    AIParserBlendField field = nullptr;
    std::uint64_t value = 0;
};

}  // namespace zel::core
