// The shared-record pattern of the gradient handles and their operations, which forward
// to the implementation gradient.
#include "core/color/Gradient.h"

#include "aip/PluginGlobals.h"
#include "aip/color/Gradient.h"
#include "core/color/detail/__IntGradientData.h"
#include "core/detail/Bridge.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"

namespace zel::core {

// Deletes only the implementation gradient the record owns; the host gradient behind handle is
// left in the document.
__IntGradientData::~__IntGradientData() {
    delete impl;
    impl = nullptr;
    handle = nullptr;
}

namespace {

using GradientRecords = SharedRecord<__IntGradientData, &PluginGlobals::gradients, &__IntGradientData::handle>;
using ImplStop = zel::aip::Gradient::Stop;

// Each stop's colour goes through wrapArtColor, so the public stop owns its own copy, and the
// four-argument Stop constructor clamps the numbers again.
Gradient::Stop publicStop(const ImplStop& stop) {
    return Gradient::Stop(stop.midpoint, stop.rampPoint, wrapArtColor(stop.color), stop.opacity);
}

// A public stop whose colour has no implementation sends a default-built implementation colour
// instead of dereferencing null.
ImplStop implStop(const Gradient::Stop& stop) {
    return ImplStop(stop.midpoint, stop.rampPoint, stop.color.impl() ? *stop.color.impl() : zel::aip::ArtColor(),
                    stop.opacity);
}

// Copies field by field into a stop the caller already holds, so insertStop and deleteStop can
// report through their out parameter; the colour goes through ArtColor assignment, which copies
// values into the colour the stop owns.
void assign(Gradient::Stop& to, const Gradient::Stop& from) {
    to.midpoint = from.midpoint;
    to.rampPoint = from.rampPoint;
    to.color = from.color;
    to.opacity = from.opacity;
}

}  // namespace

Gradient::Stop::Stop() = default;
// A throwaway implementation stop is built only to reuse its clamping: midpoint 1.4 and opacity
// -0.2 come back as 1 and 0. The colour is assigned on its own because the throwaway stop gets an
// empty one.
Gradient::Stop::Stop(double midpoint, double rampPoint, const ArtColor& color, double opacity) {
    const ImplStop clamped(midpoint, rampPoint, zel::aip::ArtColor(), opacity);
    this->midpoint = clamped.midpoint;
    this->rampPoint = clamped.rampPoint;
    this->color = color;
    this->opacity = clamped.opacity;
}
Gradient::Stop::~Stop() = default;

Gradient::Gradient() : data_(GradientRecords::fresh()) {}

// The registry key is the host gradient handle, null for a null pointer; the record may take over
// *impl, so the caller owns nothing afterwards.
Gradient::Gradient(zel::aip::Gradient** impl)
    : data_(GradientRecords::adopt(impl, impl != nullptr && *impl != nullptr ? (*impl)->gradientHandle() : nullptr)) {}

// A copy of a handle with no record gets a fresh record of its own rather than sharing null.
Gradient::Gradient(const Gradient& other)
    : data_(other.data_ != nullptr ? GradientRecords::share(other.data_) : GradientRecords::fresh()) {}

// Skipped once the core globals are gone, since releasing works through their registry.
Gradient::~Gradient() {
    if (zel::aip::coreGlobals() == nullptr) return;  // the record stays as it is
    GradientRecords::release(data_);
}

Gradient& Gradient::operator=(const Gradient& other) {
    GradientRecords::assign(data_, other.data_);
    return *this;
}

zel::aip::Gradient* Gradient::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

// Each query below answers with an empty value (false, null, 0, empty name) when the handle has no
// implementation gradient.
bool Gradient::dispose() { return impl() && impl()->dispose(); }
GradientHandle Gradient::gradientHandle() const { return impl() ? impl()->gradientHandle() : nullptr; }
bool Gradient::isEmpty() const { return impl() == nullptr; }
bool Gradient::isValid() const { return impl() && impl()->isValid(); }
std::int32_t Gradient::type() const { return impl() ? impl()->type() : 0; }

// Any other code, for example 15, is ignored without a report.
void Gradient::setType(std::int32_t type) {
    if (impl() && (type == kLinear || type == kRadial)) impl()->setType(type);
}

// The first lambda tells the helper which records count as empty; two non-empty records are equal
// when they wrap the same host gradient handle.
bool Gradient::operator==(const Gradient& other) const {
    return GradientRecords::equal(
        data_, other.data_, [](const __IntGradientData& record) { return record.impl == nullptr; },
        [](const __IntGradientData& mine, const __IntGradientData& theirs) {
            return mine.impl->gradientHandle() == theirs.impl->gradientHandle();
        });
}

bool Gradient::operator!=(const Gradient& other) const { return !(*this == other); }

std::string Gradient::name() const { return impl() ? impl()->name() : std::string(); }
void Gradient::setName(const std::string& name) { if (impl()) impl()->setName(name); }
std::uint16_t Gradient::stopCount() const { return impl() ? impl()->stopCount() : 0; }

// Null without an implementation or when the host gives no stop at index; otherwise a new stop
// owned by the caller.
std::unique_ptr<Gradient::Stop> Gradient::stopAt(std::int16_t index) const {
    ImplStop stop;
    if (!impl() || !impl()->stopAt(index, stop)) return nullptr;
    return std::make_unique<Stop>(publicStop(stop));
}

bool Gradient::setStop(std::int16_t index, const Stop& stop) { return impl() && impl()->setStop(index, implStop(stop)); }

// The host makes the inserted stop; stop is overwritten with it only on success and stays as given
// on failure.
bool Gradient::insertStop(std::int16_t index, Stop& stop) {
    ImplStop made;
    if (!impl() || !impl()->insertStop(index, made)) return false;
    assign(stop, publicStop(made));
    return true;
}

bool Gradient::deleteStop(std::int16_t index, Stop& stop) {
    ImplStop removed;
    if (!impl() || !impl()->deleteStop(index, removed)) return false;
    assign(stop, publicStop(removed));
    return true;
}

// color is replaced only when the host finds a colour at position; on false it keeps its old
// value.
bool Gradient::colorAt(double position, ArtColor& color) const {
    zel::aip::ArtColor found;
    if (!impl() || !impl()->colorAt(position, found)) return false;
    color = wrapArtColor(found);
    return true;
}

}  // namespace zel::core
