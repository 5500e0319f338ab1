/*
 * Measures and draws a line given as runs: Width adds up the runs' widths, while Render draws each
 * run by itself and joins the pictures on a shared baseline. Both give up at the first run that
 * SDL_ttf rejects.
 */
#include "Platform/Engine/Backend/Sdl/SdlTextLine.h"

#include <algorithm>

namespace engine {

// No runs give 0 and true; after a failure `width` holds only the sum so far.
bool SdlTextLine::Width(const std::vector<SdlFontLibrary::Run>& runs, int& width) {
  width = 0;
  for (const auto& run : runs) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) != 0) return false;
    width += w;
  }
  return true;
}

SdlSurfacePtr SdlTextLine::Render(const std::vector<SdlFontLibrary::Run>& runs, TTF_Font* base, int& rise) {
  rise = 0;
  if (runs.empty()) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  std::vector<SdlSurfacePtr> pieces;
  // A run's picture starts its font's ascent above the baseline.
  int ascent = 0, below = 0, width = 0;
  for (const auto& run : runs) {
    SdlSurfacePtr piece(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white));
    if (!piece) return nullptr;
    ascent = std::max(ascent, TTF_FontAscent(run.font));
    below = std::max(below, piece->h - TTF_FontAscent(run.font));
    width += piece->w;
    pieces.push_back(std::move(piece));
  }
  // With ascents of 18 for `base` and 20 for the tallest run, rise is 2; a lone run with ascent 16
  // gives -2, a top below the base line's.
  rise = ascent - TTF_FontAscent(base);
  if (pieces.size() == 1) return std::move(pieces.front());
  SdlSurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, width, ascent + below, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!line) return nullptr;
  // Clear white, so that the edges blended onto it keep their colour.
  SDL_FillRect(line.get(), nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
  int x = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    SDL_Rect at{x, ascent - TTF_FontAscent(runs[i].font), pieces[i]->w, pieces[i]->h};
    SDL_SetSurfaceBlendMode(pieces[i].get(), SDL_BLENDMODE_BLEND);
    // SDL writes the clipped rectangle back into `at`, so x advances by the piece's own width.
    SDL_BlitSurface(pieces[i].get(), nullptr, line.get(), &at);
    x += pieces[i]->w;
  }
  return line;
}

}  // namespace engine
