/*
 * Turns a failed WinINet call into the framework's error class and a UTF-8 message.
 * internetErrorCode looks the raw error up in a table and passes 0 and -1 through unchanged.
 * internetErrorMessage uses the server's response text for an extended error, and otherwise asks
 * FormatMessageW for the number's text. Both text helpers fill a zeroed wide buffer one character
 * larger than the capacity they pass, and fall back to a fixed text when the call fails.
 */
#include "zel_plat/Sources/http/InternetErrors.h"

#include <wininet.h>

#include <vector>

#include "core/utils/Strings.h"

namespace zel::plat {

namespace {

constexpr DWORD kMessageCapacity = 4095;
constexpr DWORD kDefaultLanguage = 0x400;

// One table row: a framework class and a raw WinINet error. Several raw errors share one class
// (100, 120 and 150).
struct ErrorClass {
    std::int32_t code;
    std::int32_t rawError;
};

// Searched in order and the first match wins. For example, ERROR_INTERNET_CONNECTION_RESET gives
// 100.
constexpr ErrorClass kErrorClasses[] = {
    {20, ERROR_INTERNET_OPERATION_CANCELLED},
    {30, ERROR_INTERNET_INVALID_URL},
    {40, ERROR_INTERNET_UNRECOGNIZED_SCHEME},
    {50, ERROR_INTERNET_TIMEOUT},
    {60, ERROR_INTERNET_NO_DIRECT_ACCESS},
    {70, ERROR_INTERNET_NAME_NOT_RESOLVED},
    {80, ERROR_INTERNET_SERVER_UNREACHABLE},
    {90, ERROR_INTERNET_CANNOT_CONNECT},
    {100, ERROR_INTERNET_CONNECTION_ABORTED},
    {100, ERROR_INTERNET_CONNECTION_RESET},
    {100, ERROR_INTERNET_DISCONNECTED},
    {110, ERROR_HTTP_REDIRECT_FAILED},
    {120, ERROR_INTERNET_HTTP_TO_HTTPS_ON_REDIR},
    {120, ERROR_INTERNET_HTTPS_TO_HTTP_ON_REDIR},
    {120, ERROR_INTERNET_REDIRECT_SCHEME_CHANGE},
    {120, ERROR_INTERNET_HTTPS_HTTP_SUBMIT_REDIR},
    {130, ERROR_HTTP_INVALID_SERVER_RESPONSE},
    {140, ERROR_INTERNET_CLIENT_AUTH_CERT_NEEDED},
    {150, ERROR_INTERNET_SEC_CERT_CN_INVALID},
    {150, ERROR_INTERNET_SEC_CERT_ERRORS},
    {150, ERROR_INTERNET_SEC_CERT_REVOKED},
    {160, ERROR_INTERNET_SEC_INVALID_CERT},
    {170, ERROR_INTERNET_SEC_CERT_DATE_INVALID},
    {180, ERROR_INTERNET_INVALID_CA},
    {190, ERROR_INTERNET_ITEM_NOT_FOUND},
};

// WinINet keeps the last response text per thread, so this must run on the thread whose call
// failed, before another WinINet call is made there.
std::string serverText() {
    std::vector<WCHAR> buffer(kMessageCapacity + 1, 0);
    DWORD error = 0;
    DWORD length = kMessageCapacity;
    // On input, length is the capacity. On success it is the number of characters written, so the
    // string leaves out the buffer's trailing zeros.
    if (!InternetGetLastResponseInfoW(&error, buffer.data(), &length)) return "Unknown extended WinINet error";
    return utils::wideToUtf8(std::wstring(buffer.data(), length));
}

// WinINet's own errors have their texts in WinINet's module, not in the system's table:
// that module is asked first, then the system.
std::string systemText(DWORD error) {
    std::vector<WCHAR> buffer(kMessageCapacity + 1, 0);
    const HMODULE wininet = GetModuleHandleW(L"wininet.dll");
    // With both flags, WinINet's module is searched before the system table. When the module is
    // not loaded, only the system table is searched.
    const DWORD source = wininet != nullptr ? FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM
                                            : FORMAT_MESSAGE_FROM_SYSTEM;
    const DWORD length =
        FormatMessageW(source, wininet, error, kDefaultLanguage, buffer.data(), kMessageCapacity, nullptr);
    // FormatMessageW returns 0 when no text is found for the number.
    if (length == 0) return "Unknown WinINet error";
    return utils::wideToUtf8(std::wstring(buffer.data(), length));
}

}  // namespace

std::int32_t internetErrorCode(std::int32_t rawError) {
    if (rawError == 0 || rawError == -1) return rawError;
    for (const ErrorClass& errorClass : kErrorClasses)
        if (errorClass.rawError == rawError) return errorClass.code;
    // Any raw error missing from the table, including numbers outside WinINet, falls into class
    // 10.
    return 10;
}

std::string internetErrorMessage(DWORD error) {
    return error == ERROR_INTERNET_EXTENDED_ERROR ? serverText() : systemText(error);
}

}  // namespace zel::plat
