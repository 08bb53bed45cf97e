// Public holders of an AES key and an AES-CBC initialisation vector, each given as base64
// text. Framework code that encrypts reads the platform objects through impl().
#pragma once
#include <string>

namespace zel::plat {
class AESKey;
class AESInitializationVector;
}  // namespace zel::plat

namespace zel::core::crypt::aes {

class Key {
public:
    explicit Key(const std::string& base64);
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    virtual ~Key();

    const zel::plat::AESKey* impl() const { return impl_; }

private:
    zel::plat::AESKey* impl_;
};

class InitVector {
public:
    explicit InitVector(const std::string& base64);
    InitVector(const InitVector&) = delete;
    InitVector& operator=(const InitVector&) = delete;
    virtual ~InitVector();

    const zel::plat::AESInitializationVector* impl() const { return impl_; }

private:
    zel::plat::AESInitializationVector* impl_;
};

}  // namespace zel::core::crypt::aes
