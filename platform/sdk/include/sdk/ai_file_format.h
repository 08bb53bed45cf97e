// File formats: the record of ("AI File Format", selector) messages.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

constexpr const char* kCallerAIFileFormat = "AI File Format";

struct AIFileFormatMessage {
    SPMessageData d;
    AIFileFormatHandle fileFormat;  // 32: the format the message is for; null when none
    void* fields[3];                // 40: host fields the system never reads
};
static_assert(offsetof(AIFileFormatMessage, fileFormat) == 32);
static_assert(sizeof(AIFileFormatMessage) == 64);

constexpr const char* kAIFileFormatSuite = "AI File Format Suite";
constexpr std::int32_t kAIFileFormatSuiteVersion = 16;
// The system only acquires and releases this suite, so its function table is not declared.
struct AIFileFormatSuite;
extern AIFileFormatSuite* sAIFileFormat;

// A file format message acquires this suite for the artboard ranges of the formats; the
// system calls none of its functions.
constexpr const char* kAIArtboardRangeSuite = "AI Artboard Range Suite";
constexpr std::int32_t kAIArtboardRangeSuiteVersion = 4;
struct AIArtboardRangeSuite;
extern AIArtboardRangeSuite* sAIArtboardRange;
