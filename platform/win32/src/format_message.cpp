// FormatMessageW over the system's message table: the texts of the errors the stand-ins
// report, in English whatever the language asked for. Like Windows' own table it has no
// WinINet texts (those live in WinINet's module).
#include "internal.h"

#include <map>
#include <string>

namespace {

const std::map<DWORD, std::wstring>& systemMessages() {
    static const std::map<DWORD, std::wstring> messages = {
        {ERROR_SUCCESS, L"The operation completed successfully.\r\n"},
        {ERROR_FILE_NOT_FOUND, L"The system cannot find the file specified.\r\n"},
        {ERROR_PATH_NOT_FOUND, L"The system cannot find the path specified.\r\n"},
        {ERROR_ACCESS_DENIED, L"Access is denied.\r\n"},
        {ERROR_INVALID_HANDLE, L"The handle is invalid.\r\n"},
        {ERROR_NOT_ENOUGH_MEMORY, L"Not enough memory resources are available to process this command.\r\n"},
        {ERROR_INVALID_PARAMETER, L"The parameter is incorrect.\r\n"},
        {ERROR_INSUFFICIENT_BUFFER, L"The data area passed to a system call is too small.\r\n"},
        {ERROR_TIMEOUT, L"This operation returned because the timeout period expired.\r\n"},
    };
    return messages;
}

}  // namespace

extern "C" DWORD WINAPI FormatMessageW(DWORD dwFlags, LPCVOID, DWORD dwMessageId, DWORD,
                                       LPWSTR lpBuffer, DWORD nSize, va_list*) {
    const DWORD source = dwFlags & ~(FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK);
    if (source != FORMAT_MESSAGE_FROM_SYSTEM || lpBuffer == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const auto found = systemMessages().find(dwMessageId);
    if (found == systemMessages().end()) {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    const std::wstring& text = found->second;
    if (nSize < text.size() + 1) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    text.copy(lpBuffer, text.size());
    lpBuffer[text.size()] = 0;
    return static_cast<DWORD>(text.size());
}
