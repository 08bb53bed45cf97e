/*
 * Free functions that turn host-layer objects (from the aip, geo and pui namespaces) and raw host
 * handles into the core wrapper types, one function per wrapper, each handing its argument on
 * unchanged. Geometry, colour and hit data arrive by const reference. Text objects, fonts, UIDs
 * and dictionary parts arrive as single pointers. Art, layers, views, styles, paints, symbols and
 * artboards arrive as pointer-to-pointer handles, and menus and tools as host handles. No function
 * here checks its argument, so null handling and ownership rest with each wrapper's constructor or
 * factory.
 */
#include "core/art/Pattern.h"
#include "core/art/Symbol.h"
#include "core/color/Gradient.h"
#include "core/art/HitData.h"
#include "core/events/Tool.h"
#include "core/detail/Bridge.h"

#include "aip/color/ArtColor.h"
#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"
#include "aip/geo/Bezier.h"
#include "aip/ui/Color.h"
#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "aip/geo/Size.h"
#include "aip/geo/TransformMatrix.h"
#include "core/art/Art.h"
#include "core/art/ArtStyle.h"
#include "core/document/Artboard.h"
#include "core/document/DocumentView.h"
#include "core/fonts/Font.h"
#include "core/document/Layer.h"
#include "core/menus/MenuGroup.h"
#include "core/menus/MenuItem.h"
#include "core/color/ArtColor.h"
#include "core/geo/Angle.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"
#include "core/geo/Bezier.h"
#include "core/art/UID.h"
#include "core/dictionary/Array.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/Entry.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/geo/TransformMatrix.h"
#include "core/geo/math/Angle.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextStorySet.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextPara.h"
#include "core/text/TextParaFeatures.h"
#include "core/text/TextWord.h"
#include "core/text/TextCharInspector.h"
#include "core/text/TextParaInspector.h"
#include "core/text/TextCharStyleSet.h"
#include "core/text/TextParaStyleSet.h"
#include "core/text/TextTabStop.h"
#include "core/text/TextTabStopSet.h"
#include "core/ui/Color.h"
#include "core/ui/Panel.h"

