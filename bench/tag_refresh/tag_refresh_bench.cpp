// The tag plug-in's work before a save, in documents of 1 000, 10 000 and 100 000 art
// objects (bench::TaggedDocument) whose first layer also holds the seven tags, a third of
// whose paths are filled with one of 20 spot colours (at four tints) and which hold two
// placed files listing spot colours:
//   refresh:          "AI Command Notifier: Before Save" delivered to the real module,
//                     which rewrites every kind a save refreshes, the spot colour and font
//                     lists included, without swatches;
//   refresh_swatches: the same with the swatch squares on (the document's own settings);
//   save_date, spot_list, font_list: one kind alone, to see where the time goes;
//   bare:             one search for one tag written straight against the host's suites:
//                     the current document's text frames by the matching art suite, each
//                     one's name into a host string, converted to UTF-8, tested for the
//                     tag's name.
// and, in a document made of text (every art a text frame of three runs in three of the
// host's four fonts, over four layers, the first also holding the seven tags), against a
// bare walk of its own:
//   text_refresh:     the same notification, every kind;
//   text_bare:        the least walk that gives the same answers: the text frames by the
//                     matching art suite, each one's name tested for the seven tags' names
//                     as above, its text range, character inspector and the fonts of its
//                     runs (font keys), each range, inspector, list and font given back at
//                     once; the full name of each distinct font, converted to UTF-8.
// All run in one process against one simulated host; the documents are built before the
// timed loops, and the ledger is checked after each size outside them. The host functions a
// whole refresh calls most are printed (standard error) after its runs; a table of the times
// and the ratio of each refresh to its bare walk per size follows the runs, one per document.
#include <aihost/application.h>
#include <aihost/art_names.h>
#include <aihost/colors.h>
#include <aihost/dictionary_spec.h>
#include <aihost/documents.h>
#include <aihost/utf.h>
#include <benchmark/benchmark.h>
#include <sdk/ai_art.h>
#include <sdk/ai_font.h>
#include <sdk/ai_matching_art.h>
#include <sdk/ai_md_memory.h>
#include <sdk/ai_text_frame.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/ate_feature_list.h>
#include <sdk/ate_suites.h>
#include <support/host_suite.h>
#include <support/tagged_document.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/ratio_table.h"

namespace {

constexpr const char* kTagNames[] = {"Plaqet User Name",  "Plaqet Document Name", "Plaqet Document Path",
                                     "Plaqet Save Date",  "Plaqet Print Date",    "Plaqet Spot Color List",
                                     "Plaqet Font List"};
constexpr int kSpotColours = 20;

std::string spotName(int n) { return "Spot " + std::to_string(n % kSpotColours); }

aihost::ArtSpec tag(const char* name) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::TextFrame;
    spec.properties.storedName = *aihost::encodeArtName(name);
    spec.properties.frame.story.text = u"old";
    spec.properties.frame.story.characters.resize(3);
    return spec;
}

// Every third path filled with a spot colour, the tints taking turns.
void paintPaths(std::vector<aihost::ArtSpec>& art, int& paths) {
    for (aihost::ArtSpec& each : art) {
        paintPaths(each.art, paths);
        if (each.properties.type != aihost::ArtType::Path || paths++ % 3 != 0) continue;
        aihost::Paint paint;
        paint.kind = aihost::PaintKind::Custom;
        paint.resource = spotName(paths);
        paint.tint = (paths % 4) * 0.25;
        each.properties.style.fill = paint;
    }
}

aihost::ArtSpec placedFile(int first) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::Placed;
    spec.properties.bounds = {0, 0, 100, -100};
    spec.properties.customColors = {spotName(first), spotName(first + 1), "Not In The Document"};
    return spec;
}

// The document's own settings: which kinds a refresh writes, and the swatch squares, each
// a bit of a case.
constexpr const char* kSettings[] = {"userName", "docName",        "docPath",      "saveDate",
                                     "printDate", "spotColorNames", "listDocFonts", "showSwatches"};
