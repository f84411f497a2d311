// Shows which textures the stand-in for a card keeps in memory after SDL_DestroyTexture. A page of 16 MiB is drawn on a
// canvas of the window's size that is then copied to the window, once or more in a frame, each change of target a
// flush of the card's work, and let go among frames that copy as often or less; or drawn only in a corner of the
// window, with no flush but the present. Prints the resident memory before the page is let go, at once after, 30
// frames later, and after one frame that copies BUSY times. Blocks of a MiB or more are mapped on their own, as they
// are before the first is freed, so that each goes back as it is freed: the heap would keep those freed after it.
// Usage: clang-19 -O2 tools/Bench/TexturesKept.c $(pkgconf --cflags --libs sdl2) -o OUT, then
// tools/with-display -s '-screen 0 540x960x24' OUT [BUSY], BUSY 20 unless said. Then, of pages let go among frames that
// draw a corner, how many the next two frames took away, each drawn through the canvas in bands: each band drawn on the
// canvas, whole or only in a corner, and copied to the window, two flushes a band.
#include <SDL.h>
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>

static SDL_Renderer* renderer;
static SDL_Texture* canvas;
static SDL_Texture* small;

static double ResidentMiB(void) {
    FILE* file = fopen("/proc/self/statm", "r");
    long size = 0, resident = 0;
    if (!file || fscanf(file, "%ld %ld", &size, &resident) != 2) resident = 0;
    if (file) fclose(file);
    return (double)resident * 4096 / (1 << 20);
}

static SDL_Texture* Page(int side) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    Uint32* pixels = malloc((size_t)side * side * 4);
    for (size_t i = 0; i < (size_t)side * side; ++i) pixels[i] = 0xFF000000u | (Uint32)(i * 2654435761u);
    SDL_UpdateTexture(texture, NULL, pixels, side * 4);
    free(pixels);
    return texture;
}

// A frame that draws the texture on the canvas and the canvas on the window `copies` times; with none, the texture
// small in a corner of the window, the present its only flush.
static void Frame(SDL_Texture* texture, int copies) {
    for (int i = 0; i < copies; ++i) {
        SDL_SetRenderTarget(renderer, canvas);
        SDL_RenderCopy(renderer, texture ? texture : small, NULL, NULL);
        SDL_SetRenderTarget(renderer, NULL);
        SDL_RenderCopy(renderer, canvas, NULL, NULL);
    }
    if (copies == 0) SDL_RenderCopy(renderer, texture ? texture : small, NULL, &(SDL_Rect){0, 0, 32, 32});
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
}

// A frame that goes to the window through the canvas in `bands` bands, each drawn on the canvas, whole with `isWhole`
// or else only in a corner of the first, and copied to the window: two flushes a band.
static void Walk(int bands, int isWhole) {
    for (int band = 0; band < bands; ++band) {
        const SDL_Rect part = {0, 960 * band / bands, 540, 960 * (band + 1) / bands - 960 * band / bands};
        SDL_SetRenderTarget(renderer, canvas);
        if (isWhole || band == 0) SDL_RenderCopy(renderer, small, NULL, isWhole ? &part : &(SDL_Rect){0, 0, 32, 32});
        SDL_SetRenderTarget(renderer, NULL);
        SDL_RenderCopy(renderer, canvas, &part, &part);
    }
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
}

// Draws a page in `drawnIn` frames that copy `copiesDrawn` times each, then lets it go among frames that copy
// `copiesAfter` times.
static void LetGoAfter(const char* what, int drawnIn, int copiesDrawn, int copiesAfter, int busy) {
    SDL_Texture* page = Page(2048);
    for (int i = 0; i < drawnIn; ++i) Frame(page, copiesDrawn);
    for (int i = 0; i < 30; ++i) Frame(NULL, copiesAfter);
    const double before = ResidentMiB();
    SDL_DestroyTexture(page);
    const double after = ResidentMiB();
    for (int i = 0; i < 30; ++i) Frame(NULL, copiesAfter);
    const double later = ResidentMiB();
    Frame(NULL, busy);
    printf("%s: %.1f MiB, let go %.1f, 30 frames later %.1f, after a frame that copies %d times %.1f\n", what, before,
           after, later, busy, ResidentMiB());
}

// Of pages each drawn in frames that copy `copiesDrawn` times and let go among frames that draw a corner, those that
// did not go at once: how many, and how many of them went within two frames that walk the lists in `bands` bands.
static void WalkedAway(int copiesDrawn, int bands, int isWhole, int tries) {
    int kept = 0, gone = 0;
    for (int i = 0; i < tries; ++i) {
        SDL_Texture* page = Page(2048);
        for (int j = 0; j < 5; ++j) Frame(page, copiesDrawn);
        for (int j = 0; j < 10; ++j) Frame(NULL, 0);
        const double before = ResidentMiB();
        SDL_DestroyTexture(page);
        if (before - ResidentMiB() < 8) {
            ++kept;
            Walk(bands, isWhole);
            Walk(bands, isWhole);
            gone += before - ResidentMiB() > 8;
        }
        Frame(NULL, 20);
    }
    printf("Drawn in frames that copy %d times, let go, walked in %d bands %s: gone in %d of %d kept\n", copiesDrawn,
           bands, isWhole ? "drawn whole" : "copied only", gone, kept);
}

int main(int argc, char** argv) {
    const int busy = argc > 1 ? atoi(argv[1]) : 20;
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Textures kept", 0, 0, 540, 960, 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return 1;
    canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 540, 960);
    small = Page(64);
    for (int i = 0; i < 10; ++i) Frame(NULL, 0);
    LetGoAfter("Drawn in a frame that copies BUSY times, let go among frames that draw a corner", 1, busy, 0, busy);
    LetGoAfter("Drawn in a corner, let go among frames that draw a corner", 5, 0, 0, busy);
    LetGoAfter("Drawn in frames that copy twice, let go among frames that draw a corner", 5, 2, 0, busy);
    LetGoAfter("Drawn in frames that copy twice, let go among them", 5, 2, 2, busy);
    LetGoAfter("Drawn in frames that copy twice, let go among frames that copy once", 5, 2, 1, busy);
    for (int isWhole = 0; isWhole <= 1; ++isWhole)
        for (int copies = 2; copies <= 3; ++copies)
            for (int bands = 1; bands <= 4; ++bands) WalkedAway(copies, bands, isWhole, 8);
    return 0;
}
