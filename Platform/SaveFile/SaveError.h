#pragma once

#include <string>
#include <string_view>

namespace savefile {

enum class SaveErrorCode {
  None,
  NotFound,          // no file at the path
  Io,                // the file system refused: no permission, disk full, not a folder, read error
  TooLarge,          // more bytes than the settings allow
  TooShort,          // fewer bytes than an initialisation vector and one block
  BadLength,         // the ciphertext is not a whole number of blocks
  DecryptionFailed,  // bad padding: a wrong password or damaged bytes
  Crypto,            // the crypto library failed (no random bytes)
};

// The outcome of a save-file operation; converts to true when it failed. Messages name the
// file and the reason, never the password.
struct SaveError {
  SaveErrorCode code = SaveErrorCode::None;
  std::string message;

  explicit operator bool() const { return code != SaveErrorCode::None; }
  static std::string_view Name(SaveErrorCode code);
};

}  // namespace savefile