constexpr unsigned bit(const char* key) {
    for (unsigned i = 0; i < std::size(kSettings); ++i)
        if (std::string_view(kSettings[i]) == key) return 1u << i;
    return 0;
}
constexpr unsigned kEveryKind = 0x7F;
constexpr unsigned kSwatches = bit("showSwatches");

aihost::DictionarySpec settings(unsigned on) {
    aihost::EntrySpec entry;
    entry.kind = aihost::EntryKind::Dictionary;
    for (unsigned i = 0; i < std::size(kSettings); ++i) {
        aihost::EntrySpec value;
        value.kind = aihost::EntryKind::Boolean;
        value.boolean = (on & (1u << i)) != 0;
        entry.dictionary[kSettings[i]] = value;
    }
    return {{"krvPlaqetDict", entry}};
}

aihost::DocumentSpec documentOf(int artCount, unsigned on) {
    aihost::DocumentSpec spec = bench::TaggedDocument(artCount, "PlaqetTag").build();
    int paths = 0;
    for (aihost::LayerSpec& layer : spec.layers) paintPaths(layer.art, paths);
    for (int n = 0; n < kSpotColours; ++n) {
        aihost::CustomColorSpec color;
        color.name = spotName(n);
        color.flags = 1;
        spec.customColors.push_back(color);
    }
    for (const char* name : kTagNames) spec.layers.front().art.push_back(tag(name));
    spec.layers.back().art.push_back(placedFile(0));
    spec.layers.back().art.push_back(placedFile(7));
    spec.dictionary = settings(on);
    return spec;
}

// The text-heavy document: each frame "Item <n> note" in three runs, each run in another of
// the host's default fonts, turn by turn.
constexpr const char* kFonts[] = {"DejaVu Sans", "DejaVu Sans Bold", "DejaVu Serif", "DejaVu Sans Mono"};
// The font's attribute in a feature record: its getter's position in the features suite.
#define BENCH_FONT_POSITION(name, Name, Kind, get, set, clear) +(std::string_view(#name) == "font" ? (get) : 0)
constexpr std::int32_t kFontAttribute = 0 ATE_CHAR_FEATURES(BENCH_FONT_POSITION);
#undef BENCH_FONT_POSITION

aihost::ArtSpec textFrame(int n) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::TextFrame;
    spec.properties.storedName = *aihost::encodeArtName("Label " + std::to_string(n));
    const std::string digits = " " + std::to_string(n);
    const std::u16string runs[] = {u"Item", std::u16string(digits.begin(), digits.end()), u" note"};
    aihost::StoryText& story = spec.properties.frame.story;
    for (std::size_t run = 0; run < std::size(runs); ++run) {
        aihost::TextLook look;
        look.features.values[kFontAttribute] = kFonts[(static_cast<std::size_t>(n) + run) % std::size(kFonts)];
        const aihost::TextCharacter character(look);
        story.text += runs[run];
        story.characters.insert(story.characters.end(), runs[run].size(), character);
    }
    return spec;
}

aihost::DocumentSpec textDocumentOf(int frames) {
    aihost::DocumentSpec spec;
    spec.layers.resize(4);
    for (int n = 0; n < frames; ++n) spec.layers[static_cast<std::size_t>(n) % spec.layers.size()].art.push_back(textFrame(n));
    for (const char* name : kTagNames) spec.layers.front().art.push_back(tag(name));
    spec.dictionary = settings(kEveryKind);
    return spec;
}

enum class Document { Tagged, Text };

