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

// A null out pointer fails before FilePaths makes anything. Otherwise the new path's handle is
// both stored through the pointer and recorded as the call's output handle.
AIErr NewFilePath(HostCall& call, AIFilePathRef* path) {
    if (!path) return kBadParameterErr;
    *path = FilePaths::of(call.app()).create();
    call.outHandle(*path);
    return kNoErr;
}

// The result rests only on whether FilePaths::destroy found the handle, so an unknown or already
// deleted path gives kBadParameterErr.
AIErr DeleteFilePath(HostCall& call, AIFilePathRef path) {
    return FilePaths::of(call.app()).destroy(path) ? kNoErr : kBadParameterErr;
}

// A blocked call answers "empty".
Answer<AIBoolean, 1> IsEmpty(HostCall& call, AIFilePathRef path) {
    // An unknown handle and a path whose text is the empty string both answer 1, so this call has
    // no failing case and answers only 1 or 0.
    const std::string* text = FilePaths::of(call.app()).find(path);
    return !text || text->empty() ? 1 : 0;
}

// A bare file name (an unsaved document's) has no full path: the answer is empty.
AIErr GetFullPath(HostCall& call, AIFilePathRef path, AIBoolean displayName, AIUnicodeStringRef fullPath) {
    FilePaths& paths = FilePaths::of(call.app());
    const std::string* text = paths.find(path);
    UnicodeStrings& strings = UnicodeStrings::of(call.app());
    // Both handles must be live, the path in FilePaths and the output string in UnicodeStrings; if
    // either is missing, nothing is written.
    if (!text || !strings.find(fullPath)) return kBadParameterErr;
    // A path marked name-only gives the empty string rather than its stored text, so a stored bare
    // name never comes back as a full path.
    const std::string answer = paths.isNameOnly(path) ? std::string() : *text;
    // The stored text is UTF-8 and is decoded for the string table, while the trace gets the same
    // answer in its UTF-8 form.
    strings.setText(fullPath, utf::decodeUtf8(answer));
    call.outStr(answer);
    return kNoErr;
}

AIErr SetFromText(HostCall& call, AIFilePathRef path, AIUnicodeStringRef text, AIBoolean expandName,
                  AIBoolean alternate) {
    const HostString* string = UnicodeStrings::of(call.app()).find(text);
    if (!string || !FilePaths::of(call.app()).find(path)) return kBadParameterErr;
    // The string's text is encoded to UTF-8, the form FilePaths holds, and it replaces the path's
    // earlier text.
    FilePaths::of(call.app()).setText(path, utf::encodeUtf8(string->text));
    return kNoErr;
}

// The spec's path, to its first NUL.
std::string specPath(const SPPlatformFileSpec& spec) { return {spec.path, strnlen(spec.path, sizeof spec.path)}; }

AIErr SetFromPlatformFileSpec(HostCall& call, AIFilePathRef path, const SPPlatformFileSpec* spec) {
    // The result of setText is the only check on the path handle, so a null spec and an unknown
    // path both give kBadParameterErr.
    if (!spec || !FilePaths::of(call.app()).setText(path, specPath(*spec))) return kBadParameterErr;
    return kNoErr;
}

AIErr GetFileName(HostCall& call, AIFilePathRef path, AIBoolean displayName, AIUnicodeStringRef name) {
    const std::string* text = FilePaths::of(call.app()).find(path);
    UnicodeStrings& strings = UnicodeStrings::of(call.app());
    if (!text || !strings.find(name)) return kBadParameterErr;
    // The split is at the last '/': "/a/b/c.ai" gives "c.ai", text with no slash is its own name,
    // and a trailing '/' gives an empty name.
    const std::size_t slash = text->find_last_of('/');
    const std::string fileName = slash == std::string::npos ? *text : text->substr(slash + 1);
    strings.setText(name, utf::decodeUtf8(fileName));
    call.outStr(fileName);
    return kNoErr;
}

Answer<AIBoolean> Exists(HostCall& call, AIFilePathRef path) {
    const std::string* text = FilePaths::of(call.app()).find(path);
    struct stat status {};
    // An unknown handle or empty text answers 0 without touching the file system; otherwise the
    // answer is 1 when stat succeeds on the path.
    return text && !text->empty() && stat(text->c_str(), &status) == 0 ? 1 : 0;
}

// The trace shows the spec by its path (nothing for a null spec).
void recordSetFromPlatformFileSpec(HostCall& call, AIFilePathRef path, const SPPlatformFileSpec* spec) {
    // The path handle is always traced; the spec's path is added only when the spec is not null.
    call.handle(path);
    if (spec) call.str(specPath(*spec).c_str());
}

}  // namespace

namespace suites {
const SuiteDef& filePathSuite() {
    using T = AIFilePathSuite;
    static T table{};
    // The table and its definition are made on the first call and shared by every later call.
    static const SuiteDef def =
        SuiteBuilder(table, kAIFilePathSuite, kAIFilePathSuiteVersion)
            .fn<&T::NewFilePath, &NewFilePath>("NewFilePath")
            .fn<&T::DeleteFilePath, &DeleteFilePath>("DeleteFilePath")
            .releases(ledger_kind::kFilePath)
            .fn<&T::IsEmpty, &IsEmpty>("IsEmpty")
            .fn<&T::SetFromText, &SetFromText>("SetFromText")
            .fn<&T::SetFromPlatformFileSpec, &SetFromPlatformFileSpec, &recordSetFromPlatformFileSpec>(
                "SetFromPlatformFileSpec")
            .fn<&T::GetFileName, &GetFileName>("GetFileName")
            .fn<&T::GetFullPath, &GetFullPath>("GetFullPath")
            .fn<&T::Exists, &Exists>("Exists")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
