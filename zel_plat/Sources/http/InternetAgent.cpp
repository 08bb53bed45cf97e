/*
 * Builds the WinINet agent suffix from a Windows version code. The code is read through a function
 * pointer installed at run time, and only codes found in a fixed table are turned into version
 * text.
 */
#include "zel_plat/Sources/http/InternetAgent.h"

#include <atomic>

namespace zel::plat {

namespace {

struct VersionPiece {
    std::int32_t code;
    const char* text;
};

constexpr VersionPiece kVersionPieces[] = {
    {100000, "/10.0.0"}, {60300, "/6.3.0"}, {60200, "/6.2.0"}, {60101, "/6.1.1"},
    {60100, "/6.1.0"},   {60002, "/6.0.2"}, {60001, "/6.0.1"}, {60000, "/6.0.0"},
};

// It is atomic so that installing it and reading it from another thread do not race; each call
// loads it once.
std::atomic<std::int32_t (*)()> versionCodeSource{nullptr};

std::string versionPiece(std::int32_t code) {
    for (const VersionPiece& piece : kVersionPieces)
        if (piece.code == code) return piece.text;
    return {};
}

}  // namespace

void installWindowsVersionCode(std::int32_t (*versionCode)()) { versionCodeSource = versionCode; }

std::string winInetAgentSuffix() {
    std::int32_t (*const versionCode)() = versionCodeSource;
    // An unknown code, or no installed source, gives "WinINet Windows (x64)".
    return "WinINet Windows" + (versionCode != nullptr ? versionPiece(versionCode()) : std::string()) + " (x64)";
}

}  // namespace zel::plat
