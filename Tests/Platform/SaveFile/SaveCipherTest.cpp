/*
 * Checks the encryption of save files from the parts up to the whole. Key derivation and AES-CBC
 * are compared with published vectors, then a file made by another tool must open, and finally
 * Seal and Open are tested for layout, sizes and damaged input. A sealed file is a 16-byte IV
 * followed by the ciphertext, and that IV also serves as the salt for the key. The calls return an
 * error that tests false on success, hence the many ASSERT_FALSE.
 */
#include "Platform/SaveFile/SaveCipher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using savefile::SaveCipher;
using savefile::SaveErrorCode;

std::string FromHex(std::string_view hex) {
  std::string out;
  // Takes two digits at a time and drops an odd last one; stoi throws on a pair that does not
  // start with a hex digit.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  // Through unsigned char, as a negative char would index before the start of the digits.
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// RFC 6070; the 16777216-iteration case is left out for time.
TEST(SaveCipherTest, Pbkdf2HmacSha1MatchesRfc6070) {
  using namespace std::string_literals;
  struct Case {
    // Strings and not C pointers, because one case has a zero byte inside both password and salt;
    // its s suffix keeps the full length.
    std::string password;
    std::string salt;
    int iterations;
    // SHA-1 gives 20 bytes per block, so the case with 25 bytes needs a second block that is cut
    // short.
    size_t length;
    std::string_view expected;
  };
  const Case cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToHex(SaveCipher::DeriveKey(c.password, c.salt, c.iterations, c.length)), c.expected)
        << c.iterations << " iterations, " << c.length << " bytes";
  }
}

// NIST SP 800-38A F.2.1 and F.2.2 (CBC-AES128). Padding adds one block after the four.
TEST(SaveCipherTest, AesCbcMatchesNistSp80038a) {
  const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const auto plain = FromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const auto expected = FromHex(
      "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
      "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");

  std::string cipher;
  ASSERT_FALSE(SaveCipher::Encrypt(key, iv, plain, cipher));
  // 64 bytes of plain text already fill four blocks, so the padding is a whole block of its own:
  // 64 + 16 = 80. The published vector has no padding, so only the first 64 bytes are compared.
  ASSERT_EQ(cipher.size(), 80u);
  EXPECT_EQ(ToHex(cipher.substr(0, 64)), ToHex(expected));

  std::string back;
  ASSERT_FALSE(SaveCipher::Decrypt(key, iv, cipher, back));
  EXPECT_EQ(back, plain);
  // The published ciphertext alone ends in no valid padding.
  EXPECT_EQ(SaveCipher::Decrypt(key, iv, expected, back).code, SaveErrorCode::DecryptionFailed);
}

// Made with the openssl command line: "openssl kdf ... PBKDF2" then "openssl enc -aes-128-cbc".
TEST(SaveCipherTest, OpensAFileSealedByAnotherImplementation) {
  const std::string body =
      R"({"SelectedOjisan":1,"SelectedType":0,"SelectedRow":1,"AngryCount":0,"ReadFireCount":0,)"
      R"("ReleaseOjisanList":[1,2],"IsBigObasan":false,"IsObasan":false,"HitFiexd":false,"NewFlag":false,)"
      R"("ReadAngryCount":0,"IsDataMigration":false})";
  const auto file = FromHex(
      "000102030405060708090a0b0c0d0e0f"
      "612873b7e44cbcca07941395f6359f3eda29d89d810776820fff4dadece3ec572941b941d489b0b1cf31dcf67b526d20"
      "f0430851f2b9d5130bcaf99a52326b9e8ad76942ebabff24900836fce139a3fe41a6d1be60d2fcbfbdf8ee2de16ad917"
      "8175b4483ea626cf953ce1ccb09261807e90dc28f78827ccd7cb75ba038d595913fe69c07797d2205f541c7a7403ae1d"
      "0f1ea0aa145e11f7b98135f381e1a595c6161ca2f72870f2f2cc6a578086c0f6f74ada0e23caa7c2610b840644d97748"
      "ea16f0911d04f6be8f9b3653d06e90b02a4f467156b5dbbddf9378ec8e4e36d98214cd9ed30737e816d59e05b357493a");
  ASSERT_EQ(body.size(), 225u);
  // 16 bytes of IV and 240 of ciphertext, the 225 bytes of the body padded to the next multiple of
  // 16.
  ASSERT_EQ(file.size(), 256u);
  // Checks the key by itself, so that a failure to open the file can be traced to either the
  // derivation or the decryption.
  EXPECT_EQ(ToHex(SaveCipher::DeriveKey("wickerlight", file.substr(0, 16), 100, 16)), "ae4de47d97721eefe392fbcdf8b0abb9");

  std::string opened;
  ASSERT_FALSE(SaveCipher::Open(file, "wickerlight", opened));
  EXPECT_EQ(opened, body);
  // This IV and this wrong password give a bad final block.
  EXPECT_EQ(SaveCipher::Open(file, "wickerlighx", opened).code, SaveErrorCode::DecryptionFailed);
}

