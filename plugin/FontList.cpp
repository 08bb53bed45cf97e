#include "plugin/DocumentArt.h"
#include "plugin/FontList.h"

#include <algorithm>
#include <memory>

#include "core/Illustrator.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/document/CurrentDocument.h"
#include "core/text/TextCharInspector.h"
#include "core/text/TextRange.h"
#include "plugin/krv/Text.h"

namespace tag {

std::vector<std::string> documentFontNames() {
    std::vector<std::string> names;
    const zel::core::CurrentDocument* document = currentDocument();
    if (document == nullptr) return names;
    for (const std::shared_ptr<zel::core::Art>& art : document->artOfTypes(kTextFrameMask)) {
        // The art's record owns its text part; the range is ours.
        const zel::core::TextArt* text = art->textArt();
        const std::unique_ptr<zel::core::TextRange> range(text ? text->textRange() : nullptr);
        if (!range) continue;
        for (const std::shared_ptr<zel::core::TextRange>& run : range->runs()) {
            const std::unique_ptr<zel::core::TextCharInspector> inspector = run->charInspector();
            if (!inspector) continue;
            const std::vector<std::shared_ptr<zel::core::Font>> fonts = inspector->font();
            if (!fonts.empty() && fonts.front()) names.push_back(fonts.front()->name());
        }
    }
    return names;
}

std::string fontListText(std::vector<std::string> names, const krvGlobals& settings) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (settings.breaksInFonts) {
        if (!settings.fontsPrefix.empty()) names.insert(names.begin(), settings.fontsPrefix);
        return krv::join(names, "\n");
    }
    return settings.fontsPrefix + krv::join(names, ", ");
}

}  // namespace tag
