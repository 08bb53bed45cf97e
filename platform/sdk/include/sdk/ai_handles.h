// Opaque handles of host objects. The host hands them out and compares them as
// pointers; the plug-in never looks inside.
#pragma once

typedef struct _t_AIToolOpaque* AIToolHandle;
typedef struct _t_AINotifierOpaque* AINotifierHandle;
typedef struct _t_AIMenuItemOpaque* AIMenuItemHandle;
typedef struct _t_MenuGroupOpaque* AIMenuGroup;
typedef struct _t_AITimerOpaque* AITimerHandle;
typedef struct _t_AIAnnotatorOpaque* AIAnnotatorHandle;
typedef struct _t_AIAnnotatorDrawer AIAnnotatorDrawer;  // used through pointers only
typedef struct _t_AIFileFormatOpaque* AIFileFormatHandle;
typedef struct _t_AILiveEffectOpaque* AILiveEffectHandle;
typedef struct _t_AIToolboxOpaque* AIToolboxHandle;
typedef struct _t_AILayerOpaque* AILayerHandle;
typedef struct _t_AIDocument* AIDocumentHandle;
typedef struct _t_AIDocumentViewOpaque* AIDocumentViewHandle;
// The artboard list of a document and an artboard properties object: host objects a
// plug-in obtains and gives back within one operation.
typedef struct _t_AIArtboardListOpaque* AIArtboardListRef;
typedef struct _t_AIArtboardPropertiesOpaque* AIArtboardPropertiesRef;
typedef struct _t_AIArtStyle* AIArtStyleHandle;
typedef struct _t_AIAppContextOpaque* AIAppContextHandle;
typedef struct _t_AIPluginGroup* AIPluginGroupHandle;
typedef struct ArtObject* AIArtHandle;
typedef void* AIGradientHandle;
typedef void* AIPatternHandle;
typedef struct __AIFontKey* AIFontKey;
typedef struct _AIArray* AIArrayRef;
typedef struct _AIDictionary* AIDictionaryRef;
typedef struct _AIEntry* AIEntryRef;
typedef struct _AIUID* AIUIDRef;
typedef struct _t_AIUIDPool* AIUIDPoolRef;

// Objects of the host's text engine.
namespace ATE {
typedef struct _CharFeatures* CharFeaturesRef;
typedef struct _CharInspector* CharInspectorRef;
typedef struct _CharStyle* CharStyleRef;
typedef struct _CharStyles* CharStylesRef;
typedef struct _GlyphRun* GlyphRunRef;
typedef struct _TextLine* TextLineRef;
typedef struct _Paragraph* ParagraphRef;
typedef struct _ParaFeatures* ParaFeaturesRef;
typedef struct _ParaInspector* ParaInspectorRef;
typedef struct _ParaStyle* ParaStyleRef;
typedef struct _ParaStyles* ParaStylesRef;
typedef struct _TextRange* TextRangeRef;
typedef struct _TextRanges* TextRangesRef;
typedef struct _Story* StoryRef;
typedef struct _Stories* StoriesRef;
typedef struct _TabStop* TabStopRef;
typedef struct _TabStops* TabStopsRef;
typedef struct _WordsIterator* WordsIteratorRef;
}  // namespace ATE
