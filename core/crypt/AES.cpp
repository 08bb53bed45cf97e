/*
 * Holders of an AES key and an initialisation vector, each owning the platform object parsed from
 * base64 text.
 */
#include "core/crypt/AES.h"

#include "zel_plat/Sources/crypt/AES.h"

namespace zel::core::crypt::aes {

Key::Key(const std::string& base64) : impl_(new zel::plat::AESKey(base64)) {}
Key::~Key() { delete impl_; }

InitVector::InitVector(const std::string& base64) : impl_(new zel::plat::AESInitializationVector(base64)) {}
InitVector::~InitVector() { delete impl_; }

}  // namespace zel::core::crypt::aes
