// What tests have set through wininet/testing.h, as the rest of the stand-in reads it.
#pragma once

#include <string>
#include <vector>

namespace wininet_impl {

bool internetOpenRefused();
bool nameLookupFails(const std::string& host);
// Entries for curl's connect-to list ("host:port:address:port").
std::vector<std::string> connectToEntries();
// Adds the authorities tests trust to the certificate store of an OpenSSL context.
void addTrustedAuthorities(void* sslContext);

}  // namespace wininet_impl