// The host with the tag plug-in started, and the document of the size being measured.
class Session {
public:
    Session() {
        host_.loadPlugin(PLAQET_MODULE);
        if (host_.startup() != 0 || host_.applicationStarted() != 0) std::abort();
        art_ = take<AIArtSuite>(kAIArtSuite, kAIArtSuiteVersion);
        matching_ = take<AIMatchingArtSuite>(kAIMatchingArtSuite, kAIMatchingArtSuiteVersion);
        memory_ = take<AIMdMemorySuite>(kAIMdMemorySuite, kAIMdMemorySuiteVersion);
        strings_ = take<AIUnicodeStringSuite>(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion);
        textFrames_ = take<AITextFrameSuite>(kAITextFrameSuite, kAITextFrameSuiteVersion);
        ranges_ = take<ATETextRangeSuite>(kATETextRangeSuite, kATETextRangeSuiteVersion);
        inspectors_ = take<ATECharInspectorSuite>(kATECharInspectorSuite, kATECharInspectorSuiteVersion);
        fontLists_ = take<ATEArrayFontRefSuite>(kATEArrayFontRefSuite, kATEArrayFontRefSuiteVersion);
        textFonts_ = take<ATEFontSuite>(kATEFontSuite, kATEFontSuiteVersion);
        fonts_ = take<AIFontSuite>(kAIFontSuite, kAIFontSuiteVersion);
    }
    ~Session() {
        if (document_ != nullptr) host_.closeDocument(document_);
        for (const auto& [name, version] : taken_) host_.releaseSuite(name, version);
        host_.applicationShutdown();
        host_.shutdown();
    }

    // The document of that size, opened as the user opens one, so that the plug-in reads
    // its settings.
    void open(int artCount, unsigned on, Document kind = Document::Tagged) {
        if (artCount == size_ && on == on_ && kind == kind_) return;
        if (document_ != nullptr) host_.closeDocument(document_);
        document_ = host_.newDocument(kind == Document::Text ? textDocumentOf(artCount) : documentOf(artCount, on));
        if (host_.fireNotifier("AI Document Opened Notifier") != 0) std::abort();
        size_ = artCount;
        on_ = on;
        kind_ = kind;
        heldWhenOpened_ = held();
    }

    // Nothing is held that was not held once the document was open (the plug-in's panels
    // and the current document's dictionary, which it keeps while it runs), but suites and
    // the plug-ins' access to themselves, which the framework takes on first use and keeps
    // to the end.
    bool clean() const { return held() == heldWhenOpened_; }

    // The paths named as swatch squares.
    int swatches() {
        const aihost::DocumentSpec document = aihost::Documents::of(host_).spec(document_);
        int count = 0;
        for (const aihost::LayerSpec& layer : document.layers) count += swatchesIn(layer.art);
        return count;
    }

    int refresh() { return host_.fireNotifier("AI Command Notifier: Before Save"); }

    // The host functions one more refresh calls most, with their counts: where the scans are.
    void printCallsOfOneRefresh(std::size_t shown) {
        std::map<std::string, std::int64_t> before;
        for (const aihost::FunctionCalls& each : host_.calls()) before[each.suite + " " + each.function] = each.count;
        refresh();
        std::vector<std::pair<std::int64_t, std::string>> made;
        for (const aihost::FunctionCalls& each : host_.calls()) {
            const std::string name = each.suite + " " + each.function;
            const std::int64_t count = each.count - before[name];
            if (count > 0) made.emplace_back(count, name);
        }
        std::sort(made.rbegin(), made.rend());
        std::int64_t total = 0;
        for (const auto& each : made) total += each.first;
        std::fprintf(stderr, "host calls of one refresh of %d art: %lld\n", size_, static_cast<long long>(total));
        for (std::size_t i = 0; i < made.size() && i < shown; ++i)
            std::fprintf(stderr, "%10lld  %s\n", static_cast<long long>(made[i].first), made[i].second.c_str());
    }

