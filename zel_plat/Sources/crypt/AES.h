// AES-CBC over base64 text. Plain text is padded with zero bytes to the next whole block
// (always at least one zero byte) and decryption ends the text at its first zero byte, so
// plain text holding a zero byte comes back cut there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zel::plat {

// A key of 128, 192 or 256 bits decoded from base64; empty (0 bits) for any other length.
class AESKey {
public:
    explicit AESKey(const std::string& base64);
    virtual ~AESKey();

    std::int32_t bits() const { return bits_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    bool empty() const { return bits_ == 0; }

private:
    std::int32_t bits_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// A 16-byte initialisation vector decoded from base64; empty for any other length.
class AESInitializationVector {
public:
    explicit AESInitializationVector(const std::string& base64);
    virtual ~AESInitializationVector();

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    bool empty() const { return bytes_.empty(); }

private:
    std::vector<std::uint8_t> bytes_;
};

// False, with `cipherBase64` unchanged, for an empty key or vector.
bool aesEncryptBase64(const AESKey& key, const AESInitializationVector& vector, const std::string& plain,
                      std::string& cipherBase64);
// False, with `plain` unchanged, for an empty key or vector, or cipher text that is not
// whole blocks.
bool aesDecryptBase64(const AESKey& key, const AESInitializationVector& vector, const std::string& cipherBase64,
                      std::string& plain);

}  // namespace zel::plat
