// Finds where each effect that the game started is first heard in a recording of the device, and when that was beside
// the frame and the move in which the game started it. Usage: onsets CAPTURE.f32 PROBE EFFECTS MOVE_SOUND, where PROBE
// is what tools/Sound/SoundProbe.c wrote, EFFECTS a folder that holds each effect's take NAME.f32 or NAME~N.f32 (44.1
// kHz float stereo) and MOVE_SOUND the effect of a swap. Writes a line for each effect started to the standard output,
// and the figures after them. Built and run by tools/Sound/measure.
//
// The game starts an effect on its thread, and the device's next call of the mixer begins it, 2.2 ms later for the
// limiter, or up to 10 ms later still for a copy held back in a crowd. Its first sample is the place near there where
// the recording best matches the effect's first 8,192 frames (any of its takes), by their normalised correlation. A
// copy with another of its own effect within 0.4 s is listed, but not counted: its copies match each other. One whose
// best match stays under 0.8 is counted as masked, by louder sounds that started with it. The figures of when an
// effect is first heard are those of the effects alone and clear: the match of any other may be another sound's.
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { Rate = 44100, Template = 8192, MostCalls = 1 << 20, MostLines = 1 << 18, MostTakes = 9, LineLength = 256 };

static const long SearchBefore = 512, SearchAfter = 1536;
static const double CrowdSeconds = 0.4, Clear = 0.8;

typedef struct {
    double time;
    char kind; // 'f' a frame, 'i' an input, 'l' a line of the log.
    char text[LineLength];
} Line;

static float* recording; // Both channels summed.
static long recorded;
static double* callTimes;
static long* callFirsts;
static int calls;
static long framesMade;
static Line* lines;
static int lineCount;

// Both channels of a float stereo file summed, or null.
static float* ReadMono(const char* path, long* frames) {
    FILE* file = fopen(path, "rb");
    if (!file) return NULL;
    fseek(file, 0, SEEK_END);
    const long count = ftell(file) / 8;
    fseek(file, 0, SEEK_SET);
    float* stereo = malloc(8 * (size_t)count + 8);
    float* mono = malloc(4 * (size_t)count + 4);
    if (!stereo || !mono || fread(stereo, 8, (size_t)count, file) != (size_t)count) exit((fclose(file), 1));
    fclose(file);
    for (long frame = 0; frame < count; ++frame) mono[frame] = stereo[2 * frame] + stereo[2 * frame + 1];
    free(stereo);
    *frames = count;
    return mono;
}

static void ReadProbe(const char* path) {
    FILE* file = fopen(path, "r");
    if (!file) exit((perror(path), 1));
    char text[4096];
    while (fgets(text, sizeof text, file)) {
        text[strcspn(text, "\n")] = 0;
        double time;
        unsigned long long first;
        int count;
        if (sscanf(text, "audio %lf %llu %d", &time, &first, &count) == 3) {
            if (calls == MostCalls) continue;
            callTimes[calls] = time;
            callFirsts[calls++] = (long)first;
            framesMade = (long)first + count;
            continue;
        }
        const char* kind = strncmp(text, "frame ", 6) == 0   ? "f"
                           : strncmp(text, "input ", 6) == 0 ? "i"
                           : strncmp(text, "log ", 4) == 0   ? "l"
                                                             : NULL;
        if (!kind || lineCount == MostLines) continue;
        Line* line = &lines[lineCount++];
        char* rest;
        line->kind = *kind;
        line->time = strtod(strchr(text, ' ') + 1, &rest);
        snprintf(line->text, sizeof line->text, "%s", *rest ? rest + 1 : "");
    }
    fclose(file);
}

