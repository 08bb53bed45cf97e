// The host's plug-in interface at its lowest level: the common message record every
// call of PluginMain carries, and the basic suite through which all other suites are
// acquired and released by name and version.
#pragma once
#include <cstddef>
#include <cstdint>
#include <sdk/ai_types.h>

typedef std::int32_t SPErr;
typedef struct _t_SPPlugin* SPPluginRef;
typedef struct _t_SPAccess* SPAccessRef;

struct SPBasicSuite;

// Common header of every message record (32 bytes).
struct SPMessageData {
    std::int32_t SPCheck;     // host header field
    SPPluginRef self;         // the host's handle of the plug-in the message goes to
    void* globals;            // host header field
    SPBasicSuite* basic;      // the basic suite, passed with every call
};
static_assert(offsetof(SPMessageData, self) == 8);
static_assert(offsetof(SPMessageData, basic) == 24);
static_assert(sizeof(SPMessageData) == 32);

// Error codes the host answers with: four ASCII letters, most significant first.
constexpr SPErr spErrCode(char a, char b, char c, char d) {
    return static_cast<SPErr>((static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 24) |
                              (static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 16) |
                              (static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 8) |
                              static_cast<std::uint32_t>(static_cast<unsigned char>(d)));
}
constexpr SPErr kSPSuiteNotFoundError = spErrCode('S', '!', 'F', 'd');
constexpr SPErr kSPBadParameterError = spErrCode('P', 'a', 'r', 'm');
constexpr SPErr kSPUnimplementedError = spErrCode('!', 'I', 'M', 'P');
constexpr SPErr kSPOutOfMemoryError = spErrCode('!', 'M', 'E', 'M');

// What the host writes at offset 0 of every message record it sends.
constexpr std::int32_t kSPValidSPMessageData = spErrCode('S', 'P', 'C', 'k');

constexpr const char* kSPBasicSuite = "SP Basic Suite";
constexpr std::int32_t kSPBasicSuiteVersion = 4;

// Function table of "SP Basic Suite"; members stand in the host's order.
struct SPBasicSuite {
    SPErr (*AcquireSuite)(const char* name, std::int32_t version, const void** suite);
    SPErr (*ReleaseSuite)(const char* name, std::int32_t version);
    ASBoolean (*IsEqual)(const char* token1, const char* token2);
    SPErr (*AllocateBlock)(std::size_t size, void** block);
    SPErr (*FreeBlock)(void* block);
    SPErr (*ReallocateBlock)(void* block, std::size_t newSize, void** newBlock);
    SPErr (*Undefined)();
};
static_assert(offsetof(SPBasicSuite, AcquireSuite) == 0);
static_assert(offsetof(SPBasicSuite, ReleaseSuite) == 8);
