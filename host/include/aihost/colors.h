// The custom (spot) colours of the open documents: a name, unique in its document, and a
// definition in one of three models. A custom colour lives as long as its document; its
// handle dies with it. Not counted: a plug-in has nothing of it to give back.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ai_colors.h>
#include <sdk/ai_handles.h>

#include <aihost/handles.h>

namespace aihost {

// The models of a definition, with the host's codes.
enum class CustomColorKind : std::int32_t { FourColor = 0, ThreeColor = 1, Lab = 2 };

// "cmyk", "rgb", "lab", and back.
std::string_view customColorKindName(CustomColorKind kind);
std::optional<CustomColorKind> customColorKindNamed(std::string_view name);
// How many values a definition of the kind has: 4 for CMYK, 3 for RGB and Lab.
std::size_t valueCount(CustomColorKind kind);

struct CustomColorSpec {
    std::string name;  // UTF-8, not empty
    CustomColorKind kind = CustomColorKind::FourColor;
    // cyan, magenta, yellow, black (0 to 1); red, green, blue (0 to 1); or L (0 to 100),
    // a, b (-128 to 127). Values a kind does not use are 0.
    std::array<AIReal, 4> values{0, 0, 0, 0};
    std::int16_t flags = 0;  // passed through
    bool operator==(const CustomColorSpec&) const = default;
};

// Every document has a registration colour (printed on every plate), made with the
// document when its colours do not hold one, and kept in its file like any other.
inline constexpr const char* kRegistrationColorName = "[Registration]";
CustomColorSpec registrationColor();

struct HostCustomColor {
    AIDocumentHandle document = nullptr;
    CustomColorSpec spec;
};

class CustomColorStore {
public:
    // Makes the colours of a document being opened, the registration colour first when
    // they hold none.
    void build(AIDocumentHandle document, const std::vector<CustomColorSpec>& colors);
    // The colours of a document, oldest first.
    std::vector<CustomColorSpec> read(AIDocumentHandle document) const;
    // Forgets the colours of a closing document; their handles die.
    void dispose(AIDocumentHandle document);

    AICustomColorHandle add(AIDocumentHandle document, const CustomColorSpec& spec);
    HostCustomColor* find(AICustomColorHandle color) { return colors_.find(color); }
    // The colour of that name in the document, or null.
    AICustomColorHandle named(AIDocumentHandle document, std::string_view name) const;

private:
    HandleTable<HostCustomColor> colors_{"custom color"};
};

}  // namespace aihost
