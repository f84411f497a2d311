// Samples a process's resident memory for tools/Bench/window-play, so that a moment of a frame or two shows, which
// the figures read once a stage miss and the kernel's `VmHWM`, brought up to date only now and then, may read low.
// Usage: memory-samples PID MILLISECONDS FILE: appends to FILE a line for every sample, the wall clock's milliseconds
// (as bash's EPOCHREALTIME tells them, so that a script can mark its moments between them) and the resident KiB, until
// the process ends.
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
    FILE* out = fopen(argv[3], "a");
    if (!out || every <= 0) return 2;
    const long page = sysconf(_SC_PAGESIZE) / 1024;
    struct timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (;;) {
        FILE* statm = fopen(path, "r");
        long size, resident;
        if (!statm) break;
        const int read = fscanf(statm, "%ld %ld", &size, &resident);
        fclose(statm);
        // A process that has ended but not yet been waited for tells no pages at all.
        if (read != 2 || size == 0) break;
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        fprintf(out, "%lld %ld\n", (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000, resident * page);
        fflush(out);
        // Even steps, so that a sample late under load does not move the ones after it.
        next.tv_nsec += every * 1000000;
        while (next.tv_nsec >= 1000000000) {
            next.tv_nsec -= 1000000000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, NULL);
    }
    fclose(out);
    return 0;
}
