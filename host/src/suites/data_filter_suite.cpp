// "AI Data Filter Suite" 11: resource filters, each reading one resource of the plug-in's
// module, with a byte position that cannot be moved past the end of the data.
#include <sdk/ai_data_filter.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/utf.h>

#include "../platform_bridge.h"

namespace aihost {
namespace {


// Holds the whole resource, copied in when the filter is made. The position is the next byte to
// read and is kept no greater than data.size().
struct ResourceFilter {
    std::string data;
    std::size_t position = 0;
};

struct DataFilters : Application::Component {
    // Filter handles are issued and looked up here and labelled "data filter".
    HandleTable<ResourceFilter> filters{"data filter"};
};

// A resource type code as its four characters, the first from the most significant byte.
std::string typeText(ASInt32 type) {
    // For example, a code whose bytes from the most significant are 'a', 'b', 'c', 'd' gives
    // "abcd".
    const auto code = static_cast<std::uint32_t>(type);
    return {static_cast<char>(code >> 24), static_cast<char>(code >> 16), static_cast<char>(code >> 8),
            static_cast<char>(code)};
}

bool readModuleResource(const PluginInfo& plugin, const std::string& type, ASInt32 id, const char* name,
                        std::string* data) {
    // A non-empty name takes precedence, and the id is then ignored.
    if (name != nullptr && *name != '\0') return platform::readResource(plugin.module, type.c_str(), name, data);
    // A numeric id must be between 1 and 0xFFFF; anything else reads nothing and surfaces as
    // kResourceNotFoundErr.
    if (id <= 0 || id > 0xFFFF) return false;
    return platform::readResource(plugin.module, type.c_str(), static_cast<unsigned>(id), data);
}

AIErr NewResourceDataFilter(HostCall& call, SPPluginRef plugin, ASInt32 type, ASInt32 id, const char* name,
                            AIDataFilterRef* filter) {
    const PluginInfo* info = call.app().plugin(plugin);
    if (!info || !filter) return kBadParameterErr;
    ResourceFilter made;
    if (!readModuleResource(*info, typeText(type), id, name, &made.data)) return kResourceNotFoundErr;
    // The size is taken before the data is moved into the table.
    const std::size_t size = made.data.size();
    *filter = call.app().component<DataFilters>().filters.add<AIDataFilterRef>(std::move(made));
    call.app().ledger().add(ledger_kind::kDataFilter, handles::label(*filter), std::to_string(size) + " bytes");
    call.outHandle(*filter);
    return kNoErr;
}

AIErr UnlinkDataFilter(HostCall& call, AIDataFilterRef filter, AIDataFilterRef* next) {
    // The out-pointer is checked before removal, so a call without one leaves the filter alive.
    if (!next || !call.app().component<DataFilters>().filters.remove(filter)) return kBadParameterErr;
    call.app().ledger().remove(ledger_kind::kDataFilter, handles::label(filter));
    *next = nullptr;  // a resource filter is the only one of its chain
    call.outHandle(*next);
    return kNoErr;
}

AIErr ReadDataFilter(HostCall& call, AIDataFilterRef filter, char* buffer, ASInt32* count) {
    ResourceFilter* found = call.app().component<DataFilters>().filters.find(filter);
    // A count of 0 with a null buffer is allowed and reads nothing.
    if (!found || !count || *count < 0 || (*count > 0 && !buffer)) return kBadParameterErr;
    // Cannot underflow, because the position never passes the end.
    const std::size_t left = found->data.size() - found->position;
    // For example, 10 bytes at position 8 with a request of 5 reads 2, leaves the position at 10
    // and returns a count of 2. The next read returns 0.
    const std::size_t read = std::min(left, static_cast<std::size_t>(*count));
    if (read > 0) std::memcpy(buffer, found->data.data() + found->position, read);
    found->position += read;
    *count = static_cast<ASInt32>(read);
    call.outNum(*count);
    return kNoErr;
}

AIErr SeekDataFilter(HostCall& call, AIDataFilterRef filter, ASInt32* count) {
    ResourceFilter* found = call.app().component<DataFilters>().filters.find(filter);
    if (!found || !count || *count < 0) return kBadParameterErr;
    // The seek is absolute. Seeking to exactly the size, the end, is allowed; anything beyond is
    // rejected and the position is kept.
    if (static_cast<std::size_t>(*count) > found->data.size()) return kBadParameterErr;
    found->position = static_cast<std::size_t>(*count);
    call.outNum(*count);
    return kNoErr;
}

// The trace shows the resource type as its four characters.
void recordNewResourceDataFilter(HostCall& call, SPPluginRef plugin, ASInt32 type, ASInt32 id, const char* name,
                                 AIDataFilterRef*) {
    // The type is traced quoted as its four characters, followed by the id and the name, which may
    // be null.
    call.handle(plugin).arg(utf::quote(typeText(type))).num(id).str(name);
}

// The trace shows the count asked for (-1 without one).
void recordReadDataFilter(HostCall& call, AIDataFilterRef filter, char*, ASInt32* count) {
    call.handle(filter).num(count ? *count : -1);
}

// The trace shows the position asked for (-1 without one).
void recordSeekDataFilter(HostCall& call, AIDataFilterRef filter, ASInt32* count) {
    call.handle(filter).num(count ? *count : -1);
}

}  // namespace

namespace suites {
const SuiteDef& dataFilterSuite() {
    using T = AIDataFilterSuite;
    static T table{};
    // Built once, on the first call, and shared from then on.
    static const SuiteDef def =
        SuiteBuilder(table, kAIDataFilterSuite, kAIDataFilterSuiteVersion)
            .fn<&T::UnlinkDataFilter, &UnlinkDataFilter>("UnlinkDataFilter")
            .releases(ledger_kind::kDataFilter)
            .fn<&T::ReadDataFilter, &ReadDataFilter, &recordReadDataFilter>("ReadDataFilter")
            .fn<&T::SeekDataFilter, &SeekDataFilter, &recordSeekDataFilter>("SeekDataFilter")
            .fn<&T::NewResourceDataFilter, &NewResourceDataFilter, &recordNewResourceDataFilter>(
                "NewResourceDataFilter")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
