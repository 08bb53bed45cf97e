// The shared-record pattern of the pattern and symbol handles (one record and map for
// both) and their operations, which forward to the implementation.
#include "core/art/Pattern.h"

#include <sdk/ai_pattern.h>
#include <sdk/ai_symbol.h>

#include "aip/EnumConverters.h"
#include "aip/PluginGlobals.h"
#include "aip/SuiteList.h"
#include "aip/art/Art.h"
#include "aip/art/Symbol.h"
#include "core/art/Art.h"
#include "core/art/Symbol.h"
#include "core/art/detail/__IntPatternData.h"
#include "core/detail/Bridge.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"

namespace zel::core {

__IntPatternData::~__IntPatternData() {
    delete impl;
    impl = nullptr;
    handle = nullptr;
}

namespace {

using PatternRecords = SharedRecord<__IntPatternData, &PluginGlobals::patterns, &__IntPatternData::handle>;

// Adopts a caller's Pattern or Symbol pointer into the shared record, keyed by its pattern handle
// or by null when none is given. The pointer passes through adopt as a zel::aip::Pattern pointer,
// and whatever adopt leaves in it is written back to the caller cast to the caller's type.
template <class Impl>
__IntPatternData* adoptPattern(Impl** impl) {
    zel::aip::Pattern* given = impl != nullptr ? *impl : nullptr;
    __IntPatternData* record = PatternRecords::adopt(&given, given != nullptr ? given->patternHandle() : nullptr);
    if (impl != nullptr) *impl = static_cast<Impl*>(given);
    return record;
}

// Hands a new implementation art to a new Art handle, which takes the address of the released
// pointer; an empty pointer gives null.
std::unique_ptr<Art> wrapNew(std::unique_ptr<zel::aip::Art> art) {
    if (art == nullptr) return nullptr;
    zel::aip::Art* raw = art.release();
    return std::make_unique<Art>(&raw);
}

}  // namespace

Pattern::Pattern() : data_(PatternRecords::fresh()) {}

Pattern::Pattern(Unregistered) : data_(PatternRecords::fresh()) {}

// Requests the pattern suite into sAIPattern before the implementation is adopted.
Pattern::Pattern(zel::aip::Pattern** impl) : data_(nullptr) {
    zel::aip::ensureSuites({{kAIPatternSuite, kAIPatternSuiteVersion, &sAIPattern}});
    data_ = adoptPattern(impl);
}

// A source with no record gets a fresh record instead of a shared one.
Pattern::Pattern(const Pattern& other)
    : data_(other.data_ != nullptr ? PatternRecords::share(other.data_) : PatternRecords::fresh()) {}

Pattern::~Pattern() {
    if (zel::aip::coreGlobals() == nullptr) return;  // the record stays as it is
    PatternRecords::release(data_);
}

Pattern& Pattern::operator=(const Pattern& other) {
    PatternRecords::assign(data_, other.data_);
    return *this;
}

zel::aip::Pattern* Pattern::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

bool Pattern::dispose() { return impl() && impl()->dispose(); }
PatternHandle Pattern::patternHandle() const { return impl() ? impl()->patternHandle() : nullptr; }
bool Pattern::isEmpty() const { return impl() == nullptr; }
bool Pattern::isValid() const { return impl() && impl()->isValid(); }

// Only the three known kinds pass through. With no implementation, or with any other reported code
// such as 40, the result is 0.
std::int32_t Pattern::type() const {
    const std::int32_t type = impl() ? impl()->type() : 0;
    return type == kTile || type == kSymbol || type == kBrush ? type : 0;
}

// Records count as empty when they hold no implementation; otherwise the other record's registry
// handle is matched against this one's current pattern handle.
bool Pattern::operator==(const Pattern& other) const {
    return PatternRecords::equal(
        data_, other.data_, [](const __IntPatternData& record) { return record.impl == nullptr; },
        [](const __IntPatternData& mine, const __IntPatternData& theirs) {
            return theirs.handle == mine.impl->patternHandle();
        });
}

bool Pattern::operator!=(const Pattern& other) const { return !(*this == other); }

std::unique_ptr<Art> Pattern::art() const { return impl() ? wrapNew(impl()->art()) : nullptr; }

void Pattern::setArt(const Art& art) {
    if (impl()) impl()->setArt(art.impl());
}

std::string Pattern::name() const { return impl() ? impl()->name() : std::string(); }
void Pattern::setName(const std::string& name) { if (impl()) impl()->setName(name); }
ArtboardRect Pattern::bounds() const { return impl() ? wrapArtboardRect(impl()->bounds()) : ArtboardRect(); }

// PatternIsUsed takes the handle by address, hence the local copy; without an implementation or a
// pattern suite pointer the answer is false.
bool Pattern::hostQuery() const {
    if (!impl() || sAIPattern == nullptr) return false;
    const AIPatternHandle handle = impl()->patternHandle();
    return sAIPattern->PatternIsUsed(&handle, 0) != 0;
}

// True only with an implementation, a pattern suite pointer and kNoErr from MarkPatternChanged.
bool Pattern::hostCommand() {
    return impl() && sAIPattern != nullptr && sAIPattern->MarkPatternChanged(impl()->patternHandle()) == kNoErr;
}

// The symbol starts as an empty pattern and takes the symbol suite instead of the
// pattern suite before it joins the pattern map.
Symbol::Symbol() = default;

// The fresh record from the Unregistered base is released and replaced by the record adopted for
// the symbol, so symbol and pattern handles of one host pattern share one record.
Symbol::Symbol(zel::aip::Symbol** impl) : Pattern(Unregistered{}) {
    zel::aip::ensureSuites({{kAISymbolSuite, kAISymbolSuiteVersion, &sAISymbol}});
    PatternRecords::release(data_);
    data_ = adoptPattern(impl);
}

Symbol::Symbol(const Symbol& other) = default;
Symbol::~Symbol() = default;

// dynamic_cast gives null both for an empty record and for one holding a plain zel::aip::Pattern,
// and each symbol method checks it before use.
zel::aip::Symbol* Symbol::symbolImpl() const { return dynamic_cast<zel::aip::Symbol*>(impl()); }

bool Symbol::dispose() { return symbolImpl() && symbolImpl()->dispose(); }
bool Symbol::isValid() const { return symbolImpl() && symbolImpl()->isValid(); }
std::unique_ptr<Art> Symbol::art() const { return symbolImpl() ? wrapNew(symbolImpl()->art()) : nullptr; }

void Symbol::setArt(const Art& art) {
    if (symbolImpl()) symbolImpl()->setArt(art.impl());
}

bool Symbol::hostQuery() const {
    return symbolImpl() && sAISymbol != nullptr && sAISymbol->SymbolIsUsed(symbolImpl()->patternHandle()) != 0;
}

bool Symbol::hostCommand() { return hostCommand(nullptr); }

// The instance's art handle is passed only when the instance has an implementation; otherwise the
// host gets null, as in hostCommand().
bool Symbol::hostCommand(const Art* instance) {
    if (!symbolImpl() || sAISymbol == nullptr) return false;
    const AIArtHandle art = instance != nullptr && instance->impl() != nullptr ? instance->impl()->artHandle() : nullptr;
    return sAISymbol->MarkSymbolChanged(symbolImpl()->patternHandle(), art) == kNoErr;
}

Symbol& Symbol::operator=(const Symbol& other) {
    Pattern::operator=(other);
    return *this;
}

// Unlike the Pattern comparison, a record holding a plain pattern counts as empty here, so two
// such handles compare equal.
bool Symbol::operator==(const Symbol& other) const {
    const bool mineEmpty = symbolImpl() == nullptr, theirsEmpty = other.symbolImpl() == nullptr;
    if (mineEmpty || theirsEmpty) return mineEmpty && theirsEmpty;
    return symbolImpl()->patternHandle() == other.symbolImpl()->patternHandle();
}

bool Symbol::operator!=(const Symbol& other) const { return !(*this == other); }

// Converts the paint order to the host's code and narrows it to 16 bits; prep's implementation, or
// null, is the relative art.
std::unique_ptr<Art> Symbol::newInstance(const ArtboardPoint& point, std::int32_t paintOrder, const Art* prep) const {
    if (!symbolImpl()) return nullptr;
    const zel::aip::Art* prepImpl = prep != nullptr ? prep->impl() : nullptr;
    return wrapNew(symbolImpl()->newInstance(*point.impl(), static_cast<std::int16_t>(zel::aip::corePaintOrderToHost(paintOrder)),
                                             prepImpl));
}

}  // namespace zel::core
