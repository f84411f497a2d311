// Preloaded into the game by tools/Sound/capture: writes a line to the file SOUND_PROBE names for each of these, the
// times in seconds on the monotonic clock:
//   frame TIME                 a frame begins, as the game's thread polls its events after a poll that found none
//   input TIME down|up X Y     the game's thread takes a press or a release of a mouse button
//   input TIME motion X Y      the game's thread takes a move of the mouse with a button held
//   log TIME TEXT              the game writes a line of its log to the standard error
//   audio TIME FIRST COUNT     the device calls the game's mixer for COUNT frames, the first of which is the FIRST
//                              that the mixer has made; TIME is as the call begins
// tools/Sound/Onsets.c reads it beside the recording.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static FILE* s_Out;
static pthread_mutex_t s_Lock = PTHREAD_MUTEX_INITIALIZER;

// The C library's, past the probe's own.
static int Print(FILE* stream, const char* format, va_list args) {
    static int (*print)(FILE*, const char*, va_list);
    if (!print) print = dlsym(RTLD_NEXT, "vfprintf");
    return print(stream, format, args);
}

static double Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

__attribute__((constructor)) static void Start(void) {
    const char* path = getenv("SOUND_PROBE");
    if (path) s_Out = fopen(path, "w");
}

// From any thread. Each line is flushed, so that a game killed at its end leaves every line.
static void Line(const char* format, ...) {
    if (!s_Out) return;
    pthread_mutex_lock(&s_Lock);
    va_list args;
    va_start(args, format);
    Print(s_Out, format, args);
    va_end(args);
    fflush(s_Out);
    pthread_mutex_unlock(&s_Lock);
}

static SDL_AudioCallback s_Callback;
static int s_FrameBytes = 8;
static unsigned long long s_Frames;

// On the sound thread.
static void Callback(void* data, Uint8* stream, int length) {
    const double now = Now();
    s_Callback(data, stream, length);
    Line("audio %.6f %llu %d\n", now, s_Frames, length / s_FrameBytes);
    s_Frames += (unsigned long long)(length / s_FrameBytes);
}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int capture, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int changes) {
    static SDL_AudioDeviceID (*open)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
    if (!open) open = dlsym(RTLD_NEXT, "SDL_OpenAudioDevice");
    SDL_AudioSpec spec = *desired;
    if (!capture && desired->callback) {
        s_Callback = desired->callback;
        spec.callback = Callback;
    }
    // The mixer's callback is handed frames of the format it asked for.
    s_FrameBytes = (int)(SDL_AUDIO_BITSIZE(desired->format) / 8) * desired->channels;
    return open(device, capture, &spec, obtained, changes);
}

static int s_Found = 1;

int SDL_PollEvent(SDL_Event* event) {
    static int (*poll)(SDL_Event*);
    if (!poll) poll = dlsym(RTLD_NEXT, "SDL_PollEvent");
    const int isGame = gettid() == getpid();
    if (isGame && !s_Found) Line("frame %.6f\n", Now());
    const int found = poll(event);
    if (!isGame) return found;
    s_Found = found;
    if (!found || !event) return found;
    if (event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP) {
        Line("input %.6f %s %d %d\n", Now(), event->type == SDL_MOUSEBUTTONDOWN ? "down" : "up", event->button.x,
             event->button.y);
    } else if (event->type == SDL_MOUSEMOTION && event->motion.state) {
        Line("input %.6f motion %d %d\n", Now(), event->motion.x, event->motion.y);
    }
    return found;
}

// The game's log goes to the standard error a line a call. A line longer than the text is stamped cut short.
static int Stamp(FILE* stream, const char* format, va_list args) {
    if (!s_Out || stream != stderr) return Print(stream, format, args);
    char text[4096];
    va_list again;
    va_copy(again, args);
    const int length = vsnprintf(text, sizeof text, format, args);
    const double now = Now();
    for (const char* line = text; *line;) {
        const char* end = strchr(line, '\n');
        const int size = end ? (int)(end - line) : (int)strlen(line);
        Line("log %.6f %.*s\n", now, size, line);
        if (!end) break;
        line = end + 1;
    }
    if (length < (int)sizeof text) {
        fputs(text, stream);
    } else {
        Print(stream, format, again);
    }
    va_end(again);
    return length;
}

// A game built with a sanitizer has the sanitizer's fprintf, which calls the vfprintf that follows it: this one.
int vfprintf(FILE* stream, const char* format, va_list args) {
    return Stamp(stream, format, args);
}

int __vfprintf_chk(FILE* stream, int flag, const char* format, va_list args) {
    (void)flag;
    return Stamp(stream, format, args);
}

int fprintf(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = Stamp(stream, format, args);
    va_end(args);
    return length;
}

int __fprintf_chk(FILE* stream, int flag, const char* format, ...) {
    (void)flag;
    va_list args;
    va_start(args, format);
    const int length = Stamp(stream, format, args);
    va_end(args);
    return length;
}
