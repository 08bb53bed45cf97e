// The text engine's objects, references, stories and frames; see aihost/text_engine.h.
#include <aihost/text_engine.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_set>

#include <aihost/documents.h>
#include <aihost/text_frames.h>

namespace aihost {

namespace {
// ateKindName indexes this array by the kind's value, so the names must follow AteKind's order;
// the inspector array kinds come last, each named by its array's name.
constexpr std::array<std::string_view, kAteKinds> kKindNames = {
    "TextRange",     "TextRanges",    "Story",         "Stories",       "Paragraph",  "WordsIterator",
    "ParagraphsIterator", "TextRunsIterator", "TextFramesIterator", "TextFrame", "CharFeatures",
    "ParaFeatures",  "CharInspector", "ParaInspector", "CharStyles",    "ParaStyles", "TabStops",
    "TabStop",       "ApplicationPaint", "ArrayReal", "Font", "CharStyle", "ParaStyle", "CharStylesIterator",
    "ParaStylesIterator", "TabStopsIterator",
#define AIHOST_ARRAY_KIND(Array, ItemType) #Array,
    ATE_INSPECTOR_ARRAYS(AIHOST_ARRAY_KIND)
#undef AIHOST_ARRAY_KIND
};

// Stories, story sets and fonts are cached in storyByFrame_, storySets_ and textFonts_, which hand
// the same handle out again. Because of this, release never removes them when their count reaches
// zero.
bool persistent(AteKind kind) { return kind == AteKind::Story || kind == AteKind::Stories || kind == AteKind::Font; }
}  // namespace

std::string_view ateKindName(AteKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }
std::string_view ateLedgerKind(AteKind kind) {
    // Built once. The returned string_views point into this static array, so they stay valid for
    // the life of the program.
    static const auto names = [] {
        std::array<std::string, kAteKinds> n;
        for (std::size_t k = 0; k < kAteKinds; ++k) n[k] = "ATE " + std::string(kKindNames[k]);
        return n;
    }();
    return names[static_cast<std::size_t>(kind)];
}

void TextEngine::touch(ATE::StoryRef story) {
    // Does nothing when the story handle is dead or its document is no longer open.
    if (const AteObject* s = find(AteKind::Story, story))
        if (HostDocument* d = Documents::of(app_).find(s->document)) d->modified = true;
}

TextEngine::TextEngine(Application& app) : app_(app) {
    // Each kind has its own handle table, named after the kind.
    for (std::size_t k = 0; k < kAteKinds; ++k)
        tables_[k] = std::make_unique<HandleTable<AteObject>>(kKindNames[k]);
}

TextEngine::~TextEngine() = default;

// ---- objects and references ---------------------------------------------------------------

void* TextEngine::make(AteKind kind, AteObject object) {
    // Objects belong to the document of the text they reach, and go with it.
    ATE::StoryRef story = object.span.story ? object.span.story : (object.spans.empty() ? nullptr : object.spans[0].story);
    // An object's document comes from the story of its span, or else of its first span; failing
    // that, from its art or its first frame.
    if (!object.document && story) object.document = find(AteKind::Story, story)->document;
    AIArtHandle art = object.art ? object.art : (object.frames.empty() ? nullptr : object.frames[0]);
    if (!object.document && art)
        if (const HostArt* a = Documents::of(app_).artwork().findArt(art)) object.document = a->document;
    void* handle = table(kind).add(std::move(object));
    // Each object made this way starts with one ledger count for its kind and handle; addRef adds
    // counts and release takes them away.
    app_.ledger().add(ateLedgerKind(kind), handles::label(handle));
    return handle;
}

AteObject* TextEngine::find(AteKind kind, const void* handle) { return table(kind).find(handle); }

bool TextEngine::addRef(AteKind kind, const void* handle) {
    // Only live handles gain a count; an unknown or removed handle returns false and the ledger is
    // not touched.
    if (!table(kind).contains(handle)) return false;
    app_.ledger().add(ateLedgerKind(kind), handles::label(handle));
    return true;
}

bool TextEngine::release(AteKind kind, const void* handle) {
    if (!table(kind).contains(handle)) return false;
    // Returns false when the ledger has no count for this handle. For example, after make and one
    // addRef there are two counts, and only the second release removes the object.
    const std::optional<std::int64_t> left = app_.ledger().removeOne(ateLedgerKind(kind), handles::label(handle));
    if (!left) return false;
    if (!persistent(kind) && *left == 0) table(kind).remove(handle);
    return true;
}

std::size_t TextEngine::liveObjects(AteKind kind) const { return table(kind).size(); }

ATE::FontRef TextEngine::textFont(std::size_t index) {
    // A font index that was already handed out returns the same handle and gains one more count,
    // so each call must be paired with a release.
    if (const auto it = textFonts_.find(index); it != textFonts_.end()) {
        addRef(AteKind::Font, it->second);
        return it->second;
    }
    AteObject font;
    font.font = index;
    const auto ref = static_cast<ATE::FontRef>(make(AteKind::Font, std::move(font)));
    textFonts_.emplace(index, ref);
    return ref;
}

std::int64_t TextEngine::fontIndex(ATE::FontRef textFont) {
    const AteObject* font = find(AteKind::Font, textFont);
    // Returns -1 for a handle that is not a live font, and for an index past the end of the
    // application's current font list.
    if (!font || font->font >= app_.settings().fonts.size()) return -1;
    return static_cast<std::int64_t>(font->font);
}

// ---- stories and frames -------------------------------------------------------------------

TextFrame* TextEngine::frameOf(AIArtHandle art) {
    HostArt* a = Documents::of(app_).artwork().findArt(art);
    // Null for unknown art and for art that is not a text frame.
    return a && a->properties.type == ArtType::TextFrame ? &a->properties.frame : nullptr;
}

namespace {
// Depth first in stacking order: the order of the matching art suite.
void collectTextFrames(const Artwork& artwork, AIArtHandle art, std::vector<AIArtHandle>& found) {
    const HostArt* a = artwork.findArt(art);
    if (!a) return;
    // The parent is added before its children, which keeps the order depth first by stacking.
    if (a->properties.type == ArtType::TextFrame) found.push_back(art);
    for (AIArtHandle child : a->children) collectTextFrames(artwork, child, found);
}
}  // namespace

std::vector<AIArtHandle> TextEngine::textFramesInOrder(AIDocumentHandle document) {
    std::vector<AIArtHandle> found;
    Artwork& artwork = Documents::of(app_).artwork();
    // Walks the document's layers in order, starting from each layer's group; an unknown document
    // yields no frames.
    if (HostDocument* d = Documents::of(app_).find(document))
        for (AILayerHandle layer : d->layers)
            if (const HostLayer* l = artwork.findLayer(layer)) collectTextFrames(artwork, l->group, found);
    return found;
}

namespace {
// The frames of a chain, ordered by link and then by their place in the document.
std::vector<AIArtHandle> chainOf(const std::vector<AIArtHandle>& inOrder, const std::string& chain,
                                 const std::function<TextFrame*(AIArtHandle)>& frameOf) {
    std::vector<AIArtHandle> chained;
    // Every frame in inOrder comes from textFramesInOrder, which collects only text frames, so
    // frameOf never returns null here.
    for (AIArtHandle art : inOrder)
        if (frameOf(art)->chain == chain) chained.push_back(art);
    // The stable sort orders frames by their link value, and frames with equal links keep their
    // document order.
    std::stable_sort(chained.begin(), chained.end(),
                     [&](AIArtHandle a, AIArtHandle b) { return frameOf(a)->link < frameOf(b)->link; });
    return chained;
}
}  // namespace

AIArtHandle TextEngine::firstFrameOf(AIArtHandle art) {
    const TextFrame* frame = frameOf(art);
    // A frame that is not chained is its own first frame.
    if (!frame || frame->chain.empty()) return art;
    const HostArt* a = Documents::of(app_).artwork().findArt(art);
    return chainOf(textFramesInOrder(a->document), frame->chain, [this](AIArtHandle x) { return frameOf(x); })
        .front();
}

ATE::StoryRef TextEngine::storyOfFrame(AIArtHandle art) {
    const TextFrame* frame = frameOf(art);
    if (!frame) return nullptr;
    const AIArtHandle first = frame->chain.empty() ? art : firstFrameOf(art);
    // Stories are keyed by a chain's first frame, so every frame in one chain maps to the same
    // story handle.
    if (const auto it = storyByFrame_.find(first); it != storyByFrame_.end()) return it->second;
    AteObject story;
    story.document = Documents::of(app_).artwork().findArt(first)->document;
    story.art = first;
    // The story is added to the table directly, not through make, so it gets no ledger count; as a
    // persistent kind it stays until its document closes.
    const auto ref = table(AteKind::Story).add<ATE::StoryRef>(std::move(story));
    storyByFrame_.emplace(first, ref);
    return ref;
}

ATE::StoryRef TextEngine::duplicate(ATE::StoryRef story) {
    const StoryText* source = text(story);
    AteObject copy;
    copy.document = find(AteKind::Story, story)->document;
    // The copy owns a snapshot of the text and is tied to no frame; text() reads ownText first, so
    // later edits to the source frame do not reach it.
    copy.ownText = std::make_unique<StoryText>(*source);
    return static_cast<ATE::StoryRef>(make(AteKind::Story, std::move(copy)));
}

std::vector<ATE::StoryRef> TextEngine::stories(AIDocumentHandle document) {
    std::vector<ATE::StoryRef> result;
    // Only threaded frames share a story: a frame of no chain is met once, as its story is;
    // a set of the chains' stories keeps the look-up flat in large documents.
    std::unordered_set<ATE::StoryRef> seen;
    for (AIArtHandle art : textFramesInOrder(document)) {
        const ATE::StoryRef story = storyOfFrame(art);
        // A chained story is added only the first time insert puts it into the set; a frame that
        // is not chained always adds its own story.
        if (frameOf(art)->chain.empty() || seen.insert(story).second) result.push_back(story);
    }
    return result;
}

ATE::StoriesRef TextEngine::storySet(AIDocumentHandle document) {
    // Each document gets one story set handle, made on first request and returned unchanged
    // afterwards.
    if (const auto it = storySets_.find(document); it != storySets_.end()) return it->second;
    AteObject set;
    set.document = document;
    const auto ref = table(AteKind::Stories).add<ATE::StoriesRef>(std::move(set));
    storySets_.emplace(document, ref);
    return ref;
}

StoryText* TextEngine::text(ATE::StoryRef story) {
    AteObject* s = find(AteKind::Story, story);
    if (!s) return nullptr;
    // A duplicated story reads its own copy; any other story reads the text held by its frame. The
    // result is null when the story is dead or its art is no longer a text frame.
    if (s->ownText) return &*s->ownText;
    TextFrame* frame = frameOf(s->art);
    return frame ? &frame->story : nullptr;
}

std::int32_t TextEngine::size(ATE::StoryRef story) {
    const StoryText* t = text(story);
    return t ? static_cast<std::int32_t>(t->text.size()) : 0;
}

std::vector<AIArtHandle> TextEngine::frames(ATE::StoryRef story) {
    const AteObject* s = find(AteKind::Story, story);
    const TextFrame* first = s ? frameOf(s->art) : nullptr;
    if (!first) return {};
    // A story whose frame is not chained has just that frame; a chained one has the whole chain in
    // link order.
    if (first->chain.empty()) return {s->art};
    return chainOf(textFramesInOrder(s->document), first->chain, [this](AIArtHandle x) { return frameOf(x); });
}

Span TextEngine::frameSpan(AIArtHandle frame, bool includeOverflow) {
    const ATE::StoryRef story = storyOfFrame(frame);
    const std::vector<AIArtHandle> chain = frames(story);
    std::vector<const TextFrame*> values;
    for (AIArtHandle art : chain) values.push_back(frameOf(art));
    // frameShares splits the story's length among the chain's frames in chain order, so shares[i]
    // belongs to chain[i].
    const std::vector<FrameShare> shares = frameShares(values, size(story), includeOverflow);
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (chain[i] == frame) return {story, shares[i].start, shares[i].end};
    // A frame that is not in its story's chain gets an empty span at the start of the story.
    return {story, 0, 0};
}

std::vector<AIArtHandle> TextEngine::framesOf(const Span& span) {
    std::vector<AIArtHandle> result;
    for (AIArtHandle frame : frames(span.story)) {
        const Span f = frameSpan(frame, true);
        // Both spans are treated as half-open, so [0,10) and [10,20) do not overlap.
        const bool overlaps = span.start < f.end && f.start < span.end;
        // A caret matches each frame whose span holds its position, ends included: a caret at 10
        // with frames [0,10) and [10,20) lists both frames.
        const bool caretInside = span.start == span.end && f.start <= span.start && span.start <= f.end;
        if (overlaps || caretInside) result.push_back(frame);
    }
    return result;
}

// ---- selection and focus ------------------------------------------------------------------------

std::vector<Span> TextEngine::selectionWithin(const std::vector<Span>& spans) {
    std::vector<Span> result;
    for (const Span& span : spans)
        for (const Span& selected : selections_[span.story]) {
            const std::int32_t lo = std::max(span.start, selected.start);
            const std::int32_t hi = std::min(span.end, selected.end);
            // A selected range is clipped to the span; span [2,8) with selection [5,12) gives
            // [5,8). A caret is kept only at a position inside the span or at its ends, while a
            // range that only touches the span is dropped.
            if (lo < hi || (selected.start == selected.end && lo == hi)) result.push_back({span.story, lo, hi});
        }
    return result;
}

void TextEngine::select(const std::vector<Span>& spans, bool add) {
    // Without add, every selection in the documents of the given spans is cleared first, including
    // selections in other stories of those documents.
    if (!add)
        for (const Span& span : spans) {
            const AIDocumentHandle document = find(AteKind::Story, span.story)->document;
            for (auto& [story, selected] : selections_)
                if (find(AteKind::Story, story) && find(AteKind::Story, story)->document == document) selected.clear();
        }
    for (const Span& span : spans) selections_[span.story].push_back(span);
}

void TextEngine::deselect(const std::vector<Span>& spans) {
    // Clears the whole selection of each span's story, not just the part inside the span.
    for (const Span& span : spans) selections_[span.story].clear();
}

ATE::StoryRef TextEngine::focus(AIDocumentHandle document) const {
    const auto it = focus_.find(document);
    return it == focus_.end() ? nullptr : it->second;
}

void TextEngine::setFocus(AIDocumentHandle document, ATE::StoryRef story) {
    // Passing a null story removes the document's focus entry, so focus then reports null.
    if (story)
        focus_[document] = story;
    else
        focus_.erase(document);
}

// ---- document close -----------------------------------------------------------------------------

void TextEngine::documentClosing(AIDocumentHandle document) {
    for (std::size_t k = 0; k < kAteKinds; ++k) {
        const auto kind = static_cast<AteKind>(k);
        std::vector<void*> dead;
        // The handles are gathered first and removed afterwards, so that no table changes while
        // its live objects are being walked.
        for (const auto& [id, object] : table(kind).live())
            if (object.document == document) dead.push_back(table(kind).handleOf(id));
        for (void* handle : dead) {
            const std::string key = handles::label(handle);
            // Handles that still hold ledger counts are given to dropAtClose before the object
            // goes away.
            if (app_.ledger().count(ateLedgerKind(kind), key) > 0) app_.dropAtClose(ateLedgerKind(kind), key, document);
            // Only story handles match keys in selections_, so this drops the selections of the
            // stories being removed.
            selections_.erase(static_cast<ATE::StoryRef>(handle));
            table(kind).remove(handle);
        }
    }
    // Frame entries whose story was just removed are purged, so a later storyOfFrame makes a new
    // story rather than returning a dead handle.
    std::erase_if(storyByFrame_, [&](const auto& entry) { return !table(AteKind::Story).contains(entry.second); });
    storySets_.erase(document);
    focus_.erase(document);
}

}  // namespace aihost
