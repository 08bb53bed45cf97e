// AES-CBC over base64 text: cipher text from outside decrypted with a key and vector
// from base64, and any plain text encrypted and decrypted again. For any input: nothing
// crashes or reads past a block; decryption succeeds exactly when the key and vector are
// whole and the decoded cipher text is whole blocks; plain text comes back from its
// cipher text up to its first NUL byte.
// Input: a byte choosing the key's length, the key's bytes, 16 bytes of vector, then
// the text (decrypted as cipher text and encrypted as plain text).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/utils/Strings.h"
#include "fuzz/fuzz_support.h"
#include "zel_plat/Sources/crypt/AES.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    static constexpr std::size_t kKeyLengths[] = {16, 24, 32, 15, 0};
    const std::size_t keyLength = kKeyLengths[input.take<std::uint8_t>() % 5];
    const zel::plat::AESKey key(zel::utils::base64Encode(input.takeText(keyLength)));
    const zel::plat::AESInitializationVector vector(zel::utils::base64Encode(input.takeText(16)));
    const std::string text = input.rest();
    const bool whole = !key.empty() && !vector.empty();

    std::string plain = "unchanged";
    const bool decrypted = zel::plat::aesDecryptBase64(key, vector, text, plain);
    FUZZ_REQUIRE(decrypted == (whole && zel::utils::base64Decode(text).size() % 16 == 0));
    FUZZ_REQUIRE(decrypted ? plain.find('\0') == std::string::npos : plain == "unchanged");

    std::string cipher;
    FUZZ_REQUIRE(zel::plat::aesEncryptBase64(key, vector, text, cipher) == whole);
    if (!whole) return 0;
    std::string again;
    FUZZ_REQUIRE(zel::plat::aesDecryptBase64(key, vector, cipher, again));
    FUZZ_REQUIRE(again == text.substr(0, text.find('\0')));
    return 0;
}
