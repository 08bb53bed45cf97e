// The gradients, patterns and symbols of the open documents: named resources a document
// owns. A pattern, a symbol and a brush are one kind of handle (a pattern handle) told
// apart by their kind; each holds a definition art kept outside the layers. Symbol
// instances (art of type 13) name their symbol. Resources die with their document and
// are not counted: a plug-in has nothing of them to give back.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ai_colors.h>
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>

#include <aihost/application.h>
#include <aihost/art.h>
#include <aihost/artwork.h>
#include <aihost/handles.h>
#include <aihost/resource_specs.h>

namespace aihost {

struct HostGradient {
    AIDocumentHandle document = nullptr;
    GradientSpec spec;
};

struct HostPattern {
    AIDocumentHandle document = nullptr;
    std::string name;
    PatternKind kind = PatternKind::Pattern;
    AIArtHandle art = nullptr;  // detached definition art, or null
};

class Resources : public Application::Component {
public:
    static Resources& of(Application& app) { return app.component<Resources>(); }
    explicit Resources(Application& app) : app_(app) {}

    // Makes the resources of a document being opened, reads them back into its values, and
    // forgets them when it closes. Definition art lives in the artwork beside the layers' art.
    void load(AIDocumentHandle document, const DocumentSpec& spec);
    void save(AIDocumentHandle document, DocumentSpec& spec);
    void documentClosing(AIDocumentHandle document) override;

    AIGradientHandle addGradient(AIDocumentHandle document, const GradientSpec& spec);
    HostGradient* findGradient(AIGradientHandle gradient) { return gradients_.find(gradient); }
    // Deletes the gradient; paint that used it keeps the colour it showed as.
    bool removeGradient(AIGradientHandle gradient);
    // Renames a gradient; paint follows. False when the name is empty or taken.
    bool renameGradient(AIGradientHandle gradient, const std::string& name);
    AIGradientHandle gradientNamed(AIDocumentHandle document, std::string_view name) const;

    AIPatternHandle addPattern(AIDocumentHandle document, const PatternSpec& spec);
    HostPattern* findPattern(AIPatternHandle pattern) { return patterns_.find(pattern); }
    // A live pattern of the kind, or null.
    HostPattern* findPattern(AIPatternHandle pattern, PatternKind kind);
    // Deletes the pattern and its definition art; paint that used a tile pattern keeps the
    // colour it showed as.
    bool removePattern(AIPatternHandle pattern);
    AIPatternHandle patternNamed(AIDocumentHandle document, std::string_view name) const;
    // The live patterns, symbols and brushes of a document, oldest first.
    std::vector<HostPattern*> patternsOf(AIDocumentHandle document);
    // Renames a pattern; symbol instances and paint follow. False when the name is empty or taken.
    bool rename(AIPatternHandle pattern, const std::string& name);

    // The live symbol an instance names, or null.
    AIPatternHandle symbolOf(AIArtHandle instance);

private:
    Artwork& artwork();

    Application& app_;
    HandleTable<HostGradient> gradients_{"gradient"};
    HandleTable<HostPattern> patterns_{"pattern"};
};

// The colour of a gradient at a position in per cent: linear between the stops around it,
// in their model when both have the same, otherwise in RGB.
AIColor gradientColorAt(const GradientSpec& gradient, AIReal percent);

}  // namespace aihost
