/*
 * Turns a family name or a language code into a font file and face index. Both lookups start from
 * the same regular, upright, scalable request, add their one criterion, and hand it to a shared
 * matcher along with a test for the answer. The matcher yields nothing if any step fails, so
 * callers see one kind of miss.
 */
#include "Platform/Engine/Backend/Sdl/FontConfigLookup.h"

#include <fontconfig/fontconfig.h>

namespace engine {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Chars(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

PatternPtr RegularPattern() {
  PatternPtr p(FcPatternCreate());
  if (!p) return nullptr;
  FcPatternAddInteger(p.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(p.get(), FC_SCALABLE, FcTrue);
  return p;
}

// A font can list several family names, such as one per language, so each is tried until
// fontconfig has no more; case is ignored.
bool HasFamily(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, Chars(family)) == 0) return true;
  }
  return false;
}

// Only an exact language counts: a font listing zh-cn alone is refused for zh-tw, which fontconfig
// reports as a different territory.
bool CoversLanguage(FcPattern* font, const std::string& language) {
  FcLangSet* languages = nullptr;
  return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
         FcLangSetHasLang(languages, Chars(language)) == FcLangEqual;
}

// fontconfig always answers with its nearest font; a face is taken only when it is what was
// asked for.
template <typename Accept>
std::optional<FontFace> Match(FcConfig* config, PatternPtr pattern, Accept accept) {
  if (!config || !pattern) return std::nullopt;
  // Both substitutions must come before FcFontMatch, which expects a pattern already completed by
  // the configuration's rules and defaults.
  if (!FcConfigSubstitute(config, pattern.get(), FcMatchPattern)) return std::nullopt;
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr font(FcFontMatch(config, pattern.get(), &result));
  if (!font || result != FcResultMatch || !accept(font.get())) return std::nullopt;
  FcChar8* file = nullptr;
  FcBool scalable = FcFalse;
  int index = 0;
  if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  if (FcPatternGetBool(font.get(), FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) return std::nullopt;
  FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
  // The path is copied here because the string belongs to the matched pattern, freed on return.
  FontFace face{reinterpret_cast<const char*>(file), index};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(face.file, ec)) return std::nullopt;
  return face;
}

}  // namespace

void FontConfigLookup::ConfigDeleter::operator()(_FcConfig* config) const { FcConfigDestroy(config); }

FontConfigLookup::FontConfigLookup() : config_(FcInitLoadConfigAndFonts()) {}

FontConfigLookup::~FontConfigLookup() = default;

std::optional<FontFace> FontConfigLookup::Family(std::string_view family) {
  // A string_view need not end in a null, which fontconfig's C strings require.
  const std::string name(family);
  PatternPtr p = RegularPattern();
  if (p) FcPatternAddString(p.get(), FC_FAMILY, Chars(name));
  return Match(config_.get(), std::move(p), [&name](FcPattern* font) { return HasFamily(font, name); });
}

std::optional<FontFace> FontConfigLookup::ForLanguage(std::string_view language) {
  const std::string name(language);
  PatternPtr p = RegularPattern();
  if (p) {
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, Chars(name));
    FcPatternAddLangSet(p.get(), FC_LANG, languages);
    // The pattern keeps its own copy of the set.
    FcLangSetDestroy(languages);
  }
  return Match(config_.get(), std::move(p), [&name](FcPattern* font) { return CoversLanguage(font, name); });
}

}  // namespace engine
