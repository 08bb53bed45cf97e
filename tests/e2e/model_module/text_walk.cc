// The text model: point text made as the tag plug-in makes its tags, its range's character
// and paragraph features (read, set, cleared, cloned, set back as local features), the text
// paint, the inspectors, the named style sets with a style moved, the paragraph's tab
// stops and the paragraphs themselves. The host's text engine reports its errors as
// ATE::Exception: each step that meets one notes it and the walk goes on.
#include <sdk/ate_wrappers.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aip/text/TextRegistry.h"
#include "aip/text/TextTabStop.h"
#include "core/art/Art.h"
#include "core/art/ArtCreation.h"
#include "core/art/ArtKindParts.h"
#include "core/color/ArtColor.h"
#include "core/geo/ArtboardPoint.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextCharInspector.h"
#include "core/text/TextCharStyleSet.h"
#include "core/text/TextNamedStyle.h"
#include "core/text/TextPara.h"
#include "core/text/TextParaFeatures.h"
#include "core/text/TextParaInspector.h"
#include "core/text/TextParaStyleSet.h"
#include "core/text/TextRange.h"
#include "core/text/TextStory.h"
#include "core/text/TextTabStop.h"
#include "core/text/TextTabStopSet.h"
#include "tests/e2e/model_module/walk.h"

