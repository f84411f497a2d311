// Samples a process's resident memory for tools/Bench/window-play, so that a moment of a frame or two shows, which
// the figures read once a stage miss and the kernel's `VmHWM`, brought up to date only now and then, may read low.
// Usage: memory-samples PID MILLISECONDS FILE: appends to FILE a line for every sample, the wall clock's milliseconds
// (as bash's EPOCHREALTIME tells them, so that a script can mark its moments between them) and the resident KiB, until
// the process ends. It ends with 1 if a sample could not be written: the samples would miss a part of the run.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "Usage: %s PID MILLISECONDS FILE\n", argv[0]);
        return 2;
    }
    char path[64];
    snprintf(path, sizeof path, "/proc/%s/statm", argv[1]);
    const long every = atol(argv[2]);
    // Opened once: the file stays that of the process it was opened for, and fails to read once that one has been
    // waited for, where the path would name whichever process took its number next.
    const int statm = open(path, O_RDONLY);
    FILE* out = fopen(argv[3], "a");
    if (statm < 0 || !out || every <= 0) return 2;
    const long page = sysconf(_SC_PAGESIZE) / 1024;
    struct timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (;;) {
        char text[256];
        const ssize_t length = pread(statm, text, sizeof text - 1, 0);
        long size, resident;
        if (length <= 0) break;
        text[length] = '\0';
        // A process that has ended but not yet been waited for tells no pages at all.
        if (sscanf(text, "%ld %ld", &size, &resident) != 2 || size == 0) break;
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        if (fprintf(out, "%lld %ld\n", (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000, resident * page) < 0 ||
            fflush(out) != 0) {
            perror(argv[3]);
            return 1;
        }
        // Even steps, so that a sample late under load does not move the ones after it; but the steps that a sampler
        // held up for longer (a loaded machine, or one stopped a while) has missed are let go, rather than taken all
        // at once as it comes back, a burst of samples of one moment that would weigh in the median.
        struct timespec monotonic;
        clock_gettime(CLOCK_MONOTONIC, &monotonic);
        do {
            next.tv_nsec += every * 1000000;
            while (next.tv_nsec >= 1000000000) {
                next.tv_nsec -= 1000000000;
                ++next.tv_sec;
            }
        } while (next.tv_sec < monotonic.tv_sec ||
                 (next.tv_sec == monotonic.tv_sec && next.tv_nsec <= monotonic.tv_nsec));
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, NULL);
    }
    return fclose(out) == 0 ? 0 : 1;
}