namespace zel::core {

// Value-type wraps: the source object is passed by const reference straight to the matching core
// constructor, so there is no null case at this level. The angle comes from the geo namespace
// rather than aip.
Angle wrapAngle(const zel::geo::Angle& impl) { return Angle(impl); }
ArtColor wrapArtColor(const zel::aip::ArtColor& impl) { return ArtColor(impl); }
ArtboardPoint wrapArtboardPoint(const zel::aip::ArtboardPoint& impl) { return ArtboardPoint(impl); }
ArtboardRect wrapArtboardRect(const zel::aip::ArtboardRect& impl) { return ArtboardRect(impl); }
Color wrapColor(const zel::aip::Color& impl) { return Color(impl); }
Point wrapPoint(const zel::aip::Point& impl) { return Point(impl); }
Rect wrapRect(const zel::aip::Rect& impl) { return Rect(impl); }
Size wrapSize(const zel::aip::Size& impl) { return Size(impl); }
TransformMatrix wrapTransformMatrix(const zel::aip::TransformMatrix& impl) { return TransformMatrix(impl); }

// Bezier takes a const reference like the geometry values above; only its grouping differs.
Bezier wrapBezier(const zel::aip::Bezier& impl) { return Bezier(impl); }
// UID and the dictionary parts are built through static factories rather than constructors. The
// dictionary uses DictionaryFromImpl, while the UID, array and entry use a FromHandle form.
UID wrapUID(zel::aip::UID* impl) { return UID::UIDFromHandle(impl); }
ai::Dictionary wrapAiDictionary(zel::aip::IllustratorDictionary* impl) { return ai::Dictionary::DictionaryFromImpl(impl); }
ai::Array wrapAiArray(zel::aip::IllustratorArray* impl) { return ai::Array::ArrayFromHandle(impl); }
ai::Entry wrapAiEntry(zel::aip::IllustratorEntry* impl) { return ai::Entry::EntryFromHandle(impl); }

// Text objects arrive as single holder pointers and go directly to the constructor; a null holder
// would be handed on as is.
TextRange wrapTextRange(zel::aip::TextRange* holder) { return TextRange(holder); }
TextWord wrapTextWord(zel::aip::TextWord* holder) { return TextWord(holder); }
TextRangeSet wrapTextRangeSet(zel::aip::TextRangeSet* holder) { return TextRangeSet(holder); }
TextStory wrapTextStory(zel::aip::TextStory* holder) { return TextStory(holder); }
TextStorySet wrapTextStorySet(zel::aip::TextStorySet* holder) { return TextStorySet(holder); }

// The feature, inspector, style-set and tab-stop wrappers follow the same single-pointer pattern
// as the ranges and stories above.
TextCharFeatures wrapTextCharFeatures(zel::aip::TextCharFeatures* holder) { return TextCharFeatures(holder); }
TextParaFeatures wrapTextParaFeatures(zel::aip::TextParaFeatures* holder) { return TextParaFeatures(holder); }
TextPara wrapTextPara(zel::aip::TextPara* holder) { return TextPara(holder); }

TextCharInspector wrapTextCharInspector(zel::aip::TextCharInspector* holder) { return TextCharInspector(holder); }
TextParaInspector wrapTextParaInspector(zel::aip::TextParaInspector* holder) { return TextParaInspector(holder); }
TextCharStyleSet wrapTextCharStyleSet(zel::aip::TextCharStyleSet* holder) { return TextCharStyleSet(holder); }
TextParaStyleSet wrapTextParaStyleSet(zel::aip::TextParaStyleSet* holder) { return TextParaStyleSet(holder); }
TextTabStop wrapTextTabStop(zel::aip::TextTabStop* holder) { return TextTabStop(holder); }
TextTabStopSet wrapTextTabStopSet(zel::aip::TextTabStopSet* holder) { return TextTabStopSet(holder); }

// A menu group needs both the host group and its header item handle, and the two travel together
// into one constructor.
MenuGroup wrapMenuGroup(AIMenuGroup group, AIMenuItemHandle headerItem) { return MenuGroup(group, headerItem); }
MenuItem wrapMenuItem(AIMenuItemHandle item) { return MenuItem(item); }

// These wrappers take a pointer to a handle rather than the handle itself, so the wrapper receives
// the handle's location.
Art wrapArt(zel::aip::Art** impl) { return Art(impl); }
Layer wrapLayer(zel::aip::Layer** impl) { return Layer(impl); }
DocumentView wrapDocumentView(zel::aip::DocumentView** impl) { return DocumentView(impl); }
ArtStyle wrapArtStyle(zel::aip::ArtStyle** impl) { return ArtStyle(impl); }

// Paints and symbols use the same pointer-to-handle form as art and layers.
Gradient wrapGradient(zel::aip::Gradient** impl) { return Gradient(impl); }
Pattern wrapPattern(zel::aip::Pattern** impl) { return Pattern(impl); }
Symbol wrapSymbol(zel::aip::Symbol** impl) { return Symbol(impl); }

Artboard wrapArtboard(zel::aip::Artboard** impl) { return Artboard(impl); }
// Font differs from the document objects: it takes a single record pointer.
Font wrapFont(zel::aip::Font* record) { return Font(record); }

// Hit data is a value passed by const reference, unlike the art it refers to.
HitData wrapHitData(const zel::aip::HitData& impl) { return HitData(impl); }
Tool wrapTool(AIToolHandle handle) { return Tool(handle); }

// Panel is built through its PanelFromPlatform factory from the pui panel pointer.
Panel wrapPanel(zel::pui::Panel* impl) { return Panel::PanelFromPlatform(impl); }

}  // namespace zel::core
