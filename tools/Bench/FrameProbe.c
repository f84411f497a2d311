// Preloaded by the window benches of tools/Bench, which build it with frame-probe.sh: prints the wall clock and the CPU
// time, in milliseconds, after each frame shown, and then whether the frame was one plain colour. Frames are read back
// only until one is not, since reading costs.
//
// With FRAME_TIMES set, it also times the work of each frame on the game's thread (the process's first), and writes
// a line to the standard error, among the game's log, once the frame is over:
//   frame WALL_CLOCK_MS WORK_MS CPU_MS PRESENT_MS SHOWN START UPLOAD_MS UPLOADED HELD PRESENT_CPU_MS
// A frame begins as the game polls its events, and ends as it next waits for a frame, or polls again without waiting
// when it is late: the wait between frames is left out, and whatever the game does in between counts, its present
// among it. SHOWN is 0 for the frames of the game's start, up to and with the first picture, and START is when
// the frame began on the monotonic clock, in seconds, as `perf record -k CLOCK_MONOTONIC` stamps its samples.
// UPLOAD_MS is the time spent making textures and copying pictures into them (SDL_CreateTexture, SDL_UpdateTexture),
// and UPLOADED the megapixels copied; each texture made in a frame writes a line of its own before the frame's,
//   texture WIDTH HEIGHT ACCESS MS AT_MS CPU_MS
// its access (static, streaming or target), the time that making it took, when it was made, from the frame's start,
// and the CPU time of the game's thread in it, which a loaded machine stretches far less than the wall clock: the
// window's layers and canvas are targets, the pages static. HELD is 1 for a frame that set out to draw on the card, as it asks the size of
// its picture, and showed nothing but put pictures on the card: one held for its pages, whose screen stands still
// meanwhile, rather than one that found nothing to draw again. PRESENT_CPU_MS is the CPU time of the game's thread
// in SDL_RenderPresent: CPU_MS less it is the frame's work before the present, the game's own and the window
// renderer's drawing on the card, with the textures that it makes, among it. The waits
// are the game's own calls of SDL_WaitEventTimeout and nanosleep; another library's sleep within a frame counts as the
// frame's.
//
// With FRAME_DIGESTS=FILE, it reads back every frame just before it is shown and writes a digest of its pixels to
// FILE, a line a frame: two builds that draw the same frames alike write the same lines.
//
// With FSYNCS=FILE, it writes a line to FILE for each fsync and fdatasync of any of the game's threads, the game's
// own libraries' among them, as strace -f -T -y writes it: `THREAD fsync(FD</path>) = RESULT <SECONDS>`. Unlike
// strace, which slowed the frames of a window by half, it stops nothing.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <link.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static long Milliseconds(clockid_t clock) {
    struct timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

