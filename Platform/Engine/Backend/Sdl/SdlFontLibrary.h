#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Backend/Sdl/FontConfigLookup.h"
#include "Platform/Engine/Backend/Sdl/SdlHandles.h"

namespace engine {

// The fonts text is measured and drawn with, opened through SDL_ttf (FreeType) at pixel
// sizes. The default font ("" as a label's font) is a Japanese gothic found through
// fontconfig, else at the files Debian installs it to; a line without any East Asian
// character takes its glyphs from a Latin font where that has them, so that English and
// German sit on the baseline instead of in the gothic's full-width forms. Other names are
// fonts registered in code. A font that cannot be found is reported once, and its labels
// measure 0 and draw nothing. Needs TTF_Init to have run (SdlBackend does).
class SdlFontLibrary {
 public:
  // Where a font is looked for: each family through fontconfig, then any face fontconfig has
  // for the language, then the first of the files that is there.
  struct Search {
    std::vector<std::string> families;
    std::string language;  // "" asks for none
    std::vector<std::filesystem::path> files;
    std::string package;  // the Debian package that installs it, for the message
  };
  // The Japanese gothic the game's texts are drawn with.
  static Search JapaneseGothic();
  // The Latin font of lines without Japanese.
  static Search LatinSans();

  // A stretch of a line drawn in one font.
  struct Run {
    TTF_Font* font = nullptr;
    std::string text;
  };

  explicit SdlFontLibrary(Search text = JapaneseGothic(), Search latin = LatinSans());
  SdlFontLibrary(const SdlFontLibrary&) = delete;
  SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

  void Register(std::string name, std::filesystem::path file);
  // The face a font name stands for, or none (reported once).
  std::optional<FontFace> Face(std::string_view name);
  // The font at a pixel size (at least 1), or nullptr when it cannot be found or opened. For
  // the default font, the gothic: it sets the height of every line.
  TTF_Font* Get(std::string_view name, int pixelSize);
  // A line of well-formed UTF-8 in the runs it is drawn in, in order; empty when the font is
  // not there.
  std::vector<Run> Runs(std::string_view name, int pixelSize, std::string_view line);
  // Closes the open fonts; they open again when asked for.
  void CloseAll() { open_.clear(); }

 private:
  void Locate();
  TTF_Font* Open(const std::string& key, const FontFace& face, int pixelSize);
  void ReportOnce(const std::string& key, const std::string& message);

  Search textSearch_;
  Search latinSearch_;
  bool located_ = false;
  std::optional<FontFace> text_;
  std::optional<FontFace> latin_;
  std::map<std::string, std::filesystem::path, std::less<>> named_;
  std::map<std::pair<std::string, int>, TtfFontPtr> open_;
  std::set<std::string> reported_;
};

}  // namespace engine
