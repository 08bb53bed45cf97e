// The host's text engine: stories, frames, ranges, range sets, paragraphs, iterators and the
// other objects the "ATE ..." suites hand out. See host/HOST.md, "The text engine".
//
// Every object is a handle of its kind (handle kind "<Kind>", trace label <Kind>#<id>) and
// every reference handed out is counted in the ledger (kind "ATE <Kind>", key the label).
// Stories and story sets are persistent (one handle per story, per document's story set);
// everything else is a fresh object per request and is destroyed when its last reference is
// given back. Ranges, paragraphs and range sets are live: edits move them (decision 1);
// iterators are snapshots. A story's text lives on its first frame's art
// (TextFrame::story), or on the story itself for a duplicate that has no frame.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sdk/ai_colors.h>
#include <sdk/ai_handles.h>
#include <sdk/ate_inspector_list.h>
#include <sdk/ate_types.h>

#include <aihost/application.h>
#include <aihost/art.h>
#include <aihost/handles.h>

namespace aihost {

enum class AteKind : std::uint8_t {
    TextRange,
    TextRanges,
    Story,
    Stories,
    Paragraph,
    WordsIterator,
    ParagraphsIterator,
    TextRunsIterator,
    TextFramesIterator,
    TextFrame,
    CharFeatures,
    ParaFeatures,
    CharInspector,
    ParaInspector,
    CharStyles,
    ParaStyles,
    TabStops,
    TabStop,
    // What feature attributes hold: paints, real arrays, text fonts (one per font, kept).
    ApplicationPaint,
    ArrayReal,
    Font,
    // Named styles, the iterators over them and over tab stops, and the arrays inspectors
    // hand out (sdk/ate_inspector_list.h).
    CharStyle,
    ParaStyle,
    CharStylesIterator,
    ParaStylesIterator,
    TabStopsIterator,
#define AIHOST_ARRAY_KIND(Array, ItemType) Array,
    ATE_INSPECTOR_ARRAYS(AIHOST_ARRAY_KIND)
#undef AIHOST_ARRAY_KIND
};
constexpr std::size_t kAteKinds = static_cast<std::size_t>(AteKind::ArrayComposerEngine) + 1;

// "TextRange", "Story" ...; the ledger kind is "ATE " followed by it.
std::string_view ateKindName(AteKind kind);
std::string_view ateLedgerKind(AteKind kind);

// White space that separates words: space, tab, CR, LF, U+00A0, U+2000 to U+200A, U+3000.
bool isTextWhiteSpace(char16_t c);

// A stretch of one story, [start, end) in code units.
struct Span {
    ATE::StoryRef story = nullptr;
    std::int32_t start = 0;
    std::int32_t end = 0;
    bool operator==(const Span&) const = default;
};

struct TabStopValue {
    std::int32_t type = 0;  // 0 to 3
    float position = 0;
    std::u16string leader;
    char16_t decimal = u'.';
    bool operator==(const TabStopValue&) const = default;
};

// One text-engine object; the fields that matter depend on its kind. The large fields few
// kinds use are held apart, so that the objects every text frame has (stories, ranges) stay
// small in documents of many frames.
struct AteObject {
    AIDocumentHandle document = nullptr;
    Span span;                        // text range, paragraph
    std::vector<Span> spans;          // range set; words, runs and paragraphs iterators
    std::vector<AIArtHandle> frames;  // frames iterator
    std::size_t position = 0;         // iterators: the current item
    AIArtHandle art = nullptr;        // text frame; story: its first frame (null for a duplicate)
    std::unique_ptr<StoryText> ownText;  // story without a frame
    TextFeatures features;             // features
    std::vector<TextFeatures> inspected;  // inspectors: one styled record per run or paragraph
    std::int32_t styleFilter = 0;      // named style sets: 0 all, 1 unused only, 2 used in a range
    bool paragraphStyles = false;      // named style sets, styles and their iterators
    std::vector<TabStopValue> tabStops;
    std::unique_ptr<TabStopValue> tabStop;  // tab stop
    std::unique_ptr<AIColor> paint;         // application paint
    std::vector<float> reals;   // real array
    std::size_t font = 0;       // text font: its index in the font list
    // Inspector arrays: one value text per item (host/src/text/features_values.h).
    std::vector<std::string> items;
    // Named style sets: the styles they show (for 2, those used in `span`); a style, by its
    // name; iterators over styles: the names, in the order they walk them.
    std::string styleName;
    std::vector<std::string> styleNames;
};

class TextEngine : public Application::Component {
public:
    explicit TextEngine(Application& app);
    ~TextEngine() override;
    static TextEngine& of(Application& app) { return app.component<TextEngine>(); }
    const Application& application() const { return app_; }
    Application& application() { return app_; }