TEST(SaveCipherTest, SealLaysOutAFreshIvThenTheCiphertext) {
  struct Case {
    size_t bodySize;
    size_t fileSize;
  };
  // The size is 16 + (n / 16 + 1) x 16 with whole division. 15 bytes fit one block with their
  // padding, giving 32; 16 bytes need a second block, giving 48.
  for (const Case c : {Case{0, 32}, Case{15, 32}, Case{16, 48}, Case{225, 256}}) {
    const std::string body(c.bodySize, 'x');
    std::string a;
    std::string b;
    ASSERT_FALSE(SaveCipher::Seal(body, "pw", a));
    ASSERT_FALSE(SaveCipher::Seal(body, "pw", b));
    EXPECT_EQ(a.size(), c.fileSize);
    EXPECT_EQ(SaveCipher::SealedSize(c.bodySize), c.fileSize);
    // The same body and password sealed twice must start with different IVs.
    EXPECT_NE(a.substr(0, 16), b.substr(0, 16));

    // Decrypts by the documented scheme alone.
    std::string plain;
    // 100 iterations and a 16-byte key, with the file's first 16 bytes as the salt. Going around
    // Open shows that Seal keeps to this layout and not merely that the two agree with each other.
    const auto key = SaveCipher::DeriveKey("pw", a.substr(0, 16), 100, 16);
    ASSERT_FALSE(SaveCipher::Decrypt(key, a.substr(0, 16), a.substr(16), plain));
    EXPECT_EQ(plain, body);
  }
}

TEST(SaveCipherTest, DamagedFilesAreErrorsNotCrashes) {
  std::string good;
  // Two bytes of body seal to 32 bytes, the smallest size a sealed file can have.
  ASSERT_FALSE(SaveCipher::Seal("{}", "pw", good));
  struct Case {
    std::string file;
    SaveErrorCode code;
  };
  // An IV without any ciphertext is too short, as the padding always leaves at least one block. 33
  // bytes are long enough but leave 17 after the IV, which is no multiple of 16.
  const Case cases[] = {
      {"", SaveErrorCode::TooShort},
      {std::string(10, 'a'), SaveErrorCode::TooShort},
      {good.substr(0, 16), SaveErrorCode::TooShort},
      {good + "x", SaveErrorCode::BadLength},
      {std::string(33, 'a'), SaveErrorCode::BadLength},
  };
  for (const auto& c : cases) {
    // Filled beforehand to show that these failures leave the caller's string as it was.
    std::string body = "untouched";
    EXPECT_EQ(SaveCipher::Open(c.file, "pw", body).code, c.code) << c.file.size() << " bytes";
    EXPECT_EQ(body, "untouched");
  }
}

}  // namespace
