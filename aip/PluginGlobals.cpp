/*
 * Keeps the one implementation-globals record behind a file-level pointer. instance creates the
 * record on first use, existing only reads the pointer, and destroy deletes the suite objects
 * still listed as held before deleting the record. coreGlobals follows the record to its UI record
 * and then to the core block, and returns null at the first missing link; globalsExist is that
 * same check. The explicit instantiations at the end provide the container code that the header
 * declares extern.
 */
#include "aip/PluginGlobals.h"

#include "aip/Suite.h"
#include "zel_pui/Sources/PluginGlobals.h"

namespace zel::aip {

namespace {
PluginGlobals* theGlobals = nullptr;
}

PluginGlobals::PluginGlobals() = default;
// The escape table is the record's own; the wrappers in the caches are not.
PluginGlobals::~PluginGlobals() { delete artNameEscapes; }

PluginGlobals* PluginGlobals::instance() {
    if (theGlobals == nullptr) theGlobals = new PluginGlobals;
    return theGlobals;
}

PluginGlobals* PluginGlobals::existing() { return theGlobals; }

void PluginGlobals::destroy() {
    // With no record there is nothing to do, so a second destroy is harmless.
    if (theGlobals == nullptr) return;
    // Suites still held (the host refused the unlock at shutdown) stay with the host; only
    // their objects go.
    while (!theGlobals->heldSuites.isEmpty()) {
        // Suites are taken from the back, so they go in the reverse of their acquisition order;
        // each entry is popped before its delete so the list never holds a freed pointer.
        Suite* suite = theGlobals->heldSuites.back();
        theGlobals->heldSuites.popBack();
        delete suite;
    }
    delete theGlobals;
    theGlobals = nullptr;
}

zel::core::PluginGlobals* coreGlobals() {
    // Each link is tested before it is followed, since the UI record may not be attached yet.
    if (theGlobals == nullptr || theGlobals->uiRecord == nullptr) return nullptr;
    return theGlobals->uiRecord->core;
}

bool globalsExist() { return coreGlobals() != nullptr; }

}  // namespace zel::aip

namespace zel::utils {
// Each line must match an extern template declaration in the header; a map declared extern there
// but left out here has no definitions for its members at link time.
template class Map<std::pair<std::string, int>, int>;
template class Map<AIToolHandle, aip::BaseTool*>;
template class Map<AIMenuItemHandle, aip::MenuItem*>;
template class Map<AIFontKey, aip::Font*>;
template class Map<AIArrayRef, aip::IllustratorArray*>;
template class Map<AIDictionaryRef, aip::IllustratorDictionary*>;
template class Map<AIEntryRef, aip::IllustratorEntry*>;
template class Map<AIUIDRef, aip::UID*>;
template class Map<ATE::CharFeaturesRef, aip::TextCharFeatures*>;
template class Map<ATE::CharInspectorRef, aip::TextCharInspector*>;
template class Map<ATE::CharStyleRef, aip::TextCharStyle*>;
template class Map<ATE::CharStylesRef, aip::TextCharStyleSet*>;
template class Map<ATE::GlyphRunRef, aip::TextGlyphRun*>;
template class Map<ATE::TextLineRef, aip::TextLine*>;
template class Map<ATE::ParagraphRef, aip::TextPara*>;
template class Map<ATE::ParaFeaturesRef, aip::TextParaFeatures*>;
template class Map<ATE::ParaInspectorRef, aip::TextParaInspector*>;
template class Map<ATE::ParaStyleRef, aip::TextParaStyle*>;
template class Map<ATE::ParaStylesRef, aip::TextParaStyleSet*>;
template class Map<ATE::TextRangeRef, aip::TextRange*>;
template class Map<ATE::TextRangesRef, aip::TextRangeSet*>;
template class Map<ATE::StoryRef, aip::TextStory*>;
template class Map<ATE::StoriesRef, aip::TextStorySet*>;
template class Map<ATE::TabStopRef, aip::TextTabStop*>;
template class Map<ATE::TabStopsRef, aip::TextTabStopSet*>;
template class Map<ATE::WordsIteratorRef, aip::TextWord*>;
template class List<aip::Suite*>;
}  // namespace zel::utils
