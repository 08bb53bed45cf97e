// The implementation globals: the root of the framework's chain of process-wide
// records (implementation -> UI record -> core block). Suite bookkeeping and the caches
// that keep one implementation wrapper per host object live here. The caches do not own
// their values: wrappers remove themselves when their use count drops to zero.
#pragma once
#include <sdk/ai_handles.h>

#include <string>
#include <utility>

#include "core/utils/List.h"
#include "core/utils/Map.h"

namespace zel::pui { struct PluginGlobals; }
namespace zel::core { struct PluginGlobals; }

namespace zel::aip {

class Suite;
class BaseTool;
class MenuItem;
class Font;
class IllustratorArray;
class IllustratorDictionary;
class IllustratorEntry;
class UID;
class TextCharFeatures;
class TextCharInspector;
class TextCharStyle;
class TextCharStyleSet;
class TextGlyphRun;
class TextLine;
class TextPara;
class TextParaFeatures;
class TextParaInspector;
class TextParaStyle;
class TextParaStyleSet;
class TextRange;
class TextRangeSet;
class TextStory;
class TextStorySet;
class TextTabStop;
class TextTabStopSet;
class TextWord;

struct PluginGlobals {
    using SuiteKey = std::pair<std::string, int>;

    PluginGlobals();
    ~PluginGlobals();
    PluginGlobals(const PluginGlobals&) = delete;
    PluginGlobals& operator=(const PluginGlobals&) = delete;

    zel::pui::PluginGlobals* uiRecord = nullptr;
    utils::Map<SuiteKey, int> suiteCounts;
    utils::Map<AIToolHandle, BaseTool*> tools;
    utils::Map<AIMenuItemHandle, MenuItem*> menuItems;
    utils::Map<AIFontKey, Font*> fonts;
    utils::Map<AIArrayRef, IllustratorArray*> arrays;
    utils::Map<AIDictionaryRef, IllustratorDictionary*> dictionaries;
    utils::Map<AIEntryRef, IllustratorEntry*> entries;
    utils::Map<AIUIDRef, UID*> uids;
    utils::Map<ATE::CharFeaturesRef, TextCharFeatures*> textCharFeatures;
    utils::Map<ATE::CharInspectorRef, TextCharInspector*> textCharInspectors;
    utils::Map<ATE::CharStyleRef, TextCharStyle*> textCharStyles;
    utils::Map<ATE::CharStylesRef, TextCharStyleSet*> textCharStyleSets;
    utils::Map<ATE::GlyphRunRef, TextGlyphRun*> textGlyphRuns;
    utils::Map<ATE::TextLineRef, TextLine*> textLines;
    utils::Map<ATE::ParagraphRef, TextPara*> textParas;
    utils::Map<ATE::ParaFeaturesRef, TextParaFeatures*> textParaFeatures;
    utils::Map<ATE::ParaInspectorRef, TextParaInspector*> textParaInspectors;
    utils::Map<ATE::ParaStyleRef, TextParaStyle*> textParaStyles;
    utils::Map<ATE::ParaStylesRef, TextParaStyleSet*> textParaStyleSets;
    utils::Map<ATE::TextRangeRef, TextRange*> textRanges;
    utils::Map<ATE::TextRangesRef, TextRangeSet*> textRangeSets;
    utils::Map<ATE::StoryRef, TextStory*> textStories;
    utils::Map<ATE::StoriesRef, TextStorySet*> textStorySets;
    utils::Map<ATE::TabStopRef, TextTabStop*> textTabStops;
    utils::Map<ATE::TabStopsRef, TextTabStopSet*> textTabStopSets;
    utils::Map<ATE::WordsIteratorRef, TextWord*> textWords;
    // Suites acquired and not yet released, oldest first; the list owns them.
    utils::List<Suite*> heldSuites;
    // The UID operations' document guard: the current document while one of them runs,
    // and how many of them (nested) hold it.
    AIDocumentHandle uidDocument = nullptr;
    int uidDocumentUses = 0;
    utils::Map<std::string, std::string>* artNameEscapes = nullptr;

    // The record, made on first use.
    static PluginGlobals* instance();
    // Deletes the record (the base plug-in layer's destructor); a later instance() makes a fresh one.
    static void destroy();
    // The record when it exists; never creates it.
    static PluginGlobals* existing();
};

// True when the whole chain exists: implementation globals, their UI record and its core block.
bool globalsExist();
// The core block when the chain is complete, else null.
zel::core::PluginGlobals* coreGlobals();

}  // namespace zel::aip

// The containers the record holds are instantiated once, in PluginGlobals.cpp, so the
// files that reach the record do not each compile their virtual members again.
namespace zel::utils {
extern template class Map<std::pair<std::string, int>, int>;
extern template class Map<AIToolHandle, aip::BaseTool*>;
extern template class Map<AIMenuItemHandle, aip::MenuItem*>;
extern template class Map<AIFontKey, aip::Font*>;
extern template class Map<AIArrayRef, aip::IllustratorArray*>;
extern template class Map<AIDictionaryRef, aip::IllustratorDictionary*>;
extern template class Map<AIEntryRef, aip::IllustratorEntry*>;
extern template class Map<AIUIDRef, aip::UID*>;
extern template class Map<ATE::CharFeaturesRef, aip::TextCharFeatures*>;
extern template class Map<ATE::CharInspectorRef, aip::TextCharInspector*>;
extern template class Map<ATE::CharStyleRef, aip::TextCharStyle*>;
extern template class Map<ATE::CharStylesRef, aip::TextCharStyleSet*>;
extern template class Map<ATE::GlyphRunRef, aip::TextGlyphRun*>;
extern template class Map<ATE::TextLineRef, aip::TextLine*>;
extern template class Map<ATE::ParagraphRef, aip::TextPara*>;
extern template class Map<ATE::ParaFeaturesRef, aip::TextParaFeatures*>;
extern template class Map<ATE::ParaInspectorRef, aip::TextParaInspector*>;
extern template class Map<ATE::ParaStyleRef, aip::TextParaStyle*>;
extern template class Map<ATE::ParaStylesRef, aip::TextParaStyleSet*>;
extern template class Map<ATE::TextRangeRef, aip::TextRange*>;
extern template class Map<ATE::TextRangesRef, aip::TextRangeSet*>;
extern template class Map<ATE::StoryRef, aip::TextStory*>;
extern template class Map<ATE::StoriesRef, aip::TextStorySet*>;
extern template class Map<ATE::TabStopRef, aip::TextTabStop*>;
extern template class Map<ATE::TabStopsRef, aip::TextTabStopSet*>;
extern template class Map<ATE::WordsIteratorRef, aip::TextWord*>;
extern template class List<aip::Suite*>;
}  // namespace zel::utils
