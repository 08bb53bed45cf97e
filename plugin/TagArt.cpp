// Where the tags land: finding the tags of a kind by their art names, rewriting their
// text or making a new one, on a layer that is made visible and editable for the time.
#include <algorithm>
#include <exception>
#include <string_view>

#include "core/HostError.h"
#include "core/Illustrator.h"
#include "core/art/Art.h"
#include "core/art/ArtCreation.h"
#include "core/art/ArtKindParts.h"
#include "core/art/UID.h"
#include "core/color/ArtColor.h"
#include "core/document/CurrentDocument.h"
#include "core/document/Layer.h"
#include "core/geo/ArtboardPoint.h"
#include "core/text/TextRange.h"
#include "core/utils/ScopeExit.h"
#include "plugin/DocumentArt.h"
#include "plugin/DocumentReading.h"
#include "plugin/TagKinds.h"
#include "plugin/TagPlugin.h"
#include "plugin/TagTexts.h"

namespace tag {

namespace {

constexpr double kTagFontSize = 8;
constexpr std::int32_t kLeftJustified = 100;

// Where a new tag of the kind goes: the five simple kinds stack above the artboard, the
// lists stand inside it, the font list beside a spot list written one name a line.
zel::core::ArtboardPoint placement(TagKind kind, const krvGlobals& settings) {
    const bool lines = settings.spotSeparator == 2;
    switch (kind) {
        case TagKind::UserName: return {10, -15};
        case TagKind::DocumentName: return {10, -25};
        case TagKind::DocumentPath: return {10, -35};
        case TagKind::SaveDate: return {10, -45};
        case TagKind::PrintDate: return {10, -55};
        case TagKind::SpotColorList: return {10, 30};
        case TagKind::FontList: return lines ? zel::core::ArtboardPoint(130, 30) : zel::core::ArtboardPoint(10, 40);
    }
    return {0, 0};
}

const TagKindInfo* enabledKindNamed(const std::string& tagName) {
    for (const TagKindInfo& info : kTagKinds)
        if (tagName == info.name) return gKrvGlobals.*info.enabled ? &info : nullptr;
    return nullptr;
}

void replaceText(const zel::core::Art& art, const std::string& text) {
    // The art's record owns its text part; the range is ours.
    const zel::core::TextArt* textArt = art.textArt();
    const std::unique_ptr<zel::core::TextRange> range(textArt ? textArt->textRange() : nullptr);
    if (!range) return;
    range->remove();
    range->insertTextAfter(withParagraphEnds(text));
}

std::unique_ptr<zel::core::Art> newTag(const std::string& text, const TagKindInfo& kind, const zel::core::Art* place) {
    std::unique_ptr<zel::core::Art> art(zel::core::newPointTextArt(text, placement(kind.kind, gKrvGlobals), "",
                                                                          kTagFontSize, kLeftJustified,
                                                                          zel::core::ArtColor::defaultColor(), place));
    if (!art) return nullptr;
    const std::unique_ptr<zel::core::UID> uid(art->uid());
    if (uid) uid->setName(kind.name);
    return art;
}

std::vector<std::shared_ptr<zel::core::Art>> tagsNamed(const std::string& tagName,
                                                       const std::vector<NamedArt>& textFrames) {
    std::vector<std::shared_ptr<zel::core::Art>> found;
    for (const NamedArt& frame : textFrames)
        if (frame.name.find(tagName) != std::string::npos) found.push_back(std::make_shared<zel::core::Art>(frame.art));
    return found;
}

// The frames a tag of these kinds can be (named with one of them): the other frames' names
// are not kept through the refresh.
std::vector<NamedArt> framesOfKinds(std::vector<NamedArt> frames, std::initializer_list<const char*> tagNames) {
    std::vector<NamedArt> kept;
    for (NamedArt& frame : frames)
        if (std::any_of(tagNames.begin(), tagNames.end(),
                        [&](const char* tagName) { return frame.name.find(tagName) != std::string::npos; }))
            kept.push_back(std::move(frame));
    return kept;
}

}  // namespace

void Plugin::refreshTag(const std::string& tagName) {
    DocumentReading reading = readDocumentFor({tagName.c_str()});
    refreshTag(tagName, reading);
}

void Plugin::refreshTag(const std::string& tagName, DocumentReading& reading) {
    // Without the art names no tag can be told from other text: leave the document alone
    // rather than add a tag at every refresh.
    if (currentDocument() == nullptr || !suites_.holds("AI Art Suite")) return;
    const std::vector<std::shared_ptr<zel::core::Art>> found = tagsNamed(tagName, reading.textFrames);
    if (found.empty()) {
        updateTag(nullptr, tagName, reading);
        return;
    }
    for (const std::shared_ptr<zel::core::Art>& art : found) updateTag(art.get(), tagName, reading);
}

DocumentReading Plugin::readDocumentFor(std::initializer_list<const char*> tagNames) const {
    DocumentReading reading;
    const zel::core::CurrentDocument* document = currentDocument();
    if (document == nullptr) return reading;
    // Paths and placed art only for a spot colour list that will be written. Then the three
    // kinds come out of one walk of the host's, each art's type asked with its name, rather
    // than a walk each: in a large document every walk meets all the art anew.
    const bool spotList = std::any_of(tagNames.begin(), tagNames.end(),
                                      [](const char* name) { return std::string_view(name) == kSpotColorListTag; }) &&
                          enabledKindNamed(kSpotColorListTag) != nullptr && spotListSuitesHeld();
    if (!spotList) {
        reading.textFrames = framesOfKinds(namedTextFrames(), tagNames);
        return reading;
    }
    const std::vector<zel::core::ArtHandle> arts =
        document->artHandlesOfTypesInOneWalk(kTextFrameMask | kPathMask | kPlacedMask);
    std::optional<std::vector<zel::core::ClientSuites::TypedName>> typed = suites_.typedOwnArtNames(arts);
    if (!typed) {
        // The host cannot tell the kinds apart: each is read in a walk of its own.
        reading.textFrames = framesOfKinds(namedTextFrames(), tagNames);
        reading.swatches.emplace(namedPaths());
        reading.placed = document->artHandlesOfTypes(kPlacedMask);
        return reading;
    }
    std::vector<NamedArt> frames, paths;
    for (std::size_t i = 0; i < arts.size(); ++i) {
        auto& [type, name] = (*typed)[i];
        if (type == kHostPlacedArt) {
            reading.placed.push_back(arts[i]);
        } else if (name && type == kHostTextFrameArt) {
            frames.push_back({arts[i], std::move(*name)});
        } else if (name && type == kHostPathArt) {
            paths.push_back({arts[i], std::move(*name)});
        }
    }
    reading.textFrames = framesOfKinds(std::move(frames), tagNames);
    reading.swatches.emplace(paths);
    return reading;
}

std::vector<NamedArt> Plugin::namedTextFrames() const { return namedArtOfTypes(kTextFrameMask); }

std::vector<NamedArt> Plugin::namedPaths() const { return namedArtOfTypes(kPathMask); }

std::vector<NamedArt> Plugin::namedArtOfTypes(std::int32_t mask) const {
    const zel::core::CurrentDocument* document = currentDocument();
    return document != nullptr ? namedArt(document->artHandlesOfTypes(mask)) : std::vector<NamedArt>();
}

std::vector<NamedArt> Plugin::namedArt(const std::vector<zel::core::ArtHandle>& arts) const {
    std::vector<NamedArt> named;
    std::vector<std::optional<std::string>> names = suites_.ownArtNames(arts);
    for (std::size_t i = 0; i < arts.size(); ++i)
        if (names[i]) named.push_back({arts[i], std::move(*names[i])});
    return named;
}

std::vector<std::shared_ptr<zel::core::Art>> Plugin::findTagArt(const std::string& tagName) const {
    return tagsNamed(tagName, namedTextFrames());
}

std::shared_ptr<zel::core::Art> Plugin::findSwatchArt(const std::string& swatchName) const {
    for (const NamedArt& path : namedPaths())
        if (path.name == swatchName) return std::make_shared<zel::core::Art>(path.art);
    return nullptr;
}

std::int32_t Plugin::updateTag(const zel::core::Art* art, const std::string& tagName) {
    // Only a spot colour list reads the document; other kinds are written from the settings.
    DocumentReading reading = tagName == kSpotColorListTag ? readDocumentFor({tagName.c_str()}) : DocumentReading();
    return updateTag(art, tagName, reading);
}

std::int32_t Plugin::updateTag(const zel::core::Art* art, const std::string& tagName, DocumentReading& reading) {
    if (art == nullptr && !gKrvGlobals.newTextObjects) return 0;
    const TagKindInfo* kind = enabledKindNamed(tagName);
    if (kind == nullptr) return 0;
    const zel::core::CurrentDocument* document = currentDocument();
    if (document == nullptr) return 0;
    const std::unique_ptr<zel::core::Layer> layer = art != nullptr ? art->layer() : document->firstLayer();
    if (!layer) return 0;
    const bool wasVisible = layer->visible();
    const bool wasEditable = layer->editable();
    layer->setVisible(true);
    layer->setEditable(true);
    // The layer is hidden and locked again on every way out, a host error included.
    const zel::utils::ScopeExit restore([&] {
        layer->setVisible(wasVisible);
        layer->setEditable(wasEditable);
    });
    try {
        const std::string text = tagText(kind->kind, gKrvGlobals, suites_);
        const std::unique_ptr<zel::core::Art> group = layer->groupArt();
        std::unique_ptr<zel::core::Art> made;
        if (art != nullptr) {
            replaceText(*art, text);
        } else {
            made = newTag(text, *kind, group.get());
        }
        const zel::core::Art* tag = art != nullptr ? art : made.get();
        if (kind->kind == TagKind::SpotColorList && tag != nullptr && group) return writeSpotColorList(*tag, *group, reading);
    } catch (const std::exception& error) {
        return zel::core::hostErrorCode(error);
    }
    return 0;
}

}  // namespace tag