    // ---- objects and references ---------------------------------------------------
    // A new object of a kind with one reference handed out.
    void* make(AteKind kind, AteObject object);
    AteObject* find(AteKind kind, const void* handle);
    // One more reference of a live object (false: dead or unknown).
    bool addRef(AteKind kind, const void* handle);
    // One reference fewer; the last one destroys a fresh object (stories and story sets
    // stay). False when none is outstanding.
    bool release(AteKind kind, const void* handle);
    std::size_t liveObjects(AteKind kind) const;

    // ---- text fonts ---------------------------------------------------------------------------
    // The text font of the font at an index of the font list, with one reference handed out;
    // one object per index for the application's life.
    ATE::FontRef textFont(std::size_t index);
    // The font list index of a live text font, or -1.
    std::int64_t fontIndex(ATE::FontRef textFont);

    // ---- stories and frames -------------------------------------------------------------
    // The story of a live text frame art (no reference handed out), or null.
    ATE::StoryRef storyOfFrame(AIArtHandle art);
    // The frameless copy of a story, with one reference handed out.
    ATE::StoryRef duplicate(ATE::StoryRef story);
    // The stories of a document in story set order: by their first frame, layers from the
    // first, art depth first in stacking order.
    std::vector<ATE::StoryRef> stories(AIDocumentHandle document);
    // The story set of a document (no reference handed out).
    ATE::StoriesRef storySet(AIDocumentHandle document);
    // The text of a live story, or null.
    StoryText* text(ATE::StoryRef story);
    std::int32_t size(ATE::StoryRef story);
    // The frames of a story in chain order.
    std::vector<AIArtHandle> frames(ATE::StoryRef story);
    // The text a frame shows: [start, end) of its story (decision 6); with includeOverflow
    // the last frame also holds what flows past it.
    Span frameSpan(AIArtHandle frame, bool includeOverflow);
    // The frames a span runs through, in chain order.
    std::vector<AIArtHandle> framesOf(const Span& span);

    // ---- text ----------------------------------------------------------------------------
    std::u16string contents(const Span& span);
    // Deletes a span's text and moves every live span (decision 1).
    void remove(const Span& span);
    // Inserts text at a position of a story; the characters take the records given (one per
    // unit) or, when empty, those of decision 2. Moves every live span but `acting`, which
    // the caller sets itself.
    void insert(ATE::StoryRef story, std::int32_t at, const std::u16string& units,
                const std::vector<TextCharacter>& characters, const void* acting);
    // The characters of a span (copies).
    std::vector<TextCharacter> characters(const Span& span);
    // 0 upper, 1 lower, 2 title, 3 sentence; false for another type.
    bool changeCase(const Span& span, std::int32_t caseType);

    // ---- pieces of text (decision 3) ----------------------------------------------------------
    std::vector<Span> paragraphs(const std::vector<Span>& spans);
    std::vector<Span> words(const std::vector<Span>& spans);
    std::vector<Span> runs(const std::vector<Span>& spans);

    // ---- selection and focus ------------------------------------------------------------------
    // The selected text within the spans.
    std::vector<Span> selectionWithin(const std::vector<Span>& spans);
    void select(const std::vector<Span>& spans, bool add);
    void deselect(const std::vector<Span>& spans);
    ATE::StoryRef focus(AIDocumentHandle document) const;
    void setFocus(AIDocumentHandle document, ATE::StoryRef story);

    // Reflow calls counted (they change nothing).
    std::int64_t reflowCalls() const { return reflowCalls_; }
    void countReflow() { ++reflowCalls_; }
    // Marks the document of a story modified (an edit through a suite).
    void touch(ATE::StoryRef story);

    void documentClosing(AIDocumentHandle document) override;

private:
    HandleTable<AteObject>& table(AteKind kind) { return *tables_[static_cast<std::size_t>(kind)]; }
    const HandleTable<AteObject>& table(AteKind kind) const { return *tables_[static_cast<std::size_t>(kind)]; }
    // Every live span of a story: ranges, paragraphs, range sets, selections.
    std::vector<Span*> liveSpans(ATE::StoryRef story);
    std::vector<AIArtHandle> textFramesInOrder(AIDocumentHandle document);
    AIArtHandle firstFrameOf(AIArtHandle frame);
    TextFrame* frameOf(AIArtHandle art);

    Application& app_;
    std::array<std::unique_ptr<HandleTable<AteObject>>, kAteKinds> tables_;
    // By a story's first frame; asked for every text frame of every walk, so hashed.
    std::unordered_map<AIArtHandle, ATE::StoryRef> storyByFrame_;
    std::map<AIDocumentHandle, ATE::StoriesRef> storySets_;
    std::map<ATE::StoryRef, std::vector<Span>> selections_;
    std::map<AIDocumentHandle, ATE::StoryRef> focus_;
    std::map<std::size_t, ATE::FontRef> textFonts_;
    std::int64_t reflowCalls_ = 0;
};

}  // namespace aihost
