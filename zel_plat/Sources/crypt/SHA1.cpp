/*
 * Hashes the text with OpenSSL's one-shot SHA-1 call and spells out the 20-byte digest as
 * lower-case hexadecimal, two digits per byte.
 */
#include "zel_plat/Sources/crypt/SHA1.h"

#include <openssl/sha.h>

namespace zel::plat {

std::string sha1Hex(const std::string& text) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * SHA_DIGEST_LENGTH);
    for (unsigned char byte : digest) {
        // The high nibble goes first, so byte 0xa5 gives "a" then "5".
        hex.push_back(kHex[byte >> 4]);
        hex.push_back(kHex[byte & 15]);
    }
    return hex;
}

}  // namespace zel::plat
