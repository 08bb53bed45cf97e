// The text engine's object references, error codes and exception. Every kind of text-engine
// object is an opaque reference ATE::<kind>Ref that the suite "ATE <kind> Suite" serves
// (sdk/ate_suite_list.h names the kinds).
#pragma once
#include <cstdint>
#include <exception>

#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>

namespace ATE {

#define ATE_PLAIN_SUITE(kind, version) typedef struct _##kind* kind##Ref;
#define ATE_NAMED_SUITE(kind, version) typedef struct _##kind* kind##Ref;
#include <sdk/ate_suite_list.h>
#undef ATE_PLAIN_SUITE
#undef ATE_NAMED_SUITE

typedef ASInt32 ATEErr;
typedef std::uint8_t ATEBool8;

// Codes the text engine answers. Any other non-zero code comes from the host itself (a
// refused or unimplemented entry).
constexpr ATEErr kNoError = 0;
constexpr ATEErr kOutOfMemory = 1;
constexpr ATEErr kBadParameter = 2;
constexpr ATEErr kOutOfRange = 3;
// The wrapper's own code: the suite of its kind is not held, so nothing could be asked.
constexpr ATEErr kSuiteNotHeld = 4;

// What every wrapper throws when the host answers a non-zero code.
class Exception : public std::exception {
public:
    explicit Exception(ATEErr code) noexcept : error(code) {}
    const char* what() const noexcept override;

    ATEErr error;
};

}  // namespace ATE
