// Test hooks of the WinINet stand-in. Tests run their servers on 127.0.0.1; these hooks
// let them trust a certificate authority made at test time, make a host name fail to
// resolve or lead it to a local server, and refuse new internet handles. Certificate and
// host-name checks stay on whatever a test does. Nothing here exists on Windows.
#pragma once

#include <cstdint>
#include <string>

namespace wininet::testing {

// A response body longer than this fails to read (ERROR_NOT_ENOUGH_MEMORY) instead of
// growing without bound.
constexpr std::uint64_t kMaxResponseBodyBytes = 16u << 20;

// Certificates signed by the authority in `certificatePem` (PEM text) are trusted from now
// on, in addition to the system's authorities.
void trustCertificateAuthority(const std::string& certificatePem);

// Name lookups of `host` (case-insensitive) fail at once, as for a name no server knows
// (ERROR_INTERNET_NAME_NOT_RESOLVED); no resolver is asked.
void failNameLookups(const std::string& host);

// Connections to `host`:`port` go to `address`:`localPort` instead; the request, its Host
// header and the certificate check still name `host`.
void routeHost(const std::string& host, std::uint16_t port, const std::string& address, std::uint16_t localPort);

// While refused, InternetOpenW fails (ERROR_NOT_ENOUGH_MEMORY).
void refuseInternetOpen(bool refuse);

// Internet handles open in the process (sessions, connections and requests).
int openHandleCount();

// Forgets the trusted authorities, failing names, routes and the refusal.
void reset();

}  // namespace wininet::testing
