// Base64 text from outside: zel::utils::base64Decode and the AES key and initialisation
// vector made from base64. For any text: nothing crashes or reads past the text; the
// decoded bytes are at most three for every four characters; a key holds 128, 192 or 256
// bits or nothing, a vector 16 bytes or nothing, and each holds exactly the decoded bytes.
// Any bytes (the input read as bytes) come back from decode(encode(bytes)), and so do the
// bytes decoded from the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/crypt/AES.h"
#include "core/utils/Strings.h"
#include "fuzz/fuzz_support.h"
#include "zel_plat/Sources/crypt/AES.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::string decoded = zel::utils::base64Decode(text);
    FUZZ_REQUIRE(decoded.size() <= (text.size() + 3) / 4 * 3);
    const std::string encoded = zel::utils::base64Encode(decoded);
    FUZZ_REQUIRE(zel::utils::base64Decode(encoded) == decoded);
    const std::string bytesEncoded = zel::utils::base64Encode(text);
    FUZZ_REQUIRE(bytesEncoded.size() == (text.size() + 2) / 3 * 4);
    FUZZ_REQUIRE(zel::utils::base64Decode(bytesEncoded) == text);

    const std::vector<std::uint8_t> bytes(decoded.begin(), decoded.end());
    const zel::core::crypt::aes::Key key(text);
    const zel::plat::AESKey& keyBytes = *key.impl();
    if (keyBytes.empty()) {
        FUZZ_REQUIRE(keyBytes.bytes().empty());
    } else {
        FUZZ_REQUIRE(keyBytes.bits() == 128 || keyBytes.bits() == 192 || keyBytes.bits() == 256);
        FUZZ_REQUIRE(keyBytes.bytes() == bytes);
    }
    const zel::core::crypt::aes::InitVector vector(text);
    if (!vector.impl()->empty()) FUZZ_REQUIRE(vector.impl()->bytes() == bytes && bytes.size() == 16);
    return 0;
}
