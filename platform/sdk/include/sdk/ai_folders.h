// "AI Folders Suite" 5: where the host keeps its folders. Folder kinds are the host's
// own enumeration; the system passes them on unchanged.
#pragma once
#include <sdk/ai_file_path.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

typedef std::int32_t AIFolderType;

constexpr const char* kAIFoldersSuite = "AI Folders Suite";
constexpr std::int32_t kAIFoldersSuiteVersion = 5;

struct AIFoldersSuite {
    // 1st: fills the caller's path with the folder of a kind; a non-zero create makes the
    // folder when it is missing.
    AIErr (*FindFolder)(AIFolderType kind, AIBoolean create, AIFilePathRef folder);
};
static_assert(offsetof(AIFoldersSuite, FindFolder) == 0);

extern AIFoldersSuite* sAIFolders;
