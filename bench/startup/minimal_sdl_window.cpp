// The yardstick for the game's start-up and memory: the least an SDL2 program does to show a
// window (open it, make a renderer as the game does, clear, present). With --frames N it keeps
// presenting at 30 frames a second, for memory figures over a run as long as the game's and the
// idle CPU figures of bench/idle.sh; it stops when asked to quit (window closed, SIGTERM).
// Prints when its first frame was presented, in the game's --time-startup format.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long RealtimeNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  Uint64 start = SDL_GetPerformanceCounter();
  int frames = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else {
      std::printf("usage: %s [--frames N]  (opens a window, presents N frames, default 1)\n", argv[0]);
      return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "no window or renderer: %s\n", SDL_GetError());
    return 1;
  }
  bool quit = false;
  Uint64 first = SDL_GetTicks64();
  for (int frame = 0; frame < frames && !quit; ++frame) {
    for (SDL_Event event; SDL_PollEvent(&event);) quit = quit || event.type == SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, 12, 18, 14, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (frame == 0) {
      double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                  static_cast<double>(SDL_GetPerformanceFrequency());
      std::printf("startup first-frame %.1f ms (clock %lld)\n", ms, RealtimeNanoseconds());
      std::fflush(stdout);
    }
    // 30 a second by the clock, not 33 ms after each frame's own work.
    Uint64 due = first + static_cast<Uint64>(frame + 1) * 1000 / 30;
    Uint64 now = SDL_GetTicks64();
    if (frames > 1 && due > now) SDL_Delay(static_cast<Uint32>(due - now));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
