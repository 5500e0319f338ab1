#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Backend/Sdl/SdlHandles.h"

namespace engine {

// The fonts text is measured and drawn with, opened through SDL_ttf (FreeType) at pixel
// sizes. The default font ("" as a label's font) is the first installed of a list of
// CJK-capable system fonts, found at run time; other names are fonts registered in code. A
// font that cannot be found is reported once, and its labels measure 0 and draw nothing.
// Needs TTF_Init to have run (SdlBackend does).
class SdlFontLibrary {
 public:
  // Debian's Japanese gothic fonts, the packaged one first.
  static std::vector<std::filesystem::path> SystemCandidates();

  explicit SdlFontLibrary(std::vector<std::filesystem::path> defaultCandidates = SystemCandidates());
  SdlFontLibrary(const SdlFontLibrary&) = delete;
  SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

  void Register(std::string name, std::filesystem::path file);
  // The file a font name stands for, or none (reported once).
  std::optional<std::filesystem::path> File(std::string_view name);
  // The font at a pixel size (at least 1), or nullptr when it cannot be found or opened.
  TTF_Font* Get(std::string_view name, int pixelSize);
  // Closes the open fonts; they open again when asked for.
  void CloseAll() { open_.clear(); }

 private:
  void ReportOnce(const std::string& key, const std::string& message);

  std::vector<std::filesystem::path> candidates_;
  std::optional<std::filesystem::path> defaultFile_;
  bool located_ = false;
  std::map<std::string, std::filesystem::path, std::less<>> named_;
  std::map<std::pair<std::string, int>, TtfFontPtr> open_;
  std::set<std::string> reported_;
};

}  // namespace engine
