// WinINet's message table: the English texts of the errors the stand-in reports, which
// FormatMessageW gives for WinINet's module (FORMAT_MESSAGE_FROM_HMODULE), not from the
// system's own table.
#include <wininet.h>

#include <map>
#include <string>

#include "../../win32/src/internal_message_tables.h"

namespace win32impl {

// Looks up the English text for a WinINet or HTTP error code; a code missing from the table gives
// nullptr rather than an empty string, so a caller can tell no message apart from a message.
const std::wstring* wininetMessage(DWORD error) {
    // A function-local static: built once on the first call, with the thread-safe initialisation
    // C++ guarantees, and kept until the process ends, so the pointer returned stays valid for as
    // long as a caller holds it. Each text ends with "\r\n" in the manner of the system's message
    // tables.
    static const std::map<DWORD, std::wstring> messages = {
        {ERROR_INTERNET_TIMEOUT, L"The operation timed out\r\n"},
        {ERROR_INTERNET_INTERNAL_ERROR, L"An internal error occurred in the internet extensions\r\n"},
        {ERROR_INTERNET_INVALID_URL, L"The URL is invalid\r\n"},
        {ERROR_INTERNET_UNRECOGNIZED_SCHEME, L"The URL does not use a recognized protocol\r\n"},
        {ERROR_INTERNET_NAME_NOT_RESOLVED, L"The server name or address could not be resolved\r\n"},
        {ERROR_INTERNET_OPERATION_CANCELLED, L"The operation was canceled\r\n"},
        {ERROR_INTERNET_INCORRECT_HANDLE_TYPE, L"The type of handle supplied is incorrect for this operation\r\n"},
        {ERROR_INTERNET_INCORRECT_HANDLE_STATE,
         L"The requested operation cannot be carried out because the handle supplied is not in the correct state\r\n"},
        {ERROR_INTERNET_CANNOT_CONNECT, L"A connection with the server could not be established\r\n"},
        {ERROR_INTERNET_CONNECTION_ABORTED, L"The connection with the server was terminated abnormally\r\n"},
        {ERROR_INTERNET_CONNECTION_RESET, L"The connection with the server was reset\r\n"},
        {ERROR_INTERNET_SEC_CERT_DATE_INVALID, L"The date in the certificate is invalid or has expired\r\n"},
        {ERROR_INTERNET_SEC_CERT_CN_INVALID, L"The host name in the certificate is invalid or does not match\r\n"},
        {ERROR_INTERNET_HTTPS_TO_HTTP_ON_REDIR,
         L"The redirect would move from a secure connection to one that is not secure\r\n"},
        {ERROR_INTERNET_INVALID_CA, L"The certificate authority is invalid or incorrect\r\n"},
        {ERROR_INTERNET_REDIRECT_SCHEME_CHANGE, L"The redirect would change the scheme of the address\r\n"},
        {ERROR_HTTP_INVALID_SERVER_RESPONSE, L"The server returned an invalid or unrecognized response\r\n"},
        {ERROR_HTTP_REDIRECT_FAILED,
         L"The redirection failed because either the scheme changed or all attempts made to redirect failed\r\n"},
        {ERROR_INTERNET_SECURITY_CHANNEL_ERROR, L"An error occurred in the secure channel support\r\n"},
        {ERROR_INTERNET_SEC_INVALID_CERT, L"The certificate is invalid\r\n"},
    };
    const auto found = messages.find(error);
    // Returns the address of the stored string itself, which callers must not change;
    // ERROR_INTERNET_TIMEOUT gives "The operation timed out\r\n", while 0, having no entry, gives
    // nullptr.
    return found == messages.end() ? nullptr : &found->second;
}

}  // namespace win32impl
