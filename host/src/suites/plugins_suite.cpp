// "SP Plug-ins Suite" 6: the plug-in's name and its module file.
#include <cstring>

#include <sdk/sp_plugins.h>

#include <aihost/application.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kSPPluginsSuite;

SPErr GetPluginFileSpec(SPPluginRef plugin, SPPlatformFileSpec* spec) {
    HostCall call(kSuite, "GetPluginFileSpec");
    call.handle(plugin);
    if (auto blocked = call.blocked()) return *blocked;
    const PluginInfo* info = call.app()->plugin(plugin);
    if (!info || !spec) return call.done(kSPBadParameterError);
    if (info->path.size() >= sizeof spec->path) return call.done(kSPBadParameterError);
    std::memcpy(spec->path, info->path.c_str(), info->path.size() + 1);
    call.outStr(info->path);
    return call.done(kNoErr);
}

SPErr GetPluginName(SPPluginRef plugin, const char** name) {
    HostCall call(kSuite, "GetPluginName");
    call.handle(plugin);
    if (auto blocked = call.blocked()) return *blocked;
    const PluginInfo* info = call.app()->plugin(plugin);
    if (!info || !name) return call.done(kSPBadParameterError);
    *name = info->names.back().c_str();
    call.outStr(info->names.back());
    return call.done(kNoErr);
}

SPErr SetPluginName(SPPluginRef plugin, const char* name) {
    HostCall call(kSuite, "SetPluginName");
    call.handle(plugin).str(name);
    if (auto blocked = call.blocked()) return *blocked;
    PluginInfo* info = call.app()->plugin(plugin);
    if (!info || !name) return call.done(kSPBadParameterError);
    info->names.emplace_back(name);
    info->name = name;
    return call.done(kNoErr);
}

}  // namespace

namespace suites {
const SuiteDef& pluginsSuite() {
    static SPPluginsSuite table{};
    static const SuiteDef def =
        SuiteBuilder(table, kSPPluginsSuite, kSPPluginsSuiteVersion)
            .fn(&SPPluginsSuite::GetPluginFileSpec, "GetPluginFileSpec", &GetPluginFileSpec)
            .fn(&SPPluginsSuite::GetPluginName, "GetPluginName", &GetPluginName)
            .fn(&SPPluginsSuite::SetPluginName, "SetPluginName", &SetPluginName)
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
