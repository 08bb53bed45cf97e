// "AI File Path Suite" 8: the host's file paths (see aihost/file_paths.h).
#include <sdk/ai_file_path.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include <aihost/application.h>
#include <aihost/file_paths.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kAIFilePathSuite;

AIErr NewFilePath(AIFilePathRef* path) {
    HostCall call(kSuite, "NewFilePath");
    if (auto blocked = call.blocked()) return *blocked;
    if (!path) return call.done(kBadParameterErr);
    *path = FilePaths::of(*call.app()).create();
    call.outHandle(*path);
    return call.done(kNoErr);
}

AIErr DeleteFilePath(AIFilePathRef path) {
    HostCall call(kSuite, "DeleteFilePath");
    call.handle(path);
    if (auto blocked = call.blocked()) return *blocked;
    return call.done(FilePaths::of(*call.app()).destroy(path) ? kNoErr : kBadParameterErr);
}

AIBoolean IsEmpty(AIFilePathRef path) {
    HostCall call(kSuite, "IsEmpty");
    call.handle(path);
    if (auto blocked = call.blocked()) return *blocked != 0;
    const std::string* text = FilePaths::of(*call.app()).find(path);
    return call.done(!text || text->empty() ? 1 : 0);
}

AIErr GetFullPath(AIFilePathRef path, AIBoolean displayName, AIUnicodeStringRef fullPath) {
    HostCall call(kSuite, "GetFullPath");
    call.handle(path).num(displayName).handle(fullPath);
    if (auto blocked = call.blocked()) return *blocked;
    const std::string* text = FilePaths::of(*call.app()).find(path);
    UnicodeStrings& strings = UnicodeStrings::of(*call.app());
    if (!text || !strings.find(fullPath)) return call.done(kBadParameterErr);
    strings.setText(fullPath, utf::decodeUtf8(*text));
    call.outStr(*text);
    return call.done(kNoErr);
}

AIErr SetFromText(AIFilePathRef path, AIUnicodeStringRef text, AIBoolean expandName, AIBoolean alternate) {
    HostCall call(kSuite, "SetFromText");
    call.handle(path).handle(text).num(expandName).num(alternate);
    if (auto blocked = call.blocked()) return *blocked;
    const HostString* string = UnicodeStrings::of(*call.app()).find(text);
    if (!string || !FilePaths::of(*call.app()).find(path)) return call.done(kBadParameterErr);
    FilePaths::of(*call.app()).setText(path, utf::encodeUtf8(string->text));
    return call.done(kNoErr);
}

AIErr SetFromPlatformFileSpec(AIFilePathRef path, const SPPlatformFileSpec* spec) {
    HostCall call(kSuite, "SetFromPlatformFileSpec");
    call.handle(path);
    const std::string text = spec ? std::string(spec->path, strnlen(spec->path, sizeof spec->path)) : std::string();
    if (spec) call.str(text.c_str());
    if (auto blocked = call.blocked()) return *blocked;
    if (!spec || !FilePaths::of(*call.app()).setText(path, text)) return call.done(kBadParameterErr);
    return call.done(kNoErr);
}

AIErr GetFileName(AIFilePathRef path, AIBoolean displayName, AIUnicodeStringRef name) {
    HostCall call(kSuite, "GetFileName");
    call.handle(path).num(displayName).handle(name);
    if (auto blocked = call.blocked()) return *blocked;
    const std::string* text = FilePaths::of(*call.app()).find(path);
    UnicodeStrings& strings = UnicodeStrings::of(*call.app());
    if (!text || !strings.find(name)) return call.done(kBadParameterErr);
    const std::size_t slash = text->find_last_of('/');
    const std::string fileName = slash == std::string::npos ? *text : text->substr(slash + 1);
    strings.setText(name, utf::decodeUtf8(fileName));
    call.outStr(fileName);
    return call.done(kNoErr);
}

AIBoolean Exists(AIFilePathRef path) {
    HostCall call(kSuite, "Exists");
    call.handle(path);
    if (auto blocked = call.blocked()) return 0;
    const std::string* text = FilePaths::of(*call.app()).find(path);
    struct stat status {};
    return call.done(text && !text->empty() && stat(text->c_str(), &status) == 0 ? 1 : 0);
}

}  // namespace

namespace suites {
const SuiteDef& filePathSuite() {
    using T = AIFilePathSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIFilePathSuite, kAIFilePathSuiteVersion)
                                    .fn(&T::NewFilePath, "NewFilePath", &NewFilePath)
                                    .fn(&T::DeleteFilePath, "DeleteFilePath", &DeleteFilePath)
                                    .fn(&T::IsEmpty, "IsEmpty", &IsEmpty)
                                    .fn(&T::SetFromText, "SetFromText", &SetFromText)
                                    .fn(&T::SetFromPlatformFileSpec, "SetFromPlatformFileSpec",
                                        &SetFromPlatformFileSpec)
                                    .fn(&T::GetFileName, "GetFileName", &GetFileName)
                                    .fn(&T::GetFullPath, "GetFullPath", &GetFullPath)
                                    .fn(&T::Exists, "Exists", &Exists)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
