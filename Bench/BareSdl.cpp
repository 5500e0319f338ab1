// The floor under a run of the game. Without arguments: SDL started on its dummy video driver,
// one 640x1136 surface, and out; scripts/bench compares the CPU of `tallywick --offscreen
// --frames 1` with this. With `--window FRAMES [software]`: the game's window on the display,
// cleared and presented FRAMES times at 60 a second by the renderer the game would pick (the
// software one when asked), the floor under a frame of the game in a window.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Window(int frames, bool software) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 1136, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1,
                                  software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (!renderer) return 1;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  for (int i = 0; i < frames; ++i) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Paced like the game when the renderer does not wait for the display.
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(frequency);
    if (software && elapsed < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - elapsed) * 1000.0));
    last = SDL_GetPerformanceCounter();
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--window") == 0) {
    return Window(std::atoi(argv[2]), argc >= 4 && std::string(argv[3]) == "software");
  }
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
  const int status = surface ? 0 : 1;
  SDL_FreeSurface(surface);
  SDL_Quit();
  return status;
}