// The first call of the mixer that began at or after the time; `calls` if none did.
static int CallAfter(double time) {
    int low = 0, high = calls;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (callTimes[middle] < time)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The call that made the mixer's frame.
static int CallMaking(long frame) {
    int low = 0, high = calls - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (callFirsts[middle] <= frame)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The best normalised correlation of the pattern with the recording at frames [from, to], and where.
static double BestMatch(const float* pattern, long length, long from, long to, long* at) {
    double patternEnergy = 0;
    for (long i = 0; i < length; ++i) patternEnergy += (double)pattern[i] * pattern[i];
    double best = -2;
    if (from < 0) from = 0;
    if (to > recorded - length) to = recorded - length;
    for (long offset = from; offset <= to; ++offset) {
        float product = 0, energy = 0;
        for (long i = 0; i < length; ++i) {
            product += recording[offset + i] * pattern[i];
            energy += recording[offset + i] * recording[offset + i];
        }
        const double correlation = energy > 0 ? product / sqrt((double)energy * patternEnergy) : 0;
        if (correlation > best) {
            best = correlation;
            *at = offset;
        }
    }
    return best;
}

static int IsEffectStart(const Line* line, char* name) {
    char group[64];
    if (line->kind != 'l' || sscanf(line->text, "Sound %63s : %127s", group, name) != 2) return 0;
    return strcmp(group, "BGM") != 0 && !strstr(line->text, " paused") && !strstr(line->text, " resumed");
}

static int Ascending(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

static void Figures(const char* what, double* values, int count) {
    if (count == 0) {
        printf("%s: none\n", what);
        return;
    }
    qsort(values, (size_t)count, sizeof *values, Ascending);
    // By the nearest rank.
    printf("%s: %d, median %.1f, 90th percentile %.1f, most %.1f\n", what, count, values[(count + 1) / 2 - 1],
           values[(int)ceil(0.9 * count) - 1], values[count - 1]);
}

int main(int argc, char** argv) {
    if (argc != 5) return (fprintf(stderr, "Usage: onsets CAPTURE.f32 PROBE EFFECTS MOVE_SOUND\n"), 2);
    callTimes = malloc(sizeof *callTimes * MostCalls);
    callFirsts = malloc(sizeof *callFirsts * MostCalls);
    lines = malloc(sizeof *lines * MostLines);
    double* late = malloc(sizeof(double) * MostLines);
    double* heard = malloc(sizeof(double) * MostLines);
    double* firstStarts = malloc(sizeof(double) * MostLines);
    double* laterStarts = malloc(sizeof(double) * MostLines);
    double* moveFrames = malloc(sizeof(double) * MostLines);
    double* gaps = malloc(sizeof(double) * MostCalls);
    if (!callTimes || !callFirsts || !lines || !late || !heard || !firstStarts || !laterStarts || !moveFrames || !gaps)
        return 1;
    recording = ReadMono(argv[1], &recorded);
    if (!recording) return (perror(argv[1]), 1);
    ReadProbe(argv[2]);
    if (calls == 0) return (fprintf(stderr, "The probe saw no call of the mixer\n"), 1);
    int logged = 0;
    for (int index = 0; index < lineCount; ++index) logged += lines[index].kind == 'l';
    if (logged == 0) return (fprintf(stderr, "The probe saw no line of the game's log\n"), 1);
    // The device writes silent buffers of its own before it first calls the mixer.
    const long lead = recorded - framesMade;
    int started = 0, lateCount = 0, firstCount = 0, laterCount = 0, moveCount = 0, masked = 0, crowded = 0;
    double frameStart = -1, lastInput = -1;
    for (int index = 0; index < lineCount; ++index) {
        const Line* line = &lines[index];
        if (line->kind == 'f') frameStart = line->time;
        if (line->kind == 'i') lastInput = line->time;
        char name[128];
        if (!IsEffectStart(line, name)) continue;
        const int call = CallAfter(line->time);
        if (call == calls) continue;
        const long expected = lead + callFirsts[call];
        double best = -2;
        long at = expected;
        int bestTake = 0;
        for (int take = 1; take <= MostTakes; ++take) {
            char path[1024];
            if (take == 1)
                snprintf(path, sizeof path, "%s/%s.f32", argv[3], name);
            else
                snprintf(path, sizeof path, "%s/%s~%d.f32", argv[3], name, take);
            long length;
            float* pattern = ReadMono(path, &length);
            if (!pattern) break;
            long found = expected;
            const double correlation = BestMatch(pattern, length < Template ? length : Template,
                                                 expected - SearchBefore, expected + SearchAfter, &found);
            free(pattern);
            if (correlation > best) {
                best = correlation;
                at = found;
                bestTake = take;
            }
        }
        if (bestTake == 0) continue;
        int isFirst = 1, isCrowded = 0;
        for (int other = 0; other < lineCount; ++other) {
            char otherName[128];
            if (other == index || !IsEffectStart(&lines[other], otherName) || strcmp(otherName, name) != 0) continue;
            if (other < index) isFirst = 0;
            if (fabs(lines[other].time - line->time) < CrowdSeconds) isCrowded = 1;
        }
        const int making = CallMaking(at - lead);
        const double heardAt = callTimes[making] + (double)(at - lead - callFirsts[making]) / Rate;
        const double lateBy = (double)(at - expected) / Rate * 1e3;
        int framesSinceInput = 0;
        for (int other = index - 1; other >= 0 && lines[other].time >= lastInput; --other)
            framesSinceInput += lines[other].kind == 'f';
        printf("%.3f %-24s take %d, correlation %.2f", line->time, name, bestTake, best);
        if (frameStart >= 0) printf("; started %.1f ms into its frame", (line->time - frameStart) * 1e3);
        printf("; first heard %+.1f ms after the next buffer began, %.1f ms after it was started", lateBy,
               (heardAt - line->time) * 1e3);
        if (lastInput >= 0)
            printf("; %d frames, %.1f ms after the last input", framesSinceInput, (line->time - lastInput) * 1e3);
        printf("%s%s%s\n", isFirst ? "; the first" : "", isCrowded ? "; in a crowd" : "",
               !isCrowded && best < Clear ? "; masked" : "");
        ++started;
        if (isCrowded) {
            ++crowded;
        } else if (best < Clear) {
            ++masked;
        } else {
            heard[lateCount] = (heardAt - line->time) * 1e3;
            late[lateCount++] = lateBy;
        }
        if (frameStart >= 0) {
            if (isFirst)
                firstStarts[firstCount++] = (line->time - frameStart) * 1e3;
            else
                laterStarts[laterCount++] = (line->time - frameStart) * 1e3;
        }
        if (strcmp(name, argv[4]) == 0 && lastInput >= 0) moveFrames[moveCount++] = framesSinceInput;
    }
    for (int call = 1; call < calls; ++call) gaps[call - 1] = (callTimes[call] - callTimes[call - 1]) * 1e3;
    printf("Effects started: %d; alone and clear %d, alone and masked %d, in a crowd %d\n", started, lateCount, masked,
           crowded);
    Figures("Alone and clear: first heard after the device's next buffer began, ms", late, lateCount);
    Figures("Alone and clear: first heard after it was started, ms", heard, lateCount);
    Figures("The device's calls of the mixer, ms apart", gaps, calls - 1);
    Figures("The first start of each effect in the run: ms into its frame", firstStarts, firstCount);
    Figures("Every later start: ms into its frame", laterStarts, laterCount);
    Figures("The swap's sound: frames after the input that made it", moveFrames, moveCount);
    return 0;
}
