/*
 * Drives one host timer. The constructor loads the timer suite and registers a named timer under
 * the plug-in, with its period given in whole ticks, and keeps the handle the host returns. Every
 * later call goes through that handle. Each one does nothing, or returns a default, while the
 * handle or the suite pointer is null. notify runs the callback slot, and the destructor
 * deactivates the timer.
 */
#include "aip/events/Timer.h"

#include "aip/BasePlugin.h"
#include "aip/text/HostText.h"
#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "core/geo/math/Numeric.h"

namespace zel::aip {

namespace {

// Loads the suite on first use; null when the host refuses it.
AITimerSuite* timerSuite() {
    return Suite::ensure(kAITimerSuite, kAITimerSuiteVersion, &sAITimer) ? sAITimer : nullptr;
}

}  // namespace

std::uint32_t Timer::ticksFor(double seconds) {
    // At the host's 60 ticks a second, 0.125 s is 7.5 ticks and rounds to 8.
    return static_cast<std::uint32_t>(geo::roundHalfAwayFromZero(seconds * kAITicksPerSecond));
}

Timer::Timer(const std::string& name, double seconds, utils::Callback* callback) : callback_(callback) {
    AITimerSuite* suite = timerSuite();
    BasePlugin* base = BasePlugin::instance();
    // Any missing piece leaves handle_ null, so every other method becomes a no-op.
    if (suite == nullptr || base == nullptr || !ensureUnicodeStringSuite()) return;
    const std::string platformName = utf8ToUnicodeString(name).as_Platform();
    suite->AddTimer(base->pluginRef(), platformName.c_str(), static_cast<ASInt32>(ticksFor(seconds)), &handle_);
}

Timer::~Timer() {
    deactivate();
}


std::string Timer::name() const {
    const char* text = nullptr;
    if (sAITimer == nullptr || handle_ == nullptr || sAITimer->GetTimerName(handle_, &text) != kNoErr || !text) return {};
    return text;
}

bool Timer::isActive() const {
    AIBoolean active = false;
    if (sAITimer != nullptr && handle_ != nullptr) sAITimer->IsTimerActive(handle_, &active);
    return active != 0;
}

void Timer::setActive(bool active) { active ? activate() : deactivate(); }

void Timer::activate() {
    if (sAITimer != nullptr && handle_ != nullptr) sAITimer->SetTimerActive(handle_, true);
}

void Timer::deactivate() {
    if (sAITimer != nullptr && handle_ != nullptr) sAITimer->SetTimerActive(handle_, false);
}

double Timer::period() const {
    ASInt32 ticks = 0;
    if (sAITimer != nullptr && handle_ != nullptr) sAITimer->GetTimerPeriod(handle_, &ticks);
    // Ticks back to seconds; 0 when there is no handle.
    return static_cast<double>(ticks) / kAITicksPerSecond;
}

void Timer::setPeriod(double seconds) {
    if (sAITimer != nullptr && handle_ != nullptr) sAITimer->SetTimerPeriod(handle_, static_cast<ASInt32>(ticksFor(seconds)));
}


}  // namespace zel::aip
