/*
 * Wraps one host gradient handle. Each call first checks the valid flag and that the gradient
 * suite is held, then forwards to the suite and answers an empty value on a host error. Stops
 * cross between the host's percentages of 0 to 100 and fractions of 0 to 1, with colours converted
 * through ArtColor both ways. Copies and clones share the handle, so disposing through one deletes
 * the host gradient for all of them.
 */
#include "aip/color/Gradient.h"

#include <sdk/ai_gradient.h>

#include <algorithm>

#include "aip/SuiteList.h"
#include "aip/text/HostText.h"

namespace zel::aip {

namespace {

double unit(double value) { return std::clamp(value, 0.0, 1.0); }

void ensureGradientSuites() {
    ensureSuites({
        {kAIGradientSuite, kAIGradientSuiteVersion, &sAIGradient},
        {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString},
    });
}

// Host midpoint and ramp point are percentages, so 50 becomes 0.5. Opacity passes as it is, and
// the Stop constructor clamps all three.
Gradient::Stop fromHost(const AIGradientStop& host) {
    return Gradient::Stop(host.midPoint / 100.0, host.rampPoint / 100.0, ArtColor(host.color), host.opacity);
}

}  // namespace

Gradient::Stop::Stop() = default;
Gradient::Stop::Stop(double midpoint, double rampPoint, const ArtColor& color, double opacity)
    : midpoint(unit(midpoint)), rampPoint(unit(rampPoint)), color(color), opacity(unit(opacity)) {}
Gradient::Stop::Stop(const Stop& other) = default;
Gradient::Stop::~Stop() = default;

Gradient::Stop& Gradient::Stop::operator=(const Stop& other) {
    if (this == &other) return *this;
    midpoint = other.midpoint;
    rampPoint = other.rampPoint;
    color = other.color;
    opacity = other.opacity;
    return *this;
}

// The handle is taken as given; valid_ starts true without asking the host.
Gradient::Gradient(AIGradientHandle handle) : handle_(handle) { ensureGradientSuites(); }

Gradient::Gradient(const Gradient& other) : valid_(other.valid_), handle_(other.handle_) { ensureGradientSuites(); }

Gradient::~Gradient() = default;

AIGradientHandle Gradient::gradientHandle() const { return handle_; }

// The clone shares the handle and does not duplicate the host gradient.
std::unique_ptr<Gradient> Gradient::clone() const { return std::make_unique<Gradient>(*this); }

// False, with the flag unchanged, when the gradient is already disposed, the suite is missing or
// the host fails to delete. Only a successful delete clears the flag.
bool Gradient::dispose() {
    if (!valid_ || sAIGradient == nullptr || sAIGradient->DeleteGradient(handle_) != kNoErr) return false;
    valid_ = false;
    return true;
}

// Asks the host and stores the answer. Once the flag is false it stays false, since later calls
// return before asking.
bool Gradient::isValid() {
    if (!valid_ || sAIGradient == nullptr) return false;
    valid_ = sAIGradient->ValidateGradient(handle_) != 0;
    return valid_;
}

// Any other host type, and any failure, map to 0.
std::int32_t Gradient::type() const {
    std::int16_t host = -1;
    if (!valid_ || sAIGradient == nullptr || sAIGradient->GetGradientType(handle_, &host) != kNoErr) return 0;
    switch (host) {
        case kLinearGradient: return kLinear;
        case kRadialGradient: return kRadial;
        default: return 0;
    }
}

void Gradient::setType(std::int32_t type) {
    // Codes other than kLinear and kRadial are ignored.
    if (!valid_ || sAIGradient == nullptr || (type != kLinear && type != kRadial)) return;
    sAIGradient->SetGradientType(handle_, type == kLinear ? kLinearGradient : kRadialGradient);
}

std::string Gradient::name() const {
    if (!valid_ || sAIGradient == nullptr) return {};
    // UnicodeString work can throw ai::Error; catching it makes the name answer "" instead.
    try {
        ai::UnicodeString name;
        if (sAIGradient->GetGradientName(handle_, name.ref()) != kNoErr) return {};
        return unicodeStringToUtf8(name);
    } catch (const ai::Error&) {
        return {};
    }
}

void Gradient::setName(const std::string& name) {
    if (!valid_ || sAIGradient == nullptr) return;
    try {
        sAIGradient->SetGradientName(handle_, utf8ToUnicodeString(name).ref());
    } catch (const ai::Error&) {
        // The name stays as it was.
    }
}

std::uint16_t Gradient::stopCount() const {
    std::int16_t count = 0;
    if (!valid_ || sAIGradient == nullptr || sAIGradient->GetGradientStopCount(handle_, &count) != kNoErr) return 0;
    // A negative count from the host is taken as 0.
    return static_cast<std::uint16_t>(std::max<std::int16_t>(count, 0));
}

bool Gradient::stopAt(std::int16_t index, Stop& stop) const {
    // The index is checked against a fresh stopCount(), which is another host call.
    if (!valid_ || sAIGradient == nullptr || index < 0 || index >= stopCount()) return false;
    AIGradientStop host{};
    if (sAIGradient->GetNthGradientStop(handle_, index, &host) != kNoErr) return false;
    stop = fromHost(host);
    return true;
}

bool Gradient::setStop(std::int16_t index, const Stop& stop) {
    if (!valid_ || sAIGradient == nullptr || index < 0 || index >= stopCount()) return false;
    // Fractions become percentages clamped to 0 to 100, so midpoint 0.3 gives 30; opacity stays a
    // fraction clamped to 0 to 1. A Lab or HSB colour is handed over as its RGB record.
    const AIGradientStop host{std::clamp(stop.midpoint * 100.0, 0.0, 100.0), std::clamp(stop.rampPoint * 100.0, 0.0, 100.0),
                              stop.color.hostColor(), unit(stop.opacity)};
    return sAIGradient->SetNthGradientStop(handle_, index, &host) == kNoErr;
}

// The host creates the stop. The caller's stop serves only as output and receives the new host
// stop; its incoming values are not used.
bool Gradient::insertStop(std::int16_t index, Stop& stop) {
    if (!valid_ || sAIGradient == nullptr || index < 0 || index > stopCount()) return false;
    AIGradientStop host{};
    if (sAIGradient->InsertGradientStop(handle_, index, &host) != kNoErr) return false;
    stop = fromHost(host);
    return true;
}

// On success the removed stop is handed back through stop.
bool Gradient::deleteStop(std::int16_t index, Stop& stop) {
    if (!valid_ || sAIGradient == nullptr || index < 0 || index >= stopCount()) return false;
    AIGradientStop host{};
    if (sAIGradient->DeleteGradientStop(handle_, index, &host) != kNoErr) return false;
    stop = fromHost(host);
    return true;
}

bool Gradient::colorAt(double position, ArtColor& color) const {
    if (!valid_ || sAIGradient == nullptr) return false;
    AIColor host{};
    // The position is clamped to 0 to 1 and asked as a percentage: 0.25 is asked at 25, and 1.5 at
    // 100.
    if (sAIGradient->GetGradientColorAt(handle_, unit(position) * 100.0, &host) != kNoErr) return false;
    color = ArtColor(host);
    return true;
}

}  // namespace zel::aip
