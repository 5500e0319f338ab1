#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Platform/SaveFile/SaveError.h"

namespace savefile {

// The save file's encryption, on OpenSSL's libcrypto. A file is 16 random bytes of IV, then
// the body in AES-128-CBC with PKCS#7 padding; the key is PBKDF2-HMAC-SHA1 of the password's
// UTF-8 bytes with the IV as salt, 100 iterations, 16 bytes. No header, no authentication.
class SaveCipher {
 public:
  static constexpr size_t kIvSize = 16;
  static constexpr size_t kKeySize = 16;
  static constexpr size_t kBlockSize = 16;
  static constexpr int kIterations = 100;

  // The size of the file that holds a body of n bytes.
  static constexpr size_t SealedSize(size_t n) { return kIvSize + kBlockSize * (n / kBlockSize + 1); }

  // PBKDF2 with HMAC-SHA1 (RFC 2898); empty only if the library fails.
  static std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t length);
  static SaveError Encrypt(std::string_view key, std::string_view iv, std::string_view plain, std::string& out);
  static SaveError Decrypt(std::string_view key, std::string_view iv, std::string_view cipher, std::string& out);

  // The whole file for body under a fresh IV.
  static SaveError Seal(std::string_view body, std::string_view password, std::string& file);
  // The body of a whole file.
  static SaveError Open(std::string_view file, std::string_view password, std::string& body);
};

}  // namespace savefile
