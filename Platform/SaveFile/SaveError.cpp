/*
 * Gives each save error code a fixed phrase; the views returned point at string literals, so they
 * stay valid for the whole run.
 */
#include "Platform/SaveFile/SaveError.h"

namespace savefile {

std::string_view SaveError::Name(SaveErrorCode code) {
  switch (code) {
    case SaveErrorCode::None: return "none";
    case SaveErrorCode::NotFound: return "not found";
    case SaveErrorCode::Io: return "i/o error";
    case SaveErrorCode::TooLarge: return "too large";
    case SaveErrorCode::TooShort: return "too short";
    case SaveErrorCode::BadLength: return "wrong length";
    case SaveErrorCode::DecryptionFailed: return "decryption failed";
    case SaveErrorCode::Crypto: return "crypto failure";
  }
  // Reached only by a value outside the enumeration, such as a cast integer.
  return "unknown";
}

}  // namespace savefile
