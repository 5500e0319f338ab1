// The floor under an offscreen run: SDL started on its dummy video driver, one 640x1136 surface,
// and out. scripts/bench compares the CPU of `tallywick --offscreen --frames 1` with this.
#include <SDL.h>

#include <cstdlib>

int main() {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
  const int status = surface ? 0 : 1;
  SDL_FreeSurface(surface);
  SDL_Quit();
  return status;
}
