/*
 * Makes, writes back and frees private heap copies of host message records, sized from byte-count
 * tables keyed by caller, or by selector for live effects. A copy takes every byte of the record,
 * but its pointer fields are handled apart: the annotation drawer and notifier data are nulled,
 * the update rects and the tool event get buffers of their own, and the toolbox strings are
 * nulled. Write-back copies every byte except the fields the host keeps, then copies the owned
 * tool event into the host's event. A copy must be released with the caller it was made with,
 * because the owned buffers are found by caller.
 */
#include "aip/events/MessageRecords.h"

#include <sdk/ai_annotator.h>
#include <sdk/ai_notifier.h>
#include <sdk/ai_tool.h>
#include <sdk/ai_toolbox.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace zel::aip {

namespace {

// Fields of the host records that are not plain copies.
constexpr std::size_t kHeaderSize = sizeof(SPMessageData);
// Offsets taken from the SDK record layouts, so the special fields follow the structs; only the
// whole-record sizes below are plain byte counts.
constexpr std::size_t kAnnotationDrawerWord = offsetof(AIAnnotatorMessage, drawer);
constexpr std::size_t kAnnotationRects = offsetof(AIAnnotatorMessage, updateRects);
constexpr std::size_t kAnnotationRectCount = offsetof(AIAnnotatorMessage, updateRectCount);
constexpr std::size_t kAnnotationRectSize = sizeof(AIRealRect);
constexpr std::size_t kNotifierData = offsetof(AINotifierMessage, notifyData);
constexpr std::size_t kToolEvent = offsetof(AIToolMessage, event);
constexpr std::size_t kToolEventSize = sizeof(AIEvent);
constexpr std::size_t kToolboxStrings[] = {offsetof(AIToolboxMessage, title), offsetof(AIToolboxMessage, tooltip)};

// A caller not listed gives size 0, which makes copy, write-back and release of its records do
// nothing.
const std::map<std::string, std::size_t>& sizesByCaller() {
    static const std::map<std::string, std::size_t> sizes = {
        {"AI Annotation", 112}, {"AI Clipboard", 56},  {"Plugin Command Manager", 64}, {"AI Filter", 48},
        {"AI Layer List", 48},  {"AI Menu", 40},       {"AI Notifier", 56},            {"AI Object Set", 96},
        {"AI Plugin Group", 232}, {"AI Timer", 40},    {"AI Tool", 104},               {"AI Toolbox", 112},
        {"AI Transform Again", kHeaderSize},           {"Workspace Manager", 56},
    };
    return sizes;
}

// Live effect records differ in size by selector, so they are looked up here by selector alone.
const std::map<std::string, std::size_t>& liveEffectSizes() {
    static const std::map<std::string, std::size_t> sizes = {
        {"AI Live Effect Go Live", 72},           {"AI Live Effect Edit Parameters", 64},
        {"AI Live Effect Interpolate Parameters", 72}, {"AI Live Effect Input Type", 64},
        {"AI Live Effect Convert Color Space", 56}, {"AI Live Effect Adjust Colors", 80},
        {"AI Live Effect Scale Parameters", 64},  {"AI Live Effect Handle Merge", 64},
        {"AI Live Effect Get SVG Filter", 56},    {"AI Live Effect Is Compatible", 64},
    };
    return sizes;
}

// Reads or writes a T at a byte offset in a record, with no bounds or alignment check.
template <class T>
T& field(void* record, std::size_t offset) {
    return *reinterpret_cast<T*>(static_cast<unsigned char*>(record) + offset);
}

template <class T>
const T& field(const void* record, std::size_t offset) {
    return *reinterpret_cast<const T*>(static_cast<const unsigned char*>(record) + offset);
}

// For the two diameter selectors the event pointer is not followed: the copy's event is null and
// write-back leaves the host's event as it is.
bool toolEventCopied(const std::string& selector) {
    return selector != "AI Decrease Diameter" && selector != "AI Increase Diameter";
}

}  // namespace

std::size_t messageRecordSize(const std::string& caller, const std::string& selector) {
    // Example: ("AI Live Effect", "AI Live Effect Go Live") gives 72, while an unlisted live
    // effect selector gives 0 without falling back to the caller table.
    if (caller == "AI Live Effect") {
        auto it = liveEffectSizes().find(selector);
        return it == liveEffectSizes().end() ? 0 : it->second;
    }
    auto it = sizesByCaller().find(caller);
    return it == sizesByCaller().end() ? 0 : it->second;
}