    // The number of frames named with the save date's tag name.
    int bare() const {
        const AIMatchingArtSpec spec{kTextFrameArt, 0, 0};
        AIArtHandle** matches = nullptr;
        ASInt32 count = 0;
        if (matching_->GetMatchingArt(&spec, 1, &matches, &count) != kNoErr) return -1;
        int found = 0;
        std::string text;
        for (ASInt32 i = 0; i < count; ++i) {
            AIUnicodeStringRef name = nullptr;
            strings_->Initialize(&name, "", 0, kAIUTF8CharacterEncoding);
            ASBoolean isDefault = false;
            std::int32_t needed = 0;
            if (art_->GetArtName((*matches)[i], name, &isDefault) == kNoErr && !isDefault &&
                strings_->GetAs(name, kAIUTF8CharacterEncoding, nullptr, 0, &needed) == kNoErr) {
                text.assign(static_cast<std::size_t>(needed) + 1, '\0');
                strings_->GetAs(name, kAIUTF8CharacterEncoding, text.data(), needed + 1, &needed);
                text.resize(static_cast<std::size_t>(needed));
                if (text.find("Plaqet Save Date") != std::string::npos) ++found;
            }
            strings_->Destroy(name);
        }
        memory_->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(matches));
        return found;
    }

    // What a refresh of the text document finds, the least way: the frames named with any
    // tag's name and the names of the fonts of every run.
    struct TextAnswers {
        int tags = 0;
        std::vector<std::string> fonts;
    };
    TextAnswers bareText() const {
        TextAnswers answers;
        const AIMatchingArtSpec spec{kTextFrameArt, 0, 0};
        AIArtHandle** matches = nullptr;
        ASInt32 count = 0;
        if (matching_->GetMatchingArt(&spec, 1, &matches, &count) != kNoErr) return answers;
        std::vector<AIFontKey> keys;
        std::string text;
        for (ASInt32 i = 0; i < count; ++i) {
            const AIArtHandle frame = (*matches)[i];
            if (named(frame, text))
                for (const char* tagName : kTagNames) answers.tags += text.find(tagName) != std::string::npos;
            runFonts(frame, keys);
        }
        memory_->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(matches));
        for (const AIFontKey key : keys) {
            ASUnicode units[256] = {};
            if (fonts_->GetFullFontNameUnicode(key, units, 255) != kNoErr) continue;
            std::u16string name;
            for (const ASUnicode* unit = units; *unit != 0; ++unit) name += static_cast<char16_t>(*unit);
            answers.fonts.push_back(aihost::utf::utf16ToUtf8(name));
        }
        return answers;
    }

private:
    // The art's own name as UTF-8 into `text`; false for a default name.
    bool named(AIArtHandle art, std::string& text) const {
        AIUnicodeStringRef name = nullptr;
        strings_->Initialize(&name, "", 0, kAIUTF8CharacterEncoding);
        ASBoolean isDefault = false;
        std::int32_t needed = 0;
        const bool own = art_->GetArtName(art, name, &isDefault) == kNoErr && !isDefault &&
                         strings_->GetAs(name, kAIUTF8CharacterEncoding, nullptr, 0, &needed) == kNoErr;
        if (own) {
            text.assign(static_cast<std::size_t>(needed) + 1, '\0');
            strings_->GetAs(name, kAIUTF8CharacterEncoding, text.data(), needed + 1, &needed);
            text.resize(static_cast<std::size_t>(needed));
        }
        strings_->Destroy(name);
        return own;
    }

    // Adds the font key of each of the frame's runs that `keys` does not hold yet.
    void runFonts(AIArtHandle frame, std::vector<AIFontKey>& keys) const {
        ATE::TextRangeRef range = nullptr;
        if (textFrames_->GetATETextRange(frame, &range) != kNoErr) return;
        ATE::CharInspectorRef inspector = nullptr;
        const ATE::ATEErr inspected = ranges_->GetCharInspector(range, &inspector);
        ranges_->Release(range);
        if (inspected != ATE::kNoError) return;
        ATE::ArrayFontRefRef list = nullptr;
        const ATE::ATEErr listed = inspectors_->GetFont(inspector, &list);
        inspectors_->Release(inspector);
        if (listed != ATE::kNoError) return;
        ASInt32 size = 0;
        fontLists_->GetSize(list, &size);
        for (ASInt32 i = 0; i < size; ++i) {
            ATE::FontRef font = nullptr;
            if (fontLists_->Item(list, i, &font) != ATE::kNoError || font == nullptr) continue;
            AIFontKey key = nullptr;
            if (fonts_->FontKeyFromFont(font, &key) == kNoErr && std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
            textFonts_->Release(font);
        }
        fontLists_->Release(list);
    }

    static int swatchesIn(const std::vector<aihost::ArtSpec>& art) {
        int count = 0;
        for (const aihost::ArtSpec& each : art)
            count += swatchesIn(each.art) +
                     (each.properties.type == aihost::ArtType::Path &&
                      aihost::decodeArtName(each.properties.storedName).rfind("Plaqet Swatch ", 0) == 0);
        return count;
    }

    template <class Suite>
    const Suite* take(const char* name, std::int32_t version) {
        taken_.emplace_back(name, version);
        return bench::acquireSuite<Suite>(host_, name, version);
    }

    std::map<std::pair<std::string, std::string>, std::int64_t> held() const {
        std::map<std::pair<std::string, std::string>, std::int64_t> counts;
        for (const aihost::LedgerEntry& entry : host_.ledger().outstanding())
            if (entry.kind != "suite" && entry.kind != "access") counts[{entry.kind, entry.key}] = entry.count;
        return counts;
    }

    aihost::Application host_;
    const AIArtSuite* art_ = nullptr;
    const AIMatchingArtSuite* matching_ = nullptr;
    const AIMdMemorySuite* memory_ = nullptr;
    const AIUnicodeStringSuite* strings_ = nullptr;
    const AITextFrameSuite* textFrames_ = nullptr;
    const ATETextRangeSuite* ranges_ = nullptr;
    const ATECharInspectorSuite* inspectors_ = nullptr;
    const ATEArrayFontRefSuite* fontLists_ = nullptr;
    const ATEFontSuite* textFonts_ = nullptr;
    const AIFontSuite* fonts_ = nullptr;
    AIDocumentHandle document_ = nullptr;
    int size_ = 0;
    unsigned on_ = 0;
    Document kind_ = Document::Tagged;
    std::map<std::pair<std::string, std::string>, std::int64_t> heldWhenOpened_;
    std::vector<std::pair<const char*, std::int32_t>> taken_;
};

