// "AI Document List Suite" 12: the host's open documents.
#pragma once
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIDocumentListSuite = "AI Document List Suite";
constexpr std::int32_t kAIDocumentListSuiteVersion = 12;

struct AIDocumentListSuite {
    // 1st: the number of open documents.
    AIErr (*Count)(ASInt32* count);
};
static_assert(offsetof(AIDocumentListSuite, Count) == 0);

extern AIDocumentListSuite* sAIDocumentList;
