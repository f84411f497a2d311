// Preloaded by tools/Bench/window: prints the wall clock and the CPU time, in milliseconds, after each frame shown,
// and then whether the frame was one plain colour. Frames are read back only until one is not, since reading costs.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long Milliseconds(clockid_t clock) {
    struct timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

static int s_HasShownPicture;

static int IsPlain(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return 1;
    Uint32* pixels = malloc((size_t)width * height * sizeof(Uint32));
    if (!pixels) return 1;
    int plain = 1;
    if (SDL_RenderReadPixels(renderer, NULL, SDL_PIXELFORMAT_ARGB8888, pixels, width * (int)sizeof(Uint32)) == 0) {
        for (long i = 1; plain && i < (long)width * height; ++i) plain = pixels[i] == pixels[0];
    }
    free(pixels);
    return plain;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*present)(SDL_Renderer*);
    if (!present) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    const int plain = s_HasShownPicture ? 0 : IsPlain(renderer);
    s_HasShownPicture = !plain;
    present(renderer);
    dprintf(1, "%ld %ld %s\n", Milliseconds(CLOCK_REALTIME), Milliseconds(CLOCK_PROCESS_CPUTIME_ID),
            plain ? "plain" : "picture");
}
