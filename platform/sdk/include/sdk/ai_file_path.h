// "AI File Path Suite" 8: the host's file paths, host objects reached through an opaque
// reference. A path is made empty and filled by the suites that hand paths out (the
// folders suite, for one). Only the entries the system calls are named; the rest are
// placeholders that keep the host's positions.
#pragma once
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>
#include <sdk/sp_plugins.h>

typedef struct _t_AIFilePath* AIFilePathRef;

constexpr const char* kAIFilePathSuite = "AI File Path Suite";
constexpr std::int32_t kAIFilePathSuiteVersion = 8;

struct AIFilePathSuite {
    // 1st: a new empty path (positions 1 and 2 are ours to choose).
    AIErr (*NewFilePath)(AIFilePathRef* path);
    // 2nd: ends a path made by NewFilePath.
    AIErr (*DeleteFilePath)(AIFilePathRef path);
    void* reserved2[1];
    // 4th: non-zero when the path is empty (a dead path counts as empty).
    AIBoolean (*IsEmpty)(AIFilePathRef path);
    void* reserved4[11];
    // 16th: sets the path from a full path text; expandName resolves it to its full
    // form, alternate reads the text in the form shown to users.
    AIErr (*SetFromText)(AIFilePathRef path, AIUnicodeStringRef text, AIBoolean expandName, AIBoolean alternate);
    // 17th: sets the path from a platform file spec.
    AIErr (*SetFromPlatformFileSpec)(AIFilePathRef path, const SPPlatformFileSpec* spec);
    // 18th: replaces the text of the caller's string with the path's file-name part.
    AIErr (*GetFileName)(AIFilePathRef path, AIBoolean displayName, AIUnicodeStringRef name);
    void* reserved18[2];
    // 21st: replaces the text of the caller's string with the full path; displayName
    // asks for the form shown to users.
    AIErr (*GetFullPath)(AIFilePathRef path, AIBoolean displayName, AIUnicodeStringRef fullPath);
    void* reserved21[7];
    // 29th: non-zero when the path names a file or folder that exists.
    AIBoolean (*Exists)(AIFilePathRef path);
};
static_assert(offsetof(AIFilePathSuite, IsEmpty) == 3 * sizeof(void*));
static_assert(offsetof(AIFilePathSuite, SetFromText) == 15 * sizeof(void*));
static_assert(offsetof(AIFilePathSuite, SetFromPlatformFileSpec) == 16 * sizeof(void*));
static_assert(offsetof(AIFilePathSuite, GetFileName) == 17 * sizeof(void*));
static_assert(offsetof(AIFilePathSuite, GetFullPath) == 20 * sizeof(void*));
static_assert(offsetof(AIFilePathSuite, Exists) == 28 * sizeof(void*));

extern AIFilePathSuite* sAIFilePath;
