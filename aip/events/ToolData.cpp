/*
 * Keeps a plug-in-owned copy of a host tool message. initToolData builds a blank record with its
 * own timestamped event, and recordToolMessage replaces the record with a host message's fields.
 * releaseToolData frees the single heap event the record owns, so it must run before the record is
 * reset or dropped.
 */
#include "aip/events/ToolData.h"

#include <windows.h>

#include <cstdint>

namespace zel::aip {

namespace {

// The host's mark of a valid message record.
constexpr std::int32_t kValidMessageMark = 0x5350436B;
// 100-nanosecond ticks between 1601 and 1970.
constexpr std::uint64_t kFileTimeAtUnixEpoch = 116444736000000000ULL;

ASUInt32 secondsSince1970() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const std::uint64_t ticks = (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // FILETIME counts 100-ns units from 1601, so subtracting the 1970 offset and dividing by
    // 10,000,000 gives Unix seconds.
    return static_cast<ASUInt32>((ticks - kFileTimeAtUnixEpoch) / 10000000ULL);
}

bool selectorCarriesEvent(const std::string& selector) {
    return selector != kSelectorAIToolDecreaseDiameter && selector != kSelectorAIToolIncreaseDiameter;
}

}  // namespace

void initToolData(AIToolMessage& toolData, SPPluginRef self, SPBasicSuite* basic) {
    toolData = AIToolMessage{};
    toolData.d.SPCheck = kValidMessageMark;
    toolData.d.self = self;
    toolData.d.basic = basic;
    toolData.pressure = kAINoToolPressure;
    toolData.stylusWheel = kAINoToolPressure;
    toolData.event = new AIEvent{};
    toolData.event->when = secondsSince1970();
}

void recordToolMessage(AIToolMessage& toolData, const std::string& selector, const AIToolMessage& message) {
    // Frees the previous event first; when no event is carried over, the record ends with none.
    releaseToolData(toolData);
    toolData.d = message.d;
    toolData.tool = message.tool;
    toolData.cursor = message.cursor;
    toolData.pressure = message.pressure;
    toolData.stylusWheel = message.stylusWheel;
    toolData.tilt = message.tilt;
    toolData.bearing = message.bearing;
    toolData.rotation = message.rotation;
    // A deep copy, so the event stays valid after the host's message is gone.
    if (message.event != nullptr && selectorCarriesEvent(selector)) toolData.event = new AIEvent(*message.event);
}

void releaseToolData(AIToolMessage& toolData) {
    delete toolData.event;
    toolData.event = nullptr;
}

}  // namespace zel::aip
