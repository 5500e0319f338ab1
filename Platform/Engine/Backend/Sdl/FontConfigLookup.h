#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct _FcConfig;

namespace engine {

// A font face in a file: a collection (.ttc) holds several, counted from 0.
struct FontFace {
  std::filesystem::path file;
  long index = 0;
};

// Fonts found by name through fontconfig, the desktop's own font lookup, with the
// configuration it reads (FONTCONFIG_FILE, else the system's). Only regular, upright,
// scalable faces in files that are there are answered.
class FontConfigLookup {
 public:
  FontConfigLookup();
  ~FontConfigLookup();
  FontConfigLookup(const FontConfigLookup&) = delete;
  FontConfigLookup& operator=(const FontConfigLookup&) = delete;

  // The family's face, or none when fontconfig has no font of that family.
  std::optional<FontFace> Family(std::string_view family);
  // fontconfig's best face for the language ("ja"), or none when no font covers it.
  std::optional<FontFace> ForLanguage(std::string_view language);

 private:
  struct ConfigDeleter {
    void operator()(_FcConfig* config) const;
  };
  std::unique_ptr<_FcConfig, ConfigDeleter> config_;
};

}  // namespace engine