namespace modelwalk {

namespace {

using zel::core::TextRange;

// Runs one step; a text-engine error ends the step and is noted.
void step(const char* name, const std::function<void()>& body) {
    // Only ATE::Exception is caught; any other exception leaves the step and reaches the caller.
    // The note carries the engine's error code.
    try {
        body();
    } catch (const ATE::Exception& error) {
        note(std::string(name) + " stopped by the text engine " + number(error.error));
    }
}

void walkCharFeatures(TextRange& range) {
    std::unique_ptr<zel::core::TextCharFeatures> features = range.uniqueCharFeatures();
    if (features == nullptr) return note("no character features");
    double size = 0;
    Line() << "char size " << features->fontSize(size) << " " << size;
    // Tracking is set and then cleared. The read below should therefore find no tracking, while
    // the font size should read 12.
    features->setFontSize(12);
    features->setTracking(50);
    features->setLigature(true);
    features->setFillColor(zel::core::ArtColor(0.5));
    features->clearTracking();
    std::int32_t tracking = 0;
    bool ligature = false;
    zel::core::ArtColor fill;
    Line() << "char set size " << (features->fontSize(size) && size == 12) << " tracking cleared "
           << !features->tracking(tracking) << " ligature " << features->ligature(ligature) << " fill "
           << features->fillColor(fill);
    std::unique_ptr<zel::core::TextCharFeatures> copy = features->clone();
    // The clone must report size 12. "distinct" prints what operator!= says about the clone and
    // the features it came from.
    Line() << "char clone " << (copy != nullptr && copy->fontSize(size) && size == 12) << " distinct "
           << (copy != nullptr && *copy != *features);
    // The features are first set as local features. The clone then goes through
    // replaceOrAddLocalCharFeatures on the same range.
    range.setLocalCharFeatures(*features);
    Line() << "local char features " << range.hasLocalCharFeatures();
    if (copy != nullptr) range.replaceOrAddLocalCharFeatures(*copy);
}

void walkParaFeatures(TextRange& range) {
    std::unique_ptr<zel::core::TextParaFeatures> features = range.uniqueParaFeatures();
    if (features == nullptr) return note("no paragraph features");
    std::int32_t justification = 0;
    Line() << "para justification " << features->justification(justification) << " " << justification;
    // Space before is set and then cleared, so its read below should fail while justification
    // reads back 120.
    features->setJustification(120);
    features->setSpaceBefore(4);
    features->setAutoHyphenate(false);
    features->clearSpaceBefore();
    double space = 0;
    Line() << "para set justification " << (features->justification(justification) && justification == 120)
           << " space cleared " << !features->spaceBefore(space);
    std::unique_ptr<zel::core::TextParaFeatures> copy = features->clone();
    Line() << "para clone " << (copy != nullptr && copy->justification(justification) && justification == 120);
    range.setLocalParaFeatures(*features);
    Line() << "local para features " << range.hasLocalParaFeatures();
}

// A new tab stop of the host's own; the public handle has no maker of its own.
std::unique_ptr<zel::core::TextTabStop> newTabStop(double position) {
    // The text suites are ensured before the first ATE call below.
    zel::aip::ensureTextSuites();
    const ATE::ITabStop stop = ATE::ITabStop::Initialize();
    // hold keeps the framework wrapper for the host tab stop while the core handle is built over
    // it.
    zel::aip::TextHold<zel::aip::TextTabStop> hold(zel::aip::TextTabStop::getOrCreate(stop.GetRef()));
    auto handle = std::make_unique<zel::core::TextTabStop>(hold.get());
    handle->setPosition(position);
    handle->setAlignment(zel::core::TextTabStop::kDecimal);
    handle->setLeader("..");
    handle->setDecimalCharacter(",");
    return handle;
}

void walkTabStops(TextRange& range) {
    std::unique_ptr<zel::core::TextParaFeatures> features = range.uniqueParaFeatures();
    if (features == nullptr) return;
    // The set starts empty and is filled by tabStops(). A range with no stops returns here, and no
    // stops are added.
    zel::core::TextTabStopSet stops(nullptr);
    Line() << "tab stops read " << features->tabStops(stops) << " size " << stops.size();
    if (stops.isEmpty()) return;
    // Each new stop lives only until the end of this statement, and replaceOrAdd receives it
    // within that statement.
    for (const double position : {36.0, 72.0}) stops.replaceOrAdd(*newTabStop(position));
    std::unique_ptr<zel::core::TextTabStop> first = stops.item(0);
    // Index stops.size() is one past the end, so "outside" should print true.
    Line() << "tab stops " << stops.size() << " first at " << (first != nullptr ? first->position() : -1)
           << " alignment " << (first != nullptr ? first->alignment() : 0) << " leader \""
           << (first != nullptr ? first->leader() : std::string()) << "\" decimal \""
           << (first != nullptr ? first->decimalCharacter() : std::string()) << "\" outside "
           << (stops.item(stops.size()) == nullptr);
    std::size_t walked = 0;
    std::unique_ptr<ATE::ITabStopsIterator> walk = stops.iterator();  // null without the host's walk
    for (; walk != nullptr && walk->IsNotDone(); walk->Next()) ++walked;
    // The stops are written into the features, and the features back into the range, before the
    // removals, which act on the local set afterwards.
    features->setTabStops(stops);
    range.setLocalParaFeatures(*features);
    stops.remove(0);
    Line() << "tab stops walked " << walked << " after removal " << stops.size();
    stops.removeAll();
}

void walkInspectors(const TextRange& range) {
    std::unique_ptr<zel::core::TextCharInspector> chars = range.charInspector();
    std::unique_ptr<zel::core::TextParaInspector> paras = range.paraInspector();
    // Each count is the length of an inspector's value list. It prints 0 when that inspector is
    // null.
    Line() << "inspected sizes " << (chars != nullptr ? chars->fontSize().size() : 0) << " fills "
           << (chars != nullptr ? chars->fillColor().size() : 0) << " fonts "
           << (chars != nullptr ? chars->font().size() : 0) << " justifications "
           << (paras != nullptr ? paras->justification().size() : 0) << " space after "
           << (paras != nullptr ? paras->spaceAfter().size() : 0);
}

// The styles a set shows, walked; the last one moved to the front.
template <class Set, class Style>
void walkStyleSet(const char* kind, Set* styles, const TextRange& range) {
    // Counts the styles the iterator yields and keeps the last one, then moves it to index 0. The
    // three show modes are read in turn. The set is left showing every style in the document.
    if (styles == nullptr) return note(std::string("no ") + kind + " styles");
    std::unique_ptr<Style> last;
    std::size_t walked = 0;
    auto walk = styles->iterator();  // null without the host's walk
    for (; walk != nullptr && walk->IsNotDone(); walk->Next(), ++walked) last = std::make_unique<Style>(walk->Item());
    if (last != nullptr) styles->putStyleAt(*last, 0);
    styles->showOnlyUsedIn(range);
    const std::int32_t used = styles->size();
    styles->showOnlyUnreferenced();
    const std::int32_t unreferenced = styles->size();
    styles->showAllInDocument();
    Line() << kind << " styles " << styles->size() << " walked " << walked << " used " << used << " unreferenced "
           << unreferenced;
}

void walkNamedStyles(TextRange& range) {
    // The set that namedCharStyles() returns lives until the end of this full expression, which
    // covers the whole walkStyleSet call; the same holds for the paragraph set below.
    walkStyleSet<zel::core::TextCharStyleSet, zel::core::TextCharStyle>("char", range.namedCharStyles().get(), range);
    walkStyleSet<zel::core::TextParaStyleSet, zel::core::TextParaStyle>("para", range.namedParaStyles().get(), range);
    // Two named styles are set along with one name that should not exist, and both kinds are
    // cleared afterwards.
    Line() << "named styles set: char " << range.setNamedCharStyle("Normal Character Style") << " para "
           << range.setNamedParaStyle("Normal Paragraph Style") << " unknown "
           << range.setNamedCharStyle("No Such Model Style");
    range.clearNamedCharStyle();
    range.clearNamedParaStyle();
}

void walkParagraphs(const TextRange& range) {
    // The text made in walkText contains a \r, which the host's text model treats as a paragraph
    // break. Two paragraphs are expected.
    std::vector<std::shared_ptr<zel::core::TextPara>> paragraphs = range.paragraphs();
    note("paragraphs " + number(static_cast<double>(paragraphs.size())));
    for (const auto& paragraph : paragraphs) {
        std::unique_ptr<TextRange> own = paragraph->textRange();
        // The range size prints -1 when a paragraph gives no range of its own.
        Line() << "paragraph \"" << paragraph->contents("|") << "\" length " << paragraph->length() << " words "
               << paragraph->words().size() << " range " << (own != nullptr ? own->size() : -1) << " story "
               << (paragraph->story() != nullptr);
    }
}

}  // namespace

void walkText() {
    std::unique_ptr<zel::core::Art> text;
    // Creation runs inside step, so a text-engine error leaves text null and the walk returns
    // after noting it.
    step("point text", [&] {
        // As the tag plug-in makes its tags: no font name, 8 pt, left, the default colour.
        text.reset(zel::core::newPointTextArt("Model text\rSecond line", zel::core::ArtboardPoint(40, 40), "", 8, 100,
                                              zel::core::ArtColor::defaultColor(), nullptr));
    });
    note("point text made " + number(text != nullptr));
    if (text == nullptr || text->textArt() == nullptr) return;
    std::unique_ptr<TextRange> range;
    step("text range", [&] { range.reset(text->textArt()->textRange()); });
    // A null range skips every sub-step. Each sub-step is guarded on its own, so one engine error
    // does not stop the others.
    if (range != nullptr) {
        step("character features", [&] { walkCharFeatures(*range); });
        step("paragraph features", [&] { walkParaFeatures(*range); });
        step("tab stops", [&] { walkTabStops(*range); });
        step("inspectors", [&] { walkInspectors(*range); });
        step("named styles", [&] { walkNamedStyles(*range); });
        step("paragraphs", [&] { walkParagraphs(*range); });
    }
    // The range is released before the art it was taken from is disposed.
    range.reset();
    note("point text disposed " + number(text->dispose()));
}

}  // namespace modelwalk
