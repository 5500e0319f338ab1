/*
 * Finds font files, opens them at pixel sizes and splits a line into stretches by font. Get and
 * Runs look in the map of open fonts first; on a miss Face supplies the file, from the registered
 * names or, for the empty name, from a search made on first use. The map owns each font, so the
 * pointers handed out last only until CloseAll. Failures are logged once per key and come back as
 * nullopt, nullptr or an empty list.
 */
#include "Platform/Engine/Backend/Sdl/SdlFontLibrary.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/UI/Utf8.h"

namespace engine {

namespace {

// The key the Latin font is kept open under: no registered name starts with a control byte.
constexpr std::string_view kLatinKey = "\x1flatin";

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

// What was looked for, in words: "fontconfig has none of A, B nor a font for "ja", and none
// of /x, /y is there".
std::string Sought(const SdlFontLibrary::Search& search) {
  std::vector<std::string> files;
  for (const auto& file : search.files) files.push_back(file.string());
  std::string out;
  if (!search.families.empty() || !search.language.empty()) {
    out = "fontconfig has ";
    // For LatinSans the whole sentence reads: fontconfig has no DejaVu Sans, and
    // /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf is not there (scripts/deps installs
    // fonts-dejavu-core).
    if (!search.families.empty()) out += (search.families.size() == 1 ? "no " : "none of ") + Joined(search.families);
    if (!search.language.empty()) {
      out += (search.families.empty() ? "no font for \"" : " nor a font for \"") + search.language + "\"";
    }
  }
  if (!files.empty()) {
    out += (out.empty() ? "" : ", and ") + std::string(files.size() == 1 ? "" : "none of ") + Joined(files) +
           (files.size() == 1 ? " is not there" : " is there");
  }
  if (!search.package.empty()) out += " (scripts/deps installs " + search.package + ")";
  return out;
}

// The lookup belongs to the caller: the first search that names a family or a language fills it
// and the next one reuses it.
std::optional<FontFace> Find(const SdlFontLibrary::Search& search, std::optional<FontConfigLookup>& fontconfig) {
  if (!search.families.empty() || !search.language.empty()) {
    if (!fontconfig) fontconfig.emplace();
    for (const auto& family : search.families) {
      if (auto face = fontconfig->Family(family)) return face;
    }
    if (!search.language.empty()) {
      if (auto face = fontconfig->ForLanguage(search.language)) return face;
    }
  }
  // With an error code the check does not throw, so a path that cannot be read counts as absent
  // and the next file is tried.
  std::error_code ec;
  for (const auto& file : search.files) {
    if (std::filesystem::is_regular_file(file, ec)) return FontFace{file, 0};
  }
  return std::nullopt;
}

// Kana, kanji and the full-width forms: a line with any of them is Japanese and keeps the
// gothic's forms throughout.
bool HasEastAsian(std::string_view line) {
  for (size_t at = 0; at < line.size();) {
    const char32_t cp = Utf8::Next(line, at);
    // Pictographs from U+1F300 to U+1F64F do not make a line Japanese: English text ending in
    // U+1F600 still gets the Latin font for its letters.
    if (Utf8::IsWide(cp) && !(cp >= 0x1F300 && cp <= 0x1F64F)) return true;
  }
  return false;
}

}  // namespace

SdlFontLibrary::Search SdlFontLibrary::JapaneseGothic() {
  return {{"IPAexGothic", "IPAGothic", "Noto Sans CJK JP", "VL Gothic", "TakaoGothic"},
          "ja",
          {
              "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
              "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
              "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
              "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
              "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
              "/usr/share/fonts/truetype/takao-gothic/TakaoGothic.ttf",
          },
          "fonts-ipaexfont-gothic"};
}

SdlFontLibrary::Search SdlFontLibrary::LatinSans() {
  return {{"DejaVu Sans"}, "", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, "fonts-dejavu-core"};
}

SdlFontLibrary::SdlFontLibrary(Search text, Search latin) : textSearch_(std::move(text)), latinSearch_(std::move(latin)) {}

// Registering a name again replaces its file, but sizes already open keep the old one until
// CloseAll.
void SdlFontLibrary::Register(std::string name, std::filesystem::path file) { named_[std::move(name)] = std::move(file); }

void SdlFontLibrary::Locate() {
  if (located_) return;
  // Set before the searches, so that a failed one is not repeated for every label; a font
  // installed later is not noticed by this object.
  located_ = true;
  // One fontconfig configuration for both searches, made only when one asks it.
  std::optional<FontConfigLookup> fontconfig;
  text_ = Find(textSearch_, fontconfig);
  // Without the text font Runs returns before it needs a Latin one, so that search is skipped.
  if (text_) latin_ = Find(latinSearch_, fontconfig);
  if (text_ && !latin_) {
    Log::Warning("no Latin font: " + Sought(latinSearch_) + "; English and German are drawn in the Japanese font");
  }
}

std::optional<FontFace> SdlFontLibrary::Face(std::string_view name) {
  if (name.empty()) {
    Locate();
    if (!text_) ReportOnce("", "no default font: " + Sought(textSearch_) + "; text is not drawn");
    return text_;
  }
  auto it = named_.find(name);
  if (it == named_.end()) {
    ReportOnce(std::string(name), "missing font \"" + std::string(name) + "\": its text is not drawn");
    return std::nullopt;
  }
  return FontFace{it->second, 0};
}

TTF_Font* SdlFontLibrary::Get(std::string_view name, int pixelSize) {
  // Clamped before the key is built, so 0 and negative sizes share the entry of size 1.
  if (pixelSize < 1) pixelSize = 1;
  if (auto it = open_.find(std::make_pair(std::string(name), pixelSize)); it != open_.end()) return it->second.get();
  auto face = Face(name);
  return face ? Open(std::string(name), *face, pixelSize) : nullptr;
}

TTF_Font* SdlFontLibrary::Open(const std::string& key, const FontFace& face, int pixelSize) {
  // Takes the slot first, then fills it or erases it below, so the map never keeps a null font.
  auto [it, fresh] = open_.try_emplace(std::make_pair(key, pixelSize));
  if (!fresh) return it->second.get();
  it->second.reset(TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index));
  if (!it->second) {
    // Keyed by file, so one bad file is reported once however many sizes or names ask for it.
    // Later calls still try to open it.
    ReportOnce(face.file.string(), "font " + face.file.string() + " cannot be opened: " + TTF_GetError());
    open_.erase(it);
    return nullptr;
  }
  return it->second.get();
}

