// The WinINet error number for the way a curl transfer failed.
#pragma once

#include <windows.h>

#include <curl/curl.h>

namespace wininet_impl {

// `secure`: the request began over HTTPS (a redirect that would leave it is refused).
DWORD winInetErrorOf(CURL* easy, CURLcode code, bool secure);

}  // namespace wininet_impl