void* copyMessageRecord(const std::string& caller, const std::string& selector, const void* record) {
    const std::size_t size = messageRecordSize(caller, selector);
    if (record == nullptr || size == 0) return nullptr;
    auto* copy = new unsigned char[size];
    std::memcpy(copy, record, size);
    if (caller == "AI Annotation") {
        field<void*>(copy, kAnnotationDrawerWord) = nullptr;
        // The count and the rects pointer come from the host record; a count of 0 or less, or no
        // rects, leaves the copy's pointer null.
        const auto count = field<std::int32_t>(record, kAnnotationRectCount);
        void* rects = nullptr;
        if (count > 0 && field<void*>(record, kAnnotationRects) != nullptr) {
            // The rect count is positive here, so the size_t product is the byte count of the
            // host's rects.
            rects = new unsigned char[count * kAnnotationRectSize];
            std::memcpy(rects, field<void*>(record, kAnnotationRects), count * kAnnotationRectSize);
        }
        field<void*>(copy, kAnnotationRects) = rects;
    } else if (caller == "AI Notifier") {
        field<void*>(copy, kNotifierData) = nullptr;
    } else if (caller == "AI Tool") {
        const void* event = field<void*>(record, kToolEvent);
        void* own = nullptr;
        if (event != nullptr && toolEventCopied(selector)) {
            own = new unsigned char[kToolEventSize];
            std::memcpy(own, event, kToolEventSize);
        }
        field<void*>(copy, kToolEvent) = own;
    } else if (caller == "AI Toolbox") {
        // The host's strings stay the host's: the copy does not hold them.
        for (std::size_t offset : kToolboxStrings) field<void*>(copy, offset) = nullptr;
    }
    return copy;
}

namespace {

struct Span {
    std::size_t offset;
    std::size_t length;
};

// The fields a write-back leaves as the host has them: pointers the copy does not hold.
std::vector<Span> fieldsKeptByHost(const std::string& caller) {
    // Spans must be in ascending offset order, since write-back copies the gap before each one;
    // the lengths are pointer and 32-bit count widths.
    if (caller == "AI Annotation") return {{kAnnotationRects, 8}, {kAnnotationRectCount, 4}};
    if (caller == "AI Notifier") return {{kNotifierData, 8}};
    if (caller == "AI Tool") return {{kToolEvent, 8}};
    if (caller == "AI Toolbox") return {{kToolboxStrings[0], 8}, {kToolboxStrings[1], 8}};
    return {};
}

}  // namespace

void writeBackMessageRecord(const std::string& caller, const std::string& selector, const void* copy, void* record) {
    const std::size_t size = messageRecordSize(caller, selector);
    if (copy == nullptr || record == nullptr || size == 0) return;
    auto* target = static_cast<unsigned char*>(record);
    const auto* source = static_cast<const unsigned char*>(copy);
    std::size_t position = 0;
    for (const Span& kept : fieldsKeptByHost(caller)) {
        // Example for annotations: bytes [0, rects) are copied, the rects pointer is skipped,
        // bytes up to the count are copied, the count is skipped, and the tail up to the record
        // size follows.
        std::memcpy(target + position, source + position, kept.offset - position);
        position = kept.offset + kept.length;
    }
    std::memcpy(target + position, source + position, size - position);
    if (caller == "AI Tool" && toolEventCopied(selector)) {
        // The host's event pointer stays; only the bytes it points at take the receiver's edits.
        void* hostEvent = field<void*>(record, kToolEvent);
        const void* ownEvent = field<void*>(copy, kToolEvent);
        if (hostEvent != nullptr && ownEvent != nullptr) std::memcpy(hostEvent, ownEvent, kToolEventSize);
    }
}

void releaseMessageRecord(const std::string& caller, const std::string& selector, void* copy) {
    if (copy == nullptr) return;
    // delete[] on the null pointer a copy holds when nothing was copied does nothing.
    if (caller == "AI Annotation") delete[] static_cast<unsigned char*>(field<void*>(copy, kAnnotationRects));
    if (caller == "AI Tool") delete[] static_cast<unsigned char*>(field<void*>(copy, kToolEvent));
    delete[] static_cast<unsigned char*>(copy);
}

}  // namespace zel::aip