std::vector<SdlFontLibrary::Run> SdlFontLibrary::Runs(std::string_view name, int pixelSize, std::string_view line) {
  TTF_Font* base = Get(name, pixelSize);
  if (!base) return {};
  // Get has to come first: for the empty name it leads to Locate, now or when the font was first
  // opened, and that sets latin_.
  TTF_Font* latin = name.empty() && latin_ ? Open(std::string(kLatinKey), *latin_, std::max(1, pixelSize)) : nullptr;
  if (!latin || HasEastAsian(line)) return {{base, std::string(line)}};
  // The Latin font's glyphs where it has them; the gothic's for the rest (signs it lacks).
  std::vector<Run> runs;
  // Next moves `at` past one character, and neighbours in the same font join one run. If the Latin
  // font lacks only X, "abXc" becomes "ab" in Latin, "X" in the gothic and "c" in Latin.
  for (size_t at = 0; at < line.size();) {
    const size_t start = at;
    const char32_t cp = Utf8::Next(line, at);
    TTF_Font* font = TTF_GlyphIsProvided32(latin, cp) ? latin : base;
    if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
    runs.back().text.append(line.substr(start, at - start));
  }
  return runs;
}

void SdlFontLibrary::ReportOnce(const std::string& key, const std::string& message) {
  if (reported_.insert(key).second) Log::Error(message);
}

}  // namespace engine
