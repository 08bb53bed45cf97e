/*
 * Encrypts and decrypts strings with AES in CBC mode through OpenSSL; the key, the vector and the
 * cipher text travel as base64. A key or vector whose base64 decodes to the wrong length keeps no
 * bytes, and both operations then return false. Encryption pads with zeros, and decryption cuts
 * the result at its first zero byte.
 */
#include "zel_plat/Sources/crypt/AES.h"

#include <openssl/aes.h>

#include <algorithm>

#include "core/utils/Strings.h"

namespace zel::plat {

namespace {

std::vector<std::uint8_t> decodedBytes(const std::string& base64) {
    const std::string decoded = utils::base64Decode(base64);
    return std::vector<std::uint8_t>(decoded.begin(), decoded.end());
}

}  // namespace

AESKey::AESKey(const std::string& base64) {
    // An empty string, or one that decodes to other than 16, 24 or 32 bytes, leaves the key with
    // no bytes; 24 bytes give 192 bits.
    if (base64.empty()) return;
    std::vector<std::uint8_t> decoded = decodedBytes(base64);
    const auto bits = static_cast<std::int32_t>(decoded.size() * 8);
    if (bits == 128 || bits == 192 || bits == 256) {
        bits_ = bits;
        bytes_ = std::move(decoded);
    }
}

AESKey::~AESKey() = default;

AESInitializationVector::AESInitializationVector(const std::string& base64) {
    if (base64.empty()) return;
    std::vector<std::uint8_t> decoded = decodedBytes(base64);
    // Only a vector of exactly one block, 16 bytes, is kept.
    if (decoded.size() == AES_BLOCK_SIZE) bytes_ = std::move(decoded);
}

AESInitializationVector::~AESInitializationVector() = default;

bool aesEncryptBase64(const AESKey& key, const AESInitializationVector& vector, const std::string& plain,
                      std::string& cipherBase64) {
    AES_KEY schedule;
    // AES_set_encrypt_key returns nonzero for a bit count it rejects.
    if (key.empty() || AES_set_encrypt_key(key.bytes().data(), key.bits(), &schedule) != 0 || vector.empty()) {
        return false;
    }
    // AES_cbc_encrypt overwrites the vector it is given, so it works on a copy and the caller's
    // vector can be used again.
    std::uint8_t workingVector[AES_BLOCK_SIZE];
    std::copy(vector.bytes().begin(), vector.bytes().end(), workingVector);

    // Zero padding up to the next whole block; a full last block gets a block of zeros.
    const std::size_t paddedLength = (plain.size() + AES_BLOCK_SIZE) / AES_BLOCK_SIZE * AES_BLOCK_SIZE;
    // 20 bytes pad to (20 + 16) / 16 * 16 = 32, 16 bytes also pad to 32, and an empty text pads to
    // 16.
    std::string padded(paddedLength, '\0');
    std::copy(plain.begin(), plain.end(), padded.begin());
    std::string cipher(paddedLength, '\0');
    AES_cbc_encrypt(reinterpret_cast<const unsigned char*>(padded.data()),
                    reinterpret_cast<unsigned char*>(cipher.data()), paddedLength, &schedule, workingVector,
                    AES_ENCRYPT);
    cipherBase64 = utils::base64Encode(cipher);
    return true;
}

bool aesDecryptBase64(const AESKey& key, const AESInitializationVector& vector, const std::string& cipherBase64,
                      std::string& plain) {
    AES_KEY schedule;
    if (key.empty() || AES_set_decrypt_key(key.bytes().data(), key.bits(), &schedule) != 0 || vector.empty()) {
        return false;
    }
    const std::string cipher = utils::base64Decode(cipherBase64);
    // The cipher would read a partial last block past the end of the input.
    if (cipher.size() % AES_BLOCK_SIZE != 0) return false;
    std::uint8_t workingVector[AES_BLOCK_SIZE];
    std::copy(vector.bytes().begin(), vector.bytes().end(), workingVector);

    std::string decrypted(cipher.size(), '\0');
    AES_cbc_encrypt(reinterpret_cast<const unsigned char*>(cipher.data()),
                    reinterpret_cast<unsigned char*>(decrypted.data()), cipher.size(), &schedule, workingVector,
                    AES_DECRYPT);
    // Cutting at the first zero byte removes the zero padding that encryption added.
    plain = decrypted.substr(0, decrypted.find('\0'));
    return true;
}

}  // namespace zel::plat
