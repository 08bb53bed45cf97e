// "SP Plug-ins Suite" 6: the plug-in's name and its module file.
#include <cstring>

#include <sdk/sp_plugins.h>

#include <aihost/application.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

// Copies the module path with its NUL into the caller's fixed buffer. A path of n bytes needs n +
// 1 bytes, so with a 256-byte buffer a 255-byte path is refused and a 254-byte path copies 255
// bytes.
SPErr GetPluginFileSpec(HostCall& call, SPPluginRef plugin, SPPlatformFileSpec* spec) {
    const PluginInfo* info = call.app().plugin(plugin);
    if (!info || !spec) return kSPBadParameterError;
    if (info->path.size() >= sizeof spec->path) return kSPBadParameterError;
    std::memcpy(spec->path, info->path.c_str(), info->path.size() + 1);
    call.outStr(info->path);
    return kNoErr;
}

// Answers the most recently set name, the last entry of the list that SetPluginName appends to.
SPErr GetPluginName(HostCall& call, SPPluginRef plugin, const char** name) {
    const PluginInfo* info = call.app().plugin(plugin);
    if (!info || !name) return kSPBadParameterError;
    *name = info->names.back().c_str();
    call.outStr(info->names.back());
    return kNoErr;
}

// Appends the name rather than replacing the list entry, and also updates the single name field,
// so both stay equal to the latest name.
SPErr SetPluginName(HostCall& call, SPPluginRef plugin, const char* name) {
    PluginInfo* info = call.app().plugin(plugin);
    if (!info || !name) return kSPBadParameterError;
    info->names.emplace_back(name);
    info->name = name;
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& pluginsSuite() {
    static SPPluginsSuite table{};
    static const SuiteDef def =
        SuiteBuilder(table, kSPPluginsSuite, kSPPluginsSuiteVersion)
            .fn<&SPPluginsSuite::GetPluginFileSpec, &GetPluginFileSpec>("GetPluginFileSpec")
            .fn<&SPPluginsSuite::GetPluginName, &GetPluginName>("GetPluginName")
            .fn<&SPPluginsSuite::SetPluginName, &SetPluginName>("SetPluginName")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
