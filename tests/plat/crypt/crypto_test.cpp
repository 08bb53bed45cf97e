// AES-CBC with zero padding over base64, and SHA-1 in hexadecimal.
#include <gtest/gtest.h>

#include <string>

#include "core/crypt/AES.h"
#include "core/utils/Strings.h"
#include "zel_plat/Sources/crypt/AES.h"
#include "zel_plat/Sources/crypt/SHA1.h"

using zel::plat::AESInitializationVector;
using zel::plat::AESKey;
using zel::utils::base64Decode;
using zel::utils::base64Encode;

namespace {

// Turns each pair of hex digits into one byte by parsing it with std::stoi in base 16. The loop
// runs only while both i and i + 1 are in range, so a trailing odd digit is dropped: "abc" gives
// the single byte 0xab. A pair that is not hex makes std::stoi throw.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Writes each byte as two lower-case hex digits, high nibble first. Reading the byte as unsigned
// char keeps values above 0x7f from indexing kHex with a negative number. For example, 0x3c gives
// kHex[3] and kHex[12], which is "3c".
std::string toHex(const std::string& bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) hex += {kHex[byte >> 4], kHex[byte & 15]};
    return hex;
}

// The test vectors of the CBC examples for AES in NIST SP 800-38A.
const std::string kVector = base64Encode(fromHex("000102030405060708090a0b0c0d0e0f"));
// The keys are passed base64-encoded, as every AESKey and AESInitializationVector in this file is.
// The 16, 24 and 32 raw bytes make the 128-, 192- and 256-bit keys.
const std::string kKey128 = base64Encode(fromHex("2b7e151628aed2a6abf7158809cf4f3c"));
const std::string kKey192 = base64Encode(fromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b"));
const std::string kKey256 = base64Encode(fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
// The first plain-text block of the examples, kept as raw bytes because the encrypt call takes
// plain text, not base64.
const std::string kBlock = fromHex("6bc1bee22e409f96e93d7e117393172a");

// Encrypts under the example vector and returns the base64 cipher text. EXPECT_TRUE is used
// instead of an ASSERT because this helper returns a value. A failed call then still returns the
// empty string, and the caller's size or text checks fail on it.
std::string encrypted(const std::string& key, const std::string& plain) {
    std::string cipher;
    EXPECT_TRUE(zel::plat::aesEncryptBase64(AESKey(key), AESInitializationVector(kVector), plain, cipher));
    return cipher;
}

}  // namespace

TEST(AES, EncryptsAsTheStandardCbcExamples) {
    const std::pair<std::string, std::string> cases[] = {
        {kKey128, "7649abac8119b246cee98e9b12e9197d"},
        {kKey192, "4f021db243bc633d7178183a9fa071e8"},
        {kKey256, "f58c4c04d6e5f1ba779eabfb5f7bfbd6"},
    };
    // Only the first 16 bytes are compared. In CBC the first block is the example block XORed with
    // the same vector and then encrypted, so it matches the standard's first cipher block. The
    // second block encrypts the padding, which the examples do not cover.
    for (const auto& [key, firstBlock] : cases) {
        const std::string cipher = base64Decode(encrypted(key, kBlock));
        ASSERT_EQ(cipher.size(), 32u);  // the block and a block of zero padding
        EXPECT_EQ(toHex(cipher.substr(0, 16)), firstBlock);
    }
    // Stored data relies on the zero padding: this text always gives this cipher text.
    EXPECT_EQ(encrypted(kKey128, "tag:Kestrov"), "hxlxNro6U/VGcxgqZUc3Cw==");
}

TEST(AES, PadsToTheNextWholeBlockAndDecryptsBack) {
    // Each pair is a plain-text length and the expected base64 length. The plain text is padded to
    // (n / 16 + 1) * 16 bytes, which base64 writes as 4 * ceil(bytes / 3) characters. For example,
    // 16 bytes pad to 32, which gives 44 characters; 1000 bytes pad to 1008, which gives 1344; 0
    // bytes pad to 16, which gives 24.
    const std::pair<std::size_t, std::size_t> lengths[] = {
        {0, 24}, {1, 24}, {15, 24}, {16, 44}, {17, 44}, {32, 64}, {1000, 1344},
    };
    for (const auto& [plainLength, base64Length] : lengths) {
        std::string plain;
        // Repeats A to Z, so the text holds no zero byte that the padding removal would also
        // strip.
        for (std::size_t i = 0; i < plainLength; ++i) plain.push_back(static_cast<char>('A' + i % 26));
        const std::string cipher = encrypted(kKey256, plain);
        EXPECT_EQ(cipher.size(), base64Length) << plainLength;
        // Seeding the output shows that a successful decrypt replaces it instead of appending to
        // it.
        std::string decrypted = "unchanged";
        EXPECT_TRUE(zel::plat::aesDecryptBase64(AESKey(kKey256), AESInitializationVector(kVector), cipher, decrypted));
        EXPECT_EQ(decrypted, plain);
    }
    // The cipher text of empty input is one 16-byte block. Since 16 = 3 * 5 + 1, base64 ends that
    // block with two '=' characters.
    EXPECT_EQ(encrypted(kKey128, "").substr(22), "==");

    std::string decrypted;
    // The literal is split after \x9F because 'e' is a hex digit, and "\x9Fe" would be read as one
    // escape.
    const std::string utf8 = "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80";
    EXPECT_TRUE(zel::plat::aesDecryptBase64(AESKey(kKey192), AESInitializationVector(kVector),
                                            encrypted(kKey192, utf8), decrypted));
    EXPECT_EQ(decrypted, utf8);
    // Zero padding cannot tell a zero byte of the text from padding.
    EXPECT_TRUE(zel::plat::aesDecryptBase64(AESKey(kKey128), AESInitializationVector(kVector),
                                            encrypted(kKey128, std::string("ab\0cd", 5)), decrypted));
    // Decryption stops at the first zero byte, not only at trailing zeros, so "cd" after the zero
    // is lost too.
    EXPECT_EQ(decrypted, "ab");
}

TEST(AES, AcceptsOnlyWholeKeysAndVectors) {
    // 20 and 33 bytes are not AES key sizes, and empty text gives no bytes. All three give 0 bits
    // and an empty byte string, instead of a key that is truncated or padded to fit.
    const std::pair<std::string, std::int32_t> keys[] = {
        {kKey128, 128}, {kKey192, 192}, {kKey256, 256}, {base64Encode(std::string(20, 'k')), 0},
        {base64Encode(std::string(33, 'k')), 0}, {"", 0},
    };
    for (const auto& [text, bits] : keys) {
        const AESKey key(text);
        EXPECT_EQ(key.bits(), bits) << text;
        EXPECT_EQ(key.bytes().size(), static_cast<std::size_t>(bits / 8)) << text;
    }
    // Only exactly 16 bytes make a vector; one byte short, one byte over or none at all leave it
    // empty.
    for (std::size_t length : {15u, 17u, 0u}) {
        EXPECT_TRUE(AESInitializationVector(base64Encode(std::string(length, 'v'))).empty()) << length;
    }
    EXPECT_EQ(AESInitializationVector(kVector).bytes().size(), 16u);
}

TEST(AES, RefusesBadKeysVectorsAndPartialBlocks) {
    // The cipher text is made with a good key and vector, so each refusal below comes from the bad
    // key or vector alone.
    const std::string cipher = encrypted(kKey128, "secret");
    const std::pair<std::string, std::string> refused[] = {
        {base64Encode(std::string(20, 'k')), kVector},
        {kKey128, base64Encode(std::string(15, 'v'))},
        {kKey128, base64Encode(std::string(17, 'v'))},
        {"", kVector},
    };
    for (const auto& [key, vector] : refused) {
        std::string out = "unchanged";
        EXPECT_FALSE(zel::plat::aesEncryptBase64(AESKey(key), AESInitializationVector(vector), "secret", out));
        EXPECT_FALSE(zel::plat::aesDecryptBase64(AESKey(key), AESInitializationVector(vector), cipher, out));
        // A refused call writes nothing to its output.
        EXPECT_EQ(out, "unchanged");
    }
    // Cipher text that is not whole blocks would make the cipher read past its end.
    for (std::size_t length : {1u, 15u, 20u, 33u}) {
        // None of these lengths is a multiple of 16, so each must be refused before decrypting.
        std::string out = "unchanged";
        EXPECT_FALSE(zel::plat::aesDecryptBase64(AESKey(kKey128), AESInitializationVector(kVector),
                                                 base64Encode(std::string(length, 'c')), out))
            << length;
        EXPECT_EQ(out, "unchanged");
    }
}

// The core Key and InitVector hold the platform objects reached through impl(). Encrypting through
// impl() gives the same cipher text as the platform types above.
TEST(AES, PublicHoldersOwnThePlatformObjects) {
    const zel::core::crypt::aes::Key key(kKey128);
    const zel::core::crypt::aes::InitVector vector(kVector);
    ASSERT_NE(key.impl(), nullptr);
    ASSERT_NE(vector.impl(), nullptr);
    EXPECT_EQ(key.impl()->bits(), 128);
    std::string cipher;
    EXPECT_TRUE(zel::plat::aesEncryptBase64(*key.impl(), *vector.impl(), "tag:Kestrov", cipher));
    EXPECT_EQ(cipher, "hxlxNro6U/VGcxgqZUc3Cw==");
    // Even a key that is refused gets a platform object behind it, so impl() stays usable; that
    // object is only empty.
    EXPECT_TRUE(zel::core::crypt::aes::Key("short").impl()->empty());
}

TEST(SHA1, KnownDigestsInLowerCaseHex) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {std::string("a\0b", 3), "4a3dec2d1f8245280855c42db0ee4239f917fdb8"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(zel::plat::sha1Hex(text), digest) << text.size();
}
