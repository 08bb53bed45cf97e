// The shared-record pattern of the art style handles, the parse each record keeps, and the
// queries over it.
#include "core/art/ArtStyle.h"

#include <sdk/ai_art_style.h>
#include <sdk/ai_art_style_parser.h>

#include "aip/PluginGlobals.h"
#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "aip/art/ArtStyle.h"
#include "core/art/detail/__IntArtStyleData.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"

namespace zel::core {

// The parse goes with the record: the last use of a style gives the parser back.
__IntArtStyleData::~__IntArtStyleData() {
    // The parser is given back only while the parser suite is present; the record then deletes the
    // implementation style it owns.
    if (parser != nullptr && sAIArtStyleParser != nullptr) sAIArtStyleParser->DisposeParser(parser);
    parser = nullptr;
    delete impl;
}

// Each part owns a fresh data record and deletes it with itself; copying is deleted, so no record
// is freed twice.
ArtStyle::PaintField::PaintField() : data_(new __IntArtStylePaintFieldData) {}
ArtStyle::PaintField::~PaintField() { delete data_; }
ArtStyle::Effect::Effect() : data_(new __IntArtStyleEffectData) {}
ArtStyle::Effect::~Effect() { delete data_; }
ArtStyle::BlendField::BlendField() : data_(new __IntArtStyleBlendFieldData) {}
ArtStyle::BlendField::~BlendField() { delete data_; }

namespace {

using ArtStyleRecords = SharedRecord<__IntArtStyleData, &PluginGlobals::artStyles, &__IntArtStyleData::handle>;

// A parser kept only when the host parsed the style and can answer for it.
void parse(__IntArtStyleData& record) {
    // A parse needs both the parser suite and an implementation style; otherwise record.parser is
    // left untouched.
    if (sAIArtStyleParser == nullptr || record.impl == nullptr) return;
    AIStyleParser parser = nullptr;
    // A failed creation leaves nothing to dispose.
    if (sAIArtStyleParser->NewParser(&parser) != kNoErr || parser == nullptr) return;
    if (sAIArtStyleParser->ParseStyle(parser, record.handle) == kNoErr && sAIArtStyleParser->IsStyleParseable(parser) != 0) {
        record.parser = parser;
        return;
    }
    // A parse that failed or could not be read is disposed, so a record keeps either a usable
    // parser or none.
    sAIArtStyleParser->DisposeParser(parser);
}

AIArtStyleHandle keyOf(zel::aip::ArtStyle** impl) {
    // keyOf runs as an argument of adopt, so both suites are acquired before adopt can call parse.
    if (sAIArtStyle == nullptr) zel::aip::Suite::ensure(kAIArtStyleSuite, kAIArtStyleSuiteVersion, &sAIArtStyle);
    if (sAIArtStyleParser == nullptr)
        zel::aip::Suite::ensure(kAIArtStyleParserSuite, kAIArtStyleParserSuiteVersion, &sAIArtStyleParser);
    // A null pointer, or a pointer to null, gives a null key.
    return impl != nullptr && *impl != nullptr ? (*impl)->artStyleHandle() : nullptr;
}

// A part made from a host answer: only for a call that succeeded with a handle.
template <class Part, class Handle, class Fill>
std::unique_ptr<Part> partOf(AIErr err, Handle handle, Fill fill) {
    // A host error or a null handle gives null, even when the other looks valid.
    if (err != kNoErr || handle == nullptr) return nullptr;
    auto part = std::make_unique<Part>();
    // fill writes the identifying fields into the new part's data record.
    fill(*part->data(), handle);
    return part;
}

}  // namespace

ArtStyle::ArtStyle() : data_(ArtStyleRecords::fresh()) {}

// The key is the host style handle; parse is passed as the callback that fills a newly registered
// record.
ArtStyle::ArtStyle(zel::aip::ArtStyle** impl) : data_(ArtStyleRecords::adopt(impl, keyOf(impl), parse)) {}

ArtStyle::ArtStyle(const ArtStyle& other)
    : data_(other.data_ != nullptr ? ArtStyleRecords::share(other.data_) : ArtStyleRecords::fresh()) {}

ArtStyle::~ArtStyle() { ArtStyleRecords::release(data_); }

ArtStyle& ArtStyle::operator=(const ArtStyle& other) {
    // SharedRecord does the reference handling for the old and new record.
    ArtStyleRecords::assign(data_, other.data_);
    return *this;
}

bool ArtStyle::operator==(const ArtStyle& other) const {
    // Emptiness is judged by a null implementation; two non-empty records match when their host
    // handles match.
    return ArtStyleRecords::equal(
        data_, other.data_, [](const __IntArtStyleData& r) { return r.impl == nullptr; },
        [](const __IntArtStyleData& a, const __IntArtStyleData& b) { return a.handle == b.handle; });
}

bool ArtStyle::operator!=(const ArtStyle& other) const { return !(*this == other); }

zel::aip::ArtStyle* ArtStyle::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

// Null without implementation or without the parser suite, so every parser query below falls back
// to its empty answer.
void* ArtStyle::parser() const { return impl() != nullptr && sAIArtStyleParser != nullptr ? data_->parser : nullptr; }

ArtStyleHandle ArtStyle::artStyleHandle() const { return impl() ? impl()->artStyleHandle() : nullptr; }

bool ArtStyle::isValid() const { return impl() ? impl()->isValid() : false; }

std::string ArtStyle::name() const { return impl() ? impl()->name() : std::string(); }

void ArtStyle::setName(const std::string& name) {
    if (impl()) impl()->setName(name);
}

bool ArtStyle::hostStyleTest() const {
    if (!impl()) return true;
    // An empty handle answers true, but a style with implementation answers false when the art
    // style suite is missing.
    return sAIArtStyle != nullptr && sAIArtStyle->IsArtStyleSimple(impl()->artStyleHandle()) != 0;
}

std::int32_t ArtStyle::styleKind() const {
    const std::int32_t kind = impl() ? impl()->styleKind() : 0;
    // Any host kind other than 10 or 20 is reported as 0.
    return kind == Named || kind == Anonymous ? kind : 0;
}

// Only the low twelve bits are kept; for example 0x1234 becomes 0x234.
std::uint32_t ArtStyle::styleFlags() const { return impl() ? impl()->styleFlags() & 0xfffu : 0; }

namespace {
AIStyleParser asParser(void* p) { return static_cast<AIStyleParser>(p); }
}  // namespace

bool ArtStyle::parserTestA() const { return parser() && sAIArtStyleParser->StyleHasFill(asParser(parser())) != 0; }
bool ArtStyle::parserTestB() const { return parser() && sAIArtStyleParser->StyleHasStroke(asParser(parser())) != 0; }
bool ArtStyle::parserTestC() const { return parser() && sAIArtStyleParser->StyleHasEffects(asParser(parser())) != 0; }
bool ArtStyle::parserTestD() const {
    // The extra argument is passed as null.
    return parser() && sAIArtStyleParser->StyleHasTransparency(asParser(parser()), nullptr) != 0;
}

// -1 means there is no parser, which keeps it apart from a parsed style with zero fields.
std::int32_t ArtStyle::paintFieldCount() const { return parser() ? sAIArtStyleParser->CountPaintFields(asParser(parser())) : -1; }
std::int32_t ArtStyle::preEffectCount() const { return parser() ? sAIArtStyleParser->CountPreEffects(asParser(parser())) : -1; }
std::int32_t ArtStyle::postEffectCount() const { return parser() ? sAIArtStyleParser->CountPostEffects(asParser(parser())) : -1; }

namespace {

// get makes the host call into the local field; the resulting part records the style's handle next
// to the field.
template <class Get>
std::unique_ptr<ArtStyle::PaintField> paintField(AIArtStyleHandle style, Get get) {
    AIParserPaintField field = nullptr;
    const AIErr err = get(&field);
    return partOf<ArtStyle::PaintField>(err, field, [style](__IntArtStylePaintFieldData& d, AIParserPaintField f) {
        d.style = style;
        d.field = f;
    });
}

// This is the same pattern as paintField, for live effects before or after the paint fields.
template <class Get>
std::unique_ptr<ArtStyle::Effect> effect(AIArtStyleHandle style, Get get) {
    AIParserLiveEffect found = nullptr;
    const AIErr err = get(&found);
    return partOf<ArtStyle::Effect>(err, found, [style](__IntArtStyleEffectData& d, AIParserLiveEffect e) {
        d.style = style;
        d.effect = e;
    });
}

}  // namespace

std::unique_ptr<ArtStyle::PaintField> ArtStyle::paintFieldAt(std::int32_t index) const {
    if (!parser()) return nullptr;
    // The index goes to the host unchecked; any host error or null field comes back as null
    // through partOf.
    return paintField(data_->handle, [&](AIParserPaintField* f) { return sAIArtStyleParser->GetNthPaintField(asParser(parser()), index, f); });
}

std::unique_ptr<ArtStyle::PaintField> ArtStyle::parserPaintFieldA() const {
    if (!parser()) return nullptr;
    // The focus fill and focus stroke are asked of the parse directly, not found by searching the
    // paint fields.
    return paintField(data_->handle, [&](AIParserPaintField* f) { return sAIArtStyleParser->GetFocusFill(asParser(parser()), f); });
}

std::unique_ptr<ArtStyle::PaintField> ArtStyle::parserPaintFieldB() const {
    if (!parser()) return nullptr;
    return paintField(data_->handle, [&](AIParserPaintField* f) { return sAIArtStyleParser->GetFocusStroke(asParser(parser()), f); });
}

std::unique_ptr<ArtStyle::Effect> ArtStyle::preEffectAt(std::int32_t index) const {
    if (!parser()) return nullptr;
    return effect(data_->handle, [&](AIParserLiveEffect* e) { return sAIArtStyleParser->GetNthPreEffect(asParser(parser()), index, e); });
}

std::unique_ptr<ArtStyle::Effect> ArtStyle::postEffectAt(std::int32_t index) const {
    if (!parser()) return nullptr;
    return effect(data_->handle, [&](AIParserLiveEffect* e) { return sAIArtStyleParser->GetNthPostEffect(asParser(parser()), index, e); });
}

std::unique_ptr<ArtStyle::BlendField> ArtStyle::blendField() const {
    if (!parser()) return nullptr;
    AIParserBlendField field = nullptr;
    const AIErr err = sAIArtStyleParser->GetStyleBlendField(asParser(parser()), &field);
    // The lambda captures this to reach the record's style handle.
    return partOf<BlendField>(err, field, [this](__IntArtStyleBlendFieldData& d, AIParserBlendField f) {
        d.style = data_->handle;
        d.field = f;
        // A new blend field part starts with value 0.
        d.value = 0;
    });
}

}  // namespace zel::core
