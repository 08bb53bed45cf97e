// FormatMessageW over the system's message table and WinINet's module's: the texts of the
// errors the stand-ins report, in English whatever the language asked for. Like Windows'
// own table the system's has no WinINet texts: those come from WinINet's module, which is
// this library.
#include "internal.h"
#include "internal_message_tables.h"
#include "internal_modules.h"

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

const std::wstring* systemMessage(DWORD id) {
    const auto found = systemMessages().find(id);
    return found == systemMessages().end() ? nullptr : &found->second;
}

// A null module is the main program's, as on Windows.
bool isThisLibrary(LPCVOID module) {
    const auto base = module == nullptr ? win32impl::mainModuleBase() : reinterpret_cast<std::uintptr_t>(module);
    return base == win32impl::moduleBaseOf(reinterpret_cast<const void*>(&systemMessages));
}

}  // namespace

extern "C" DWORD WINAPI FormatMessageW(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId, DWORD,
                                       LPWSTR lpBuffer, DWORD nSize, va_list*) {
    const DWORD source = dwFlags & ~(FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK);
    const bool fromModule = (source & FORMAT_MESSAGE_FROM_HMODULE) != 0;
    const bool fromSystem = (source & FORMAT_MESSAGE_FROM_SYSTEM) != 0;
    if ((source & ~(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM)) != 0 || source == 0 ||
        lpBuffer == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The module first, then the system, as Windows searches when both are named.
    const std::wstring* found = nullptr;
    DWORD missing = ERROR_MR_MID_NOT_FOUND;
    if (fromModule) {
        if (isThisLibrary(lpSource)) found = win32impl::wininetMessage(dwMessageId);
        else missing = ERROR_RESOURCE_TYPE_NOT_FOUND;  // no other module holds a message table
    }
    if (found == nullptr && fromSystem) {
        found = systemMessage(dwMessageId);
        missing = ERROR_MR_MID_NOT_FOUND;
    }
    if (found == nullptr) {
        SetLastError(missing);
        return 0;
    }
    const std::wstring& text = *found;
    if (nSize < text.size() + 1) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    text.copy(lpBuffer, text.size());
    lpBuffer[text.size()] = 0;
    return static_cast<DWORD>(text.size());
}
