// Preloaded by tools/Bench/window: prints the wall clock and the CPU time, in milliseconds, after each frame shown.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>

static long Milliseconds(clockid_t clock) {
    struct timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

void SDL_RenderPresent(void* renderer) {
    void (*present)(void*) = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    dprintf(1, "%ld %ld\n", Milliseconds(CLOCK_REALTIME), Milliseconds(CLOCK_PROCESS_CPUTIME_ID));
}
