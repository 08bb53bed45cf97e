/*
 * Holds the settings tests make through wininet::testing in one process-wide Settings and copies
 * them into a request's TransferSetup through addTestSettings. The lists are guarded by the mutex,
 * while refuseOpen is an atomic that internetOpenRefused reads without it. Each request gets
 * copies of the lists, so later changes do not reach a setup already filled; reset empties every
 * list and clears the refusal.
 */
#include "test_hooks.h"

#include <wininet/testing.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <set>

namespace {

struct Settings {
    std::mutex lock;
    std::vector<std::string> authorityPems;
    // A set, so a host added twice is kept once; names are stored lower-cased to match
    // TransferSetup::failingHosts.
    std::set<std::string> failingNames;
    std::vector<std::string> routes;
    std::atomic<bool> refuseOpen{false};
};

Settings& settings() {
    static Settings theSettings;
    return theSettings;
}

// Each char is cast to unsigned char before tolower, which is undefined for negative values other
// than EOF.
std::string lowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

namespace wininet_impl {

bool internetOpenRefused() { return settings().refuseOpen; }

void addTestSettings(TransferSetup& setup) {
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    setup.trustedAuthorityPems = s.authorityPems;
    setup.failingHosts.assign(s.failingNames.begin(), s.failingNames.end());
    setup.connectTo = s.routes;
}

}  // namespace wininet_impl

namespace wininet::testing {

void trustCertificateAuthority(const std::string& certificatePem) {
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    s.authorityPems.push_back(certificatePem);
}

void failNameLookups(const std::string& host) {
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    s.failingNames.insert(lowerAscii(host));
}

void routeHost(const std::string& host, std::uint16_t port, const std::string& address, std::uint16_t localPort) {
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    s.routes.push_back(host + ":" + std::to_string(port) + ":" + address + ":" + std::to_string(localPort));
}

void refuseInternetOpen(bool refuse) { settings().refuseOpen = refuse; }

void reset() {
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    s.authorityPems.clear();
    s.failingNames.clear();
    s.routes.clear();
    s.refuseOpen = false;
}

}  // namespace wininet::testing