static double Seconds(clockid_t clock) {
    struct timespec now;
    clock_gettime(clock, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static int s_HasShownPicture;

// The frame's pixels, read back, for FRAME_DIGESTS.
static void WriteDigest(SDL_Renderer* renderer) {
    static FILE* digests;
    static int isOff;
    if (isOff) return;
    if (!digests) {
        const char* path = getenv("FRAME_DIGESTS");
        if (!path || !(digests = fopen(path, "w"))) {
            isOff = 1;
            return;
        }
    }
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return;
    Uint32* pixels = malloc((size_t)width * height * sizeof(Uint32));
    if (!pixels) return;
    uint64_t digest = 14695981039346656037u;
    if (SDL_RenderReadPixels(renderer, NULL, SDL_PIXELFORMAT_ARGB8888, pixels, width * (int)sizeof(Uint32)) == 0) {
        const unsigned char* bytes = (const unsigned char*)pixels;
        for (size_t i = 0; i < (size_t)width * height * sizeof(Uint32); ++i)
            digest = (digest ^ bytes[i]) * 1099511628211u;
    }
    free(pixels);
    fprintf(digests, "%016llx\n", (unsigned long long)digest);
    fflush(digests);
}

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

// The frame being timed, on the game's thread alone.
static struct {
    int isOn;      // FRAME_TIMES is set.
    int isOpen;    // A frame has begun and not yet ended.
    int hasPolled; // Its poll of the events is over: the next poll begins the next frame.
    int isShown;   // A picture had been shown as it began.
    int hasAsked;  // It asked the size of the renderer's picture, as a frame about to draw does.
    int hasShown;  // It presented.
    double start, cpuStart, present, presentCpu, upload, uploaded;
} s_Frame;

__attribute__((constructor)) static void Start(void) {
    s_Frame.isOn = getenv("FRAME_TIMES") != NULL;
}

static int IsGameThread(void) {
    return s_Frame.isOn && gettid() == getpid();
}

static void EndFrame(void) {
    if (!s_Frame.isOpen) return;
    s_Frame.isOpen = 0;
    const double work = Seconds(CLOCK_MONOTONIC) - s_Frame.start;
    const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID) - s_Frame.cpuStart;
    dprintf(2, "frame %ld %.2f %.2f %.2f %d %.6f %.2f %.2f %d %.2f\n", Milliseconds(CLOCK_REALTIME), work * 1e3,
            cpu * 1e3, s_Frame.present * 1e3, s_Frame.isShown, s_Frame.start, s_Frame.upload * 1e3,
            s_Frame.uploaded / 1e6, s_Frame.hasAsked && !s_Frame.hasShown && s_Frame.upload > 0,
            s_Frame.presentCpu * 1e3);
}

int SDL_PollEvent(SDL_Event* event) {
    static int (*poll)(SDL_Event*);
    if (!poll) poll = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_PollEvent");
    if (!IsGameThread()) return poll(event);
    if (s_Frame.isOpen && s_Frame.hasPolled) EndFrame();
    if (!s_Frame.isOpen) {
        s_Frame.isOpen = 1;
        s_Frame.start = Seconds(CLOCK_MONOTONIC);
        s_Frame.cpuStart = Seconds(CLOCK_THREAD_CPUTIME_ID);
        s_Frame.present = s_Frame.presentCpu = s_Frame.upload = s_Frame.uploaded = 0;
        s_Frame.hasAsked = s_Frame.hasShown = 0;
        s_Frame.isShown = s_HasShownPicture;
    }
    const int polled = poll(event);
    s_Frame.hasPolled = !polled;
    return polled;
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static int (*wait)(SDL_Event*, int);
    if (!wait) wait = (int (*)(SDL_Event*, int))dlsym(RTLD_NEXT, "SDL_WaitEventTimeout");
    if (IsGameThread()) EndFrame();
    return wait(event, timeout);
}

// The game's own code, to tell its sleeps from those of the libraries that it calls.
static uintptr_t s_GameCode[2];

static int FindGameCode(struct dl_phdr_info* info, size_t size, void* data) {
    (void)size, (void)data;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)* segment = &info->dlpi_phdr[i];
        if (segment->p_type != PT_LOAD || !(segment->p_flags & PF_X)) continue;
        const uintptr_t start = info->dlpi_addr + segment->p_vaddr;
        if (!s_GameCode[0] || start < s_GameCode[0]) s_GameCode[0] = start;
        if (start + segment->p_memsz > s_GameCode[1]) s_GameCode[1] = start + segment->p_memsz;
    }
    return 1; // The program itself comes first.
}

int nanosleep(const struct timespec* duration, struct timespec* left) {
    static int (*sleep)(const struct timespec*, struct timespec*);
    if (!sleep) sleep = (int (*)(const struct timespec*, struct timespec*))dlsym(RTLD_NEXT, "nanosleep");
    if (IsGameThread()) {
        if (!s_GameCode[1]) dl_iterate_phdr(FindGameCode, NULL);
        const uintptr_t caller = (uintptr_t)__builtin_return_address(0);
        if (caller >= s_GameCode[0] && caller < s_GameCode[1]) EndFrame();
    }
    return sleep(duration, left);
}

