/*
 * Encrypts and decrypts save data with AES-128-CBC under a key derived from a password by PBKDF2
 * with HMAC-SHA1. Seal draws a random IV, derives the key from it and writes the IV followed by
 * the ciphertext, while Open splits the file the same way and reverses the steps. Both directions
 * share Run. Failures come back as a SaveError, and the output string is assigned only on success.
 */
#include "Platform/SaveFile/SaveCipher.h"

#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace savefile {

namespace {

// Derived keys do not outlive the call.
class WipeOnExit {
 public:
  // Keeps a reference, so the string must be declared before this object. It is then wiped before
  // its own destructor frees the memory.
  explicit WipeOnExit(std::string& secret) : secret_(secret) {}
  ~WipeOnExit() { OPENSSL_cleanse(secret_.data(), secret_.size()); }
  WipeOnExit(const WipeOnExit&) = delete;
  WipeOnExit& operator=(const WipeOnExit&) = delete;

 private:
  std::string& secret_;
};

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

SaveError Fail(SaveErrorCode code, std::string message) { return {code, std::move(message)}; }

SaveError Run(bool encrypt, std::string_view key, std::string_view iv, std::string_view in, std::string& out) {
  // OpenSSL takes the key and IV as bare pointers and reads a fixed number of bytes, so the
  // lengths must be checked here.
  if (key.size() != SaveCipher::kKeySize || iv.size() != SaveCipher::kIvSize) {
    return Fail(SaveErrorCode::Crypto, "AES-128-CBC needs a 16-byte key and IV");
  }
  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1) {
    return Fail(SaveErrorCode::Crypto, "cannot set up AES-128-CBC");
  }
  // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes become 32, and 16 also
  // become 32.
  std::string result(in.size() + SaveCipher::kBlockSize, '\0');
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), Bytes(result), &written, Bytes(in), static_cast<int>(in.size())) != 1) {
    return Fail(SaveErrorCode::Crypto, "AES-128-CBC failed");
  }
  int last = 0;
  // The final step writes the padding when encrypting, and checks and removes it when decrypting.
  // That is why a failure here has its own error code when decrypting.
  if (EVP_CipherFinal_ex(ctx.get(), Bytes(result) + written, &last) != 1) {
    return encrypt ? Fail(SaveErrorCode::Crypto, "AES-128-CBC failed")
                   : Fail(SaveErrorCode::DecryptionFailed, "bad padding (wrong password or damaged bytes)");
  }
  // Cuts the buffer to the bytes really produced, which after decryption is less than the input
  // because the padding is gone.
  result.resize(static_cast<size_t>(written + last));
  out = std::move(result);
  return {};
}

}  // namespace

// The same password, salt and iteration count give the same key, which is what lets Open rebuild
// it. An empty string means failure, and callers must test for it.
std::string SaveCipher::DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t length) {
  std::string key(length, '\0');
  if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Bytes(salt),
                             static_cast<int>(salt.size()), iterations, static_cast<int>(length), Bytes(key)) != 1) {
    return {};
  }
  return key;
}

SaveError SaveCipher::Encrypt(std::string_view key, std::string_view iv, std::string_view plain, std::string& out) {
  return Run(true, key, iv, plain, out);
}

SaveError SaveCipher::Decrypt(std::string_view key, std::string_view iv, std::string_view cipher, std::string& out) {
  // Empty input is refused too, since even an empty body encrypts to one full block of padding.
  if (cipher.empty() || cipher.size() % kBlockSize != 0) {
    return Fail(SaveErrorCode::BadLength, "the ciphertext is not a whole number of blocks");
  }
  return Run(false, key, iv, cipher, out);
}

SaveError SaveCipher::Seal(std::string_view body, std::string_view password, std::string& file) {
  std::string iv(kIvSize, '\0');
  if (RAND_bytes(Bytes(iv), static_cast<int>(iv.size())) != 1) return Fail(SaveErrorCode::Crypto, "no random bytes for the IV");
  // The IV also serves as the salt, so the file carries everything but the password. Changing the
  // salt, kIterations or kKeySize would make existing files unreadable.
  std::string key = DeriveKey(password, iv, kIterations, kKeySize);
  WipeOnExit wipe(key);
  if (key.empty()) return Fail(SaveErrorCode::Crypto, "key derivation failed");
  std::string cipher;
  if (auto error = Encrypt(key, iv, body, cipher)) return error;
  // The IV is moved out only now because Encrypt still needed it. Open expects it first in the
  // file.
  file = std::move(iv);
  file += cipher;
  return {};
}

SaveError SaveCipher::Open(std::string_view file, std::string_view password, std::string& body) {
  if (file.size() < kIvSize + kBlockSize) {
    return Fail(SaveErrorCode::TooShort, std::to_string(file.size()) + " bytes, fewer than an IV and one block");
  }
  const auto iv = file.substr(0, kIvSize);
  const auto cipher = file.substr(kIvSize);
  // Checked before the key is derived, so a file cut short fails without the cost of the
  // iterations.
  if (cipher.size() % kBlockSize != 0) {
    return Fail(SaveErrorCode::BadLength, std::to_string(file.size()) + " bytes: the ciphertext is not a whole number of blocks");
  }
  std::string key = DeriveKey(password, iv, kIterations, kKeySize);
  // Set up before the first return that follows, so the key is wiped on each path out.
  WipeOnExit wipe(key);
  if (key.empty()) return Fail(SaveErrorCode::Crypto, "key derivation failed");
  return Decrypt(key, iv, cipher, body);
}

}  // namespace savefile
