// What the exported WinINet functions share: text conversion, header lines, the setup
// of a request from its session, failure reporting and the thread's last response text.
#pragma once

#include <wininet.h>

#include <memory>
#include <string>
#include <vector>

#include "handles.h"

namespace wininet_impl {

// UTF-16 units -> UTF-8; `length` (DWORD)-1 reads up to the NUL. Null gives "".
std::string narrow(LPCWSTR text, DWORD length = static_cast<DWORD>(-1));

// Splits header text at LF (a CR before it is dropped) into "Name: value" lines, skipping
// blank ones; false when a line has no name.
bool headerLines(const std::string& text, std::vector<std::string>& lines);

TransferSetup setupFor(const Session& session, std::string url, std::string verb, DWORD flags);

// Sends the request and, when it got an answer, enters it into the handle table.
HINTERNET sendAndKeep(const std::shared_ptr<Request>& request, const std::vector<std::string>& extraHeaders,
                      std::string body);
// Sends a request that already has a handle. TRUE, or FALSE with the error set.
BOOL sendKept(Request& request, const std::vector<std::string>& extraHeaders, std::string body);

HINTERNET failHandle(DWORD error);
BOOL failCall(DWORD error);

// The text InternetGetLastResponseInfoW hands out on this thread.
std::string& lastResponseInfo();

}  // namespace wininet_impl