Session* session = nullptr;

template <unsigned on>
void refresh(benchmark::State& state) {
    session->open(static_cast<int>(state.range(0)), on);
    for (auto _ : state) {
        if (session->refresh() != 0) {
            state.SkipWithError("the notification failed");
            break;
        }
    }
    if (on == kEveryKind) session->printCallsOfOneRefresh(12);
    if (!session->clean()) state.SkipWithError("the refresh left references held");
    const bool swatches = (on & bit("spotColorNames")) != 0 && (on & kSwatches) != 0;
    if (session->swatches() != (swatches ? kSpotColours : 0)) state.SkipWithError("a swatch is missing or stray");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void bare(benchmark::State& state) {
    session->open(static_cast<int>(state.range(0)), kEveryKind);
    for (auto _ : state) {
        const int found = session->bare();
        if (found != 1) {
            state.SkipWithError("the scan missed the tag");
            break;
        }
        benchmark::DoNotOptimize(found);
    }
    if (!session->clean()) state.SkipWithError("the scan left references held");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void textRefresh(benchmark::State& state) {
    session->open(static_cast<int>(state.range(0)), kEveryKind, Document::Text);
    for (auto _ : state) {
        if (session->refresh() != 0) {
            state.SkipWithError("the notification failed");
            break;
        }
    }
    session->printCallsOfOneRefresh(12);
    if (!session->clean()) state.SkipWithError("the refresh left references held");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void textBare(benchmark::State& state) {
    session->open(static_cast<int>(state.range(0)), kEveryKind, Document::Text);
    for (auto _ : state) {
        const Session::TextAnswers answers = session->bareText();
        // Each tag once; every font of the runs (the tags' own text is in the first).
        if (answers.tags != static_cast<int>(std::size(kTagNames)) || answers.fonts.size() != std::size(kFonts)) {
            state.SkipWithError("the walk missed a tag or a font");
            break;
        }
        benchmark::DoNotOptimize(answers);
    }
    if (!session->clean()) state.SkipWithError("the walk left references held");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runAgainstLastOfEach(argc, argv, {1000, 10000, 100000}, session,
                                       {{{"refresh", refresh<kEveryKind>},
                                         {"refresh_swatches", refresh<kEveryKind | kSwatches>},
                                         {"save_date", refresh<bit("saveDate")>},
                                         {"spot_list", refresh<bit("spotColorNames")>},
                                         {"font_list", refresh<bit("listDocFonts")>},
                                         {"bare", bare}},
                                        {{"text_refresh", textRefresh}, {"text_bare", textBare}}});
}
