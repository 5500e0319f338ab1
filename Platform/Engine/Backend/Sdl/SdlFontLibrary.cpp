/*
 * Finds fonts by name, opens them by pixel size and keeps them open. Get looks among the open
 * fonts first, then asks File for a path; File uses the registered names or, for an empty name, a
 * single search of the candidates. Failures pass through ReportOnce, so a label drawn every frame
 * does not flood the log.
 */
#include "Platform/Engine/Backend/Sdl/SdlFontLibrary.h"

#include "Platform/Engine/Log.h"

namespace engine {

std::vector<std::filesystem::path> SdlFontLibrary::SystemCandidates() {
  return {
      "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
      "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
      "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
      "/usr/share/fonts/truetype/takao-gothic/TakaoGothic.ttf",
  };
}

SdlFontLibrary::SdlFontLibrary(std::vector<std::filesystem::path> defaultCandidates)
    : candidates_(std::move(defaultCandidates)) {}

// A name registered again gets the new path, but sizes already open keep the old font until
// CloseAll.
void SdlFontLibrary::Register(std::string name, std::filesystem::path file) { named_[std::move(name)] = std::move(file); }

std::optional<std::filesystem::path> SdlFontLibrary::File(std::string_view name) {
  if (name.empty()) {
    if (!located_) {
      // Set before the search, so that one that finds nothing is not repeated.
      located_ = true;
      std::error_code ec;
      for (const auto& candidate : candidates_) {
        // With an error code, a path that cannot be examined is passed over instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) {
          defaultFile_ = candidate;
          break;
        }
      }
    }
    if (!defaultFile_) {
      ReportOnce("", "no default font: none of the CJK fonts is installed (scripts/deps installs "
                     "fonts-ipaexfont-gothic); text is not drawn");
    }
    return defaultFile_;
  }
  auto it = named_.find(name);
  if (it == named_.end()) {
    ReportOnce(std::string(name), "missing font \"" + std::string(name) + "\": its text is not drawn");
    return std::nullopt;
  }
  return it->second;
}

TTF_Font* SdlFontLibrary::Get(std::string_view name, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  auto key = std::make_pair(std::string(name), pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  auto file = File(name);
  if (!file) return nullptr;
  TtfFontPtr font(TTF_OpenFont(file->c_str(), pixelSize));
  if (!font) {
    ReportOnce(file->string(), "font " + file->string() + " cannot be opened: " + TTF_GetError());
    return nullptr;
  }
  // The map owns the font; the pointer handed out is good until CloseAll or the library's end.
  TTF_Font* raw = font.get();
  open_.emplace(std::move(key), std::move(font));
  return raw;
}

void SdlFontLibrary::ReportOnce(const std::string& key, const std::string& message) {
  if (reported_.insert(key).second) Log::Error(message);
}

}  // namespace engine
