// Resources of the plug-in file, read through the host's resource filters, and the named
// debug streams the lifecycle phases write to.
#include <sdk/ai_data_filter.h>

#include <algorithm>
#include <string>

#include "aip/BasePlugin.h"
#include "aip/SuitePointers.h"

namespace zel::aip {

namespace {

constexpr std::int32_t kSvgType = 0x53564720;       // "SVG "
// Tried only when an SVG resource cannot be opened under kSvgType; other types have no fallback.
constexpr std::int32_t kSvgFallbackType = 0x5356475F;  // "SVG_"
// The host does not tell a resource's size: it is found by moving the read position in
// steps of this many bytes until the host refuses.
constexpr ASInt32 kProbeStep = 4096;
// The bound on probing, 10 MiB. No probe starts at or past it, so the capacity returned is at most
// one step above the last accepted position.
constexpr ASInt32 kLargestProbe = 10485760;

// For example, id 0 and name "icon" give "0/icon\n".
std::string describe(std::int16_t id, const std::string& name) { return std::to_string(id) + "/" + name + "\n"; }

AIDataFilterRef openFilter(SPPluginRef plugin, std::int32_t type, std::int16_t id, const std::string& name) {
    AIDataFilterRef filter = nullptr;
    // Any host error gives null; otherwise the caller must release the filter chain.
    if (sAIDataFilter->NewResourceDataFilter(plugin, type, id, name.c_str(), &filter) != kNoErr) return nullptr;
    return filter;
}

// Each probe seeks to the largest accepted position plus one step, and the result is one step
// beyond that. For example, with a 6000-byte resource where the seek to 4096 is accepted and the
// seek to 8192 is refused, the largest position is 4096 and the capacity is 8192, which covers the
// whole resource.
ASInt32 probeCapacity(AIDataFilterRef filter) {
    ASInt32 largest = 0;
    for (ASInt32 probe = kProbeStep; probe < kLargestProbe; probe = largest + kProbeStep) {
        ASInt32 count = probe;
        if (sAIDataFilter->SeekDataFilter(filter, &count) != kNoErr) break;
        largest = std::max(largest, count);
    }
    return largest + kProbeStep;
}

// Unlinks each filter in turn, following the next one the host hands back, and stops at the end of
// the chain or at the first error.
void releaseChain(AIDataFilterRef filter) {
    AIErr error = kNoErr;
    while (filter != nullptr && error == kNoErr) {
        AIDataFilterRef next = nullptr;
        error = sAIDataFilter->UnlinkDataFilter(filter, &next);
        filter = next;
    }
}

}  // namespace

bool BasePlugin::resourceByName(std::int32_t type, const std::string& name, std::unique_ptr<char[]>& data,
                                std::int32_t& length) {
    // A zero type or an empty name is refused without asking the host; the outputs are left as
    // they were.
    if (type == 0 || name.empty()) return false;
    return loadResource(type, 0, name, data, length);
}

bool BasePlugin::resourceById(std::int32_t type, std::int16_t id, std::unique_ptr<char[]>& data,
                              std::int32_t& length) {
    // A zero id is refused, since loadResource would then have neither a name nor an id to pick
    // the resource.
    if (type == 0 || id == 0) return false;
    return loadResource(type, id, std::string(), data, length);
}

bool BasePlugin::loadResource(std::int32_t type, std::int16_t id, const std::string& name,
                              std::unique_ptr<char[]>& data, std::int32_t& length) {
    // Either a name or a nonzero id must pick the resource. This early return leaves the outputs
    // untouched.
    if (type == 0 || (name.empty() && id == 0)) return false;
    // From here on, every failure leaves data null and length 0.
    data.reset();
    length = 0;
    // Without the data-filter suite the filter stays null, and the failure is logged below.
    AIDataFilterRef filter = sAIDataFilter != nullptr ? openFilter(pluginRef_, type, id, name) : nullptr;
    if (filter == nullptr && type == kSvgType && sAIDataFilter != nullptr) {
        filter = openFilter(pluginRef_, kSvgFallbackType, id, name);
    }
    if (filter == nullptr) {
        // The log names the type as "SVG " for kSvgType and "PNGI " for every other type.
        log(std::string("Could not load resource data for ") + (type == kSvgType ? "SVG " : "PNGI ") +
            describe(id, name));
        return false;
    }
    // Probed before the rewind below, since probing moves the read position.
    const ASInt32 capacity = probeCapacity(filter);
    ASInt32 start = 0;
    // A refused rewind to the start releases the chain and fails before any buffer is allocated.
    if (sAIDataFilter->SeekDataFilter(filter, &start) != kNoErr) {
        log("Could not read resource data for " + describe(id, name));
        releaseChain(filter);
        return false;
    }
    // One byte past the capacity holds the terminating 0.
    data.reset(new char[static_cast<std::size_t>(capacity) + 1]);
    ASInt32 count = capacity;
    const AIErr readResult = sAIDataFilter->ReadDataFilter(filter, data.get(), &count);
    // Clamped to 0..capacity so the terminator index stays inside the buffer; a failed read counts
    // as 0 bytes.
    const ASInt32 read = readResult == kNoErr ? std::clamp(count, 0, capacity) : 0;
    data[read] = 0;
    // The chain is released on both the success and the error path.
    releaseChain(filter);
    if (readResult != kNoErr) {
        log("Error reading resource data for " + describe(id, name));
        data.reset();
        return false;
    }
    length = read;
    return true;
}

std::ostream* BasePlugin::debugStream(const std::string& name) const {
    if (debugStreams_ == nullptr) return nullptr;
    auto found = debugStreams_->find(name);
    return found == debugStreams_->end() ? nullptr : found->second;
}

void BasePlugin::registerDebugStream(const std::string& name, std::ostream* stream) {
    // The map is made on the first registration; until then every lookup in debugStream gives
    // null.
    if (debugStreams_ == nullptr) debugStreams_ = new std::map<std::string, std::ostream*>;
    debugStreams_->emplace(name, stream);
}

}  // namespace zel::aip
