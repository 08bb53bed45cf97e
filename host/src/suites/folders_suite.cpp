// "AI Folders Suite" 5: the host's folders, by kind, as configured in Settings::folders.
// A folder's path ends in a separator, so that a name appended to it names an entry inside.
#include <sdk/ai_folders.h>

#include <filesystem>
#include <system_error>

#include <aihost/application.h>
#include <aihost/file_paths.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

std::string withSeparator(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

AIErr FindFolder(HostCall& call, AIFolderType kind, AIBoolean create, AIFilePathRef folder) {
    Application& app = call.app();
    FilePaths& paths = FilePaths::of(app);
    const auto configured = app.settings().folders.find(kind);
    if (!paths.find(folder) || configured == app.settings().folders.end()) return kBadParameterErr;
    const std::string path = withSeparator(configured->second);
    if (create) {
        std::error_code failed;
        std::filesystem::create_directories(path, failed);
        if (failed) return kCantCreateFolderErr;
    }
    paths.setText(folder, path);
    call.outStr(path);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& foldersSuite() {
    static AIFoldersSuite table{};
    static const SuiteDef def = SuiteBuilder(table, kAIFoldersSuite, kAIFoldersSuiteVersion)
                                    .fn<&AIFoldersSuite::FindFolder, &FindFolder>("FindFolder")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
