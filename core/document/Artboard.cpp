// The shared-record pattern of the artboard handles, keyed by artboard index, and their
// operations, which forward to the implementation artboard.
#include "core/document/Artboard.h"

#include <sdk/ai_art.h>

#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "aip/SuitePointers.h"
#include "aip/art/Art.h"
#include "aip/document/Artboard.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/Layer.h"
#include "core/art/Art.h"
#include "core/detail/Bridge.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/document/detail/__IntArtboardData.h"

namespace zel::core {

// The record owns its implementation artboard. Resetting the fields leaves no dangling pointer or
// valid-looking index in the record's memory.
__IntArtboardData::~__IntArtboardData() {
    delete impl;
    impl = nullptr;
    index = kNoArtboardIndex;
}

namespace {

using ArtboardRecords = SharedRecord<__IntArtboardData, &PluginGlobals::artboards, &__IntArtboardData::index>;

// As the shared-record adoption, but every index is a key (0 is the first artboard):
// only a null implementation or missing globals leave the handle an unregistered record.
__IntArtboardData* adopt(zel::aip::Artboard** impl) {
    // The caller's pointer is read once. A null pointer-to-pointer counts the same as a null
    // implementation.
    zel::aip::Artboard* given = impl != nullptr ? *impl : nullptr;
    PluginGlobals* globals = zel::aip::coreGlobals();
    // Ownership passes in on every path. Here the given artboard is deleted and the caller's
    // pointer cleared, so the caller cannot free it again. The handle gets a record that is not
    // entered in the globals.
    if (globals == nullptr || given == nullptr) {
        delete given;
        if (impl != nullptr) *impl = nullptr;
        return ArtboardRecords::fresh();
    }
    // When a handle of this index already exists, its record is shared. A different implementation
    // object is deleted and the caller's pointer nulled. For example, adopting index 2 twice with
    // two wrappers keeps the first wrapper and deletes the second. The same object is kept, since
    // the record already owns it.
    if (__IntArtboardData* found = ArtboardRecords::shareRegistered(*globals, given->index())) {
        if (found->impl != given) {
            delete given;
            *impl = nullptr;
        }
        return found;
    }
    // First handle of this index: the new record takes the index and the implementation, and is
    // entered so later adoptions of the index find it.
    __IntArtboardData* record = ArtboardRecords::fresh();
    record->index = given->index();
    record->impl = given;
    ArtboardRecords::enter(*globals, record);
    return record;
}

// Appends the art under `art` that the bounds overlap or touch; a group is entered,
// art whose bounds miss is skipped with everything inside it.
void collectArtOn(const zel::aip::Art& art, const zel::aip::ArtboardRect& bounds,
                  std::vector<std::shared_ptr<Art>>& found) {
    // The bounds test comes first, so a group whose bounds miss prunes its whole subtree without
    // any child being visited.
    if (!art.bounds().overlaps(bounds)) return;
    if (art.type() != kGroupArt) {
        // Leaf art is cloned and the clone handed to the public Art, which takes it through the
        // pointer-to-pointer. The document's art is left as it is.
        zel::aip::Art* clone = art.clone().release();
        found.push_back(std::make_shared<Art>(&clone));
        return;
    }
    // Each firstChild and nextSibling returns an owned wrapper. Assigning the next sibling frees
    // the previous one, so the walk goes depth first in sibling order.
    for (std::unique_ptr<zel::aip::Art> child = art.firstChild(); child != nullptr; child = child->nextSibling()) {
        collectArtOn(*child, bounds, found);
    }
}

}  // namespace

Artboard::Artboard() : data_(ArtboardRecords::fresh()) {}

Artboard::Artboard(zel::aip::Artboard** impl) : data_(adopt(impl)) {}

// A null record on the other side gives an unregistered fresh record instead of sharing it.
Artboard::Artboard(const Artboard& other)
    : data_(other.data_ != nullptr ? ArtboardRecords::share(other.data_) : ArtboardRecords::fresh()) {}

Artboard::~Artboard() {
    // Without core globals the record is left alone rather than released.
    if (zel::aip::coreGlobals() == nullptr) return;  // the record stays as it is
    ArtboardRecords::release(data_);
}

Artboard& Artboard::operator=(const Artboard& other) {
    ArtboardRecords::assign(data_, other.data_);
    return *this;
}

zel::aip::Artboard* Artboard::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

bool Artboard::isEmpty() const { return impl() == nullptr; }

// The properties are fetched only to test that they exist. They are disposed through the artboard
// suite when that suite is loaded.
bool Artboard::hasProperties() const {
    if (!impl()) return false;
    AIArtboardPropertiesRef properties = impl()->properties();
    if (properties == nullptr) return false;
    if (sAIArtboard != nullptr) sAIArtboard->Dispose(properties);
    return true;
}

bool Artboard::dispose() { return impl() && impl()->dispose(); }

// The shared-record comparison is told that a record is empty when its implementation is null. Two
// records compare through the implementation's own == against the other's implementation pointer.
bool Artboard::operator==(const Artboard& other) const {
    return ArtboardRecords::equal(
        data_, other.data_, [](const __IntArtboardData& record) { return record.impl == nullptr; },
        [](const __IntArtboardData& mine, const __IntArtboardData& theirs) { return *mine.impl == theirs.impl; });
}

bool Artboard::operator!=(const Artboard& other) const { return !(*this == other); }

ArtboardRect Artboard::bounds() const { return impl() ? wrapArtboardRect(impl()->bounds()) : ArtboardRect(); }
void Artboard::setBounds(const ArtboardRect& bounds) { if (impl()) impl()->setBounds(*bounds.impl()); }
ArtboardPoint Artboard::rulerOrigin() const { return impl() ? wrapArtboardPoint(impl()->rulerOrigin()) : ArtboardPoint(); }
void Artboard::setRulerOrigin(const ArtboardPoint& origin) { if (impl()) impl()->setRulerOrigin(*origin.impl()); }
std::string Artboard::name() const { return impl() ? impl()->name() : std::string(); }
void Artboard::setName(const std::string& name) { if (impl()) impl()->setName(name); }
ArtColor Artboard::color() const { return impl() ? wrapArtColor(impl()->color()) : ArtColor(0.0); }
// A color without an implementation is ignored, as is an empty handle.
void Artboard::setColor(const ArtColor& color) { if (impl() && color.impl()) impl()->setColor(*color.impl()); }
bool Artboard::notFlagA() const { return impl() && impl()->notFlagA(); }
void Artboard::setNotFlagA(bool value) { if (impl()) impl()->setNotFlagA(value); }
bool Artboard::flagA() const { return impl() && impl()->flagA(); }
void Artboard::setFlagA(bool value) { if (impl()) impl()->setFlagA(value); }
bool Artboard::flagB() const { return impl() && impl()->flagB(); }
void Artboard::setFlagB(bool value) { if (impl()) impl()->setFlagB(value); }
bool Artboard::isActive() const { return impl() && impl()->isActive(); }

// Needs both an implementation, for the bounds, and a current document. The bounds are read once
// and used for every layer. Layers are visited by index, from 0 to the count less one.
std::vector<std::shared_ptr<Art>> Artboard::art() const {
    std::vector<std::shared_ptr<Art>> found;
    zel::aip::Illustrator* application = zel::aip::Illustrator::instance();
    zel::aip::CurrentDocument* document = application != nullptr ? application->currentDocument() : nullptr;
    if (!impl() || document == nullptr) return found;
    const zel::aip::ArtboardRect bounds = impl()->bounds();
    const auto layers = static_cast<std::int32_t>(document->layerCount());
    for (std::int32_t index = 0; index < layers; ++index) {
        // The layer is owned only for this iteration. Its group art is borrowed from it and must
        // not be kept past it.
        const std::unique_ptr<zel::aip::Layer> layer = document->layerAt(index);
        const zel::aip::Art* group = layer != nullptr ? layer->groupArt() : nullptr;
        if (group != nullptr) collectArtOn(*group, bounds, found);
    }
    return found;
}

}  // namespace zel::core
