// The wrap functions: the one way implementation code turns an implementation object, or
// a host handle, into the public object it hands to client code. Each returns the public
// object built by that class's constructor from an implementation object and does
// nothing else, so what the public object keeps is that constructor's rule:
// - values own a copy of the implementation object and cache its numbers;
// - handles of a host object share the one record registered for its host handle in
//   the core registry, one use per handle; without the framework's globals, or for a
//   null handle, they get an unregistered record of their own and are empty.
// Implementation code only: the plug-in builds its handles through the public classes.
// Include the public class's header to use the result.
#pragma once
#include <sdk/ai_handles.h>

namespace zel::geo {
class Angle;
}
namespace zel::pui {
class Panel;
}
namespace zel::aip {
class Art;
class ArtStyle;
class ArtColor;
class Artboard;
class ArtboardPoint;
class ArtboardRect;
class Bezier;
class Color;
class DocumentView;
class Gradient;
class HitData;
class Font;
class Layer;
class Pattern;
class Point;
class Symbol;
class UID;
class IllustratorArray;
class IllustratorDictionary;
class IllustratorEntry;
class Rect;
class Size;
class TextRange;
class TextRangeSet;
class TextStory;
class TextStorySet;
class TextCharFeatures;
class TextParaFeatures;
class TextPara;
class TextWord;
class TextCharInspector;
class TextParaInspector;
class TextCharStyleSet;
class TextParaStyleSet;
class TextTabStop;
class TextTabStopSet;
class TransformMatrix;
}  // namespace zel::aip

namespace zel::core {

class Angle;
class Art;
class ArtStyle;
class Layer;
class UID;
class Artboard;
class Font;
class ArtColor;
class ArtboardPoint;
class ArtboardRect;
class Bezier;
class Color;
class DocumentView;
class Gradient;
class HitData;
class MenuGroup;
class Pattern;
class Symbol;
class MenuItem;
class Point;
class Rect;
class Size;
class TextRange;
class TextRangeSet;
class TextStory;
class TextStorySet;
class TextCharFeatures;
class TextParaFeatures;
class TextPara;
class TextWord;
class TextCharInspector;
class TextParaInspector;
class TextCharStyleSet;
class TextParaStyleSet;
class TextTabStop;
class TextTabStopSet;
class Tool;
class Panel;
class TransformMatrix;
namespace ai {
class Array;
class Dictionary;
class Entry;
}  // namespace ai

Angle wrapAngle(const zel::geo::Angle& impl);
ArtColor wrapArtColor(const zel::aip::ArtColor& impl);
ArtboardPoint wrapArtboardPoint(const zel::aip::ArtboardPoint& impl);
ArtboardRect wrapArtboardRect(const zel::aip::ArtboardRect& impl);
Color wrapColor(const zel::aip::Color& impl);
Point wrapPoint(const zel::aip::Point& impl);
Rect wrapRect(const zel::aip::Rect& impl);
Size wrapSize(const zel::aip::Size& impl);
TransformMatrix wrapTransformMatrix(const zel::aip::TransformMatrix& impl);

// The document model's values and identity wrappers.
Bezier wrapBezier(const zel::aip::Bezier& impl);
// One more use of the wrapper; the caller keeps its own.
UID wrapUID(zel::aip::UID* impl);
ai::Dictionary wrapAiDictionary(zel::aip::IllustratorDictionary* impl);
ai::Array wrapAiArray(zel::aip::IllustratorArray* impl);
ai::Entry wrapAiEntry(zel::aip::IllustratorEntry* impl);

// Text handles share the holder: one more use of a non-null holder, the caller keeps its own.
TextRange wrapTextRange(zel::aip::TextRange* holder);
TextWord wrapTextWord(zel::aip::TextWord* holder);
TextRangeSet wrapTextRangeSet(zel::aip::TextRangeSet* holder);
TextStory wrapTextStory(zel::aip::TextStory* holder);
TextStorySet wrapTextStorySet(zel::aip::TextStorySet* holder);

// Character and paragraph features share the holder like the other text handles.
TextCharFeatures wrapTextCharFeatures(zel::aip::TextCharFeatures* holder);
TextParaFeatures wrapTextParaFeatures(zel::aip::TextParaFeatures* holder);
TextPara wrapTextPara(zel::aip::TextPara* holder);

// Inspectors, named style sets and tab stops share the holder like the other text handles.
TextCharInspector wrapTextCharInspector(zel::aip::TextCharInspector* holder);
TextParaInspector wrapTextParaInspector(zel::aip::TextParaInspector* holder);
TextCharStyleSet wrapTextCharStyleSet(zel::aip::TextCharStyleSet* holder);
TextParaStyleSet wrapTextParaStyleSet(zel::aip::TextParaStyleSet* holder);
TextTabStop wrapTextTabStop(zel::aip::TextTabStop* holder);
TextTabStopSet wrapTextTabStopSet(zel::aip::TextTabStopSet* holder);

// Without a header item given, a group wrapped for the first time takes the first host
// item named like it; a group already registered keeps the header it has.
MenuGroup wrapMenuGroup(AIMenuGroup group, AIMenuItemHandle headerItem = nullptr);
MenuItem wrapMenuItem(AIMenuItemHandle item);

// Art and layers: the handle joins the record registered for the object's host handle.
// The caller owns nothing afterwards: its pointer is null (the object was deleted, being
// a second object of a host object already registered, or of no use to an empty handle)
// or points to the object the handle's record now holds.
Art wrapArt(zel::aip::Art** impl);
Layer wrapLayer(zel::aip::Layer** impl);
DocumentView wrapDocumentView(zel::aip::DocumentView** impl);

// Art styles: the handle joins the record registered for the host style, which keeps the
// parse made when it was registered; the caller owns nothing afterwards, as for art.
ArtStyle wrapArtStyle(zel::aip::ArtStyle** impl);
// Gradients, patterns and symbols, under the same rule; patterns and symbols share one
// record per host pattern handle.
Gradient wrapGradient(zel::aip::Gradient** impl);
Pattern wrapPattern(zel::aip::Pattern** impl);
Symbol wrapSymbol(zel::aip::Symbol** impl);
// Artboards join the record registered for their index, as art does for its handle.
Artboard wrapArtboard(zel::aip::Artboard** impl);
// One more use of the font record of the record's key; the caller keeps its own.
Font wrapFont(zel::aip::Font* record);

// Hit testing and tools: a hit data owns a copy of the implementation's; a tool shares the
// record registered for its host handle, and is empty without one.
HitData wrapHitData(const zel::aip::HitData& impl);
Tool wrapTool(AIToolHandle handle);

// Panels: the handle shares the record of the platform panel's public panel; a platform
// panel no public panel made gives a panel handle of its own without platform panel.
Panel wrapPanel(zel::pui::Panel* impl);

}  // namespace zel::core