static const char* AccessOf(int access) {
    switch (access) {
    case SDL_TEXTUREACCESS_STATIC: return "static";
    case SDL_TEXTUREACCESS_STREAMING: return "streaming";
    case SDL_TEXTUREACCESS_TARGET: return "target";
    default: return "other";
    }
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int width, int height) {
    static SDL_Texture* (*create)(SDL_Renderer*, Uint32, int, int, int);
    if (!create)
        create = (SDL_Texture * (*)(SDL_Renderer*, Uint32, int, int, int)) dlsym(RTLD_NEXT, "SDL_CreateTexture");
    const int timed = IsGameThread() && s_Frame.isOpen;
    const double start = timed ? Seconds(CLOCK_MONOTONIC) : 0;
    const double cpuStart = timed ? Seconds(CLOCK_THREAD_CPUTIME_ID) : 0;
    SDL_Texture* texture = create(renderer, format, access, width, height);
    if (timed) {
        const double took = Seconds(CLOCK_MONOTONIC) - start;
        s_Frame.upload += took;
        dprintf(2, "texture %d %d %s %.2f %.2f %.2f\n", width, height, AccessOf(access), took * 1e3,
                (Seconds(CLOCK_MONOTONIC) - s_Frame.start) * 1e3, (Seconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart) * 1e3);
    }
    return texture;
}

int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    static int (*update)(SDL_Texture*, const SDL_Rect*, const void*, int);
    if (!update)
        update = (int (*)(SDL_Texture*, const SDL_Rect*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateTexture");
    const int timed = IsGameThread() && s_Frame.isOpen;
    const double start = timed ? Seconds(CLOCK_MONOTONIC) : 0;
    const int updated = update(texture, rect, pixels, pitch);
    if (timed) {
        s_Frame.upload += Seconds(CLOCK_MONOTONIC) - start;
        int width = 0, height = 0;
        if (rect) {
            width = rect->w, height = rect->h;
        } else {
            SDL_QueryTexture(texture, NULL, NULL, &width, &height);
        }
        s_Frame.uploaded += (double)width * height;
    }
    return updated;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*present)(SDL_Renderer*);
    if (!present) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    WriteDigest(renderer);
    const int timed = IsGameThread() && s_Frame.isOpen;
    const double start = timed ? Seconds(CLOCK_MONOTONIC) : 0;
    const double cpuStart = timed ? Seconds(CLOCK_THREAD_CPUTIME_ID) : 0;
    if (timed) s_Frame.hasShown = 1;
    const int plain = s_HasShownPicture ? 0 : IsPlain(renderer);
    s_HasShownPicture = !plain;
    present(renderer);
    if (timed) {
        s_Frame.present += Seconds(CLOCK_MONOTONIC) - start;
        s_Frame.presentCpu += Seconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
    }
    dprintf(1, "%ld %ld %s\n", Milliseconds(CLOCK_REALTIME), Milliseconds(CLOCK_PROCESS_CPUTIME_ID),
            plain ? "plain" : "picture");
}

int SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* width, int* height) {
    static int (*ask)(SDL_Renderer*, int*, int*);
    if (!ask) ask = (int (*)(SDL_Renderer*, int*, int*))dlsym(RTLD_NEXT, "SDL_GetRendererOutputSize");
    if (IsGameThread() && s_Frame.isOpen) s_Frame.hasAsked = 1;
    return ask(renderer, width, height);
}

// Where FSYNCS writes, opened once for appending: each line goes in one write, whole, whichever thread writes it.
static int SyncLog(void) {
    static int descriptor = -2;
    if (descriptor == -2) {
        const char* path = getenv("FSYNCS");
        descriptor = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }
    return descriptor;
}

static int TimeSync(const char* name, int descriptor) {
    static int (*syncs[2])(int);
    const int which = name[1] == 'd';
    if (!syncs[which]) syncs[which] = (int (*)(int))dlsym(RTLD_NEXT, name);
    const int log = SyncLog();
    if (log < 0) return syncs[which](descriptor);
    const double start = Seconds(CLOCK_MONOTONIC);
    const int result = syncs[which](descriptor);
    const double took = Seconds(CLOCK_MONOTONIC) - start;
    const int error = errno;
    char link[64], path[512];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    path[length > 0 ? length : 0] = 0;
    dprintf(log, "%d %s(%d<%s>) = %d <%.6f>\n", gettid(), name, descriptor, path, result, took);
    errno = error;
    return result;
}

int fsync(int descriptor) {
    return TimeSync("fsync", descriptor);
}

int fdatasync(int descriptor) {
    return TimeSync("fdatasync", descriptor);
}
