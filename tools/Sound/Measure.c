// Measures a recording of the game's sound against the events that its log stamped with their frames: the largest step
// between two samples within each fade in or out of a sound, at the frames that the game logged for it, beside the
// music's own steps, and the loudest moment of the clear's bonus beside the stage's bed. Usage: measure CAPTURE.f32
// EVENTS MOMENTARY LENGTHS, where MOMENTARY holds a line "SECONDS LUFS" for each 100 ms of ebur128's momentary loudness
// and LENGTHS a line "NAME SECONDS" for each take of each sound. Built and run by tools/Sound/measure.
#include "DeviceLead.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { Rate = 44100, MostEvents = 20000, LineLength = 512 };

// The log's line is stamped once the recording has reached its frame, up to a few tens of milliseconds after the game
// asked for it; what it asked for is heard within the next two buffers of the device. A game that logs no fades is
// measured over that window around each stamp.
static const double Before = 0.1, After = 0.06;
// A stop's own steps are set beside those of the second before it.
static const double Earlier = 1;
// Music alone: this long after the start of any effect, and before the next.
static const double EffectTail = 1.5;

typedef struct {
    long frame;
    char text[LineLength];
} Event;

static float* samples;
static long frames;
static Event events[MostEvents];
static int eventCount;
// The frames that the device wrote before the sound output's first, which the log's fades do not count.
static long lead;

static void ReadCapture(const char* path) {
    FILE* file = fopen(path, "rb");
    if (!file) exit((perror(path), 1));
    fseek(file, 0, SEEK_END);
    frames = ftell(file) / (2 * sizeof(float));
    // A device that never opened records nothing, and every figure would be one of silence.
    if (frames <= 0) exit((fprintf(stderr, "%s holds no sound\n", path), 1));
    fseek(file, 0, SEEK_SET);
    samples = malloc(2 * sizeof(float) * (size_t)frames);
    if (!samples || fread(samples, 2 * sizeof(float), (size_t)frames, file) != (size_t)frames) exit(1);
    fclose(file);
}

static void ReadEvents(const char* path) {
    FILE* file = fopen(path, "r");
    if (!file) exit((perror(path), 1));
    char line[LineLength];
    while (eventCount < MostEvents && fgets(line, sizeof line, file)) {
        Event* event = &events[eventCount];
        char* text;
        event->frame = strtol(line, &text, 10);
        line[strcspn(line, "\n")] = 0;
        snprintf(event->text, sizeof event->text, "%s", text + (*text == ' '));
        ++eventCount;
    }
    fclose(file);
}

static int Has(const Event* event, const char* part) {
    return strstr(event->text, part) != NULL;
}

static double Seconds(long frame) {
    return (double)frame / Rate;
}

// The largest step in either channel from frame `from` up to `to`.
static double LargestStep(long from, long to) {
    double largest = 0;
    if (from < 1) from = 1;
    if (to > frames) to = frames;
    for (long frame = from; frame < to; ++frame) {
        for (int channel = 0; channel < 2; ++channel) {
            const double step = fabs(samples[2 * frame + channel] - samples[2 * (frame - 1) + channel]);
            if (step > largest) largest = step;
        }
    }
    return largest;
}

static int Ascending(const void* left, const void* right) {
    const float a = *(const float*)left, b = *(const float*)right;
    return (a > b) - (a < b);
}

static double Percentile(float* values, long count, double share) {
    if (count == 0) return 0;
    qsort(values, (size_t)count, sizeof(float), Ascending);
    return values[(long)(share * (double)(count - 1))];
}

// Whether only music sounds at that frame: a tune has started and not paused since, and no effect began lately.
static char* MusicAlone(void) {
    char* alone = calloc((size_t)frames, 1);
    long effectEnd = 0, tuneFrom = -1;
    int next = 0;
    for (long frame = 0; frame < frames; ++frame) {
        for (; next < eventCount && events[next].frame <= frame; ++next) {
            const Event* event = &events[next];
            if (Has(event, "Sound BGM : ") && Has(event, "(loop)")) tuneFrom = event->frame;
            if (Has(event, " paused")) tuneFrom = -1;
            if (Has(event, "Sound SE : ") || Has(event, "Sound Voice : ")) effectEnd = event->frame + EffectTail * Rate;
        }
        alone[frame] = tuneFrom >= 0 && frame > tuneFrom + EffectTail * Rate && frame > effectEnd;
    }
    // The last effect has no next start to end before: the stretch runs to the start of the next effect.
    for (int index = 0; index < eventCount; ++index) {
        if (!Has(&events[index], "Sound SE : ")) continue;
        for (long frame = events[index].frame - (long)(Before * Rate); frame < events[index].frame; ++frame)
            if (frame >= 0 && frame < frames) alone[frame] = 0;
    }
    return alone;
}

static double MusicStep(const char* alone, long* counted) {
    float* steps = malloc(sizeof(float) * 2 * (size_t)frames);
    long count = 0;
    for (long frame = 1; frame < frames; ++frame) {
        if (!alone[frame] || !alone[frame - 1]) continue;
        for (int channel = 0; channel < 2; ++channel)
            steps[count++] = fabsf(samples[2 * frame + channel] - samples[2 * (frame - 1) + channel]);
    }
    *counted = count / 2;
    const double step = Percentile(steps, count, 0.999);
    free(steps);
    return step;
}

static double LocalStep(long from, long to) {
    if (from < 1) from = 1;
    if (to <= from) return 0;
    float* steps = malloc(sizeof(float) * 2 * (size_t)(to - from));
    long count = 0;
    for (long frame = from; frame < to; ++frame)
        for (int channel = 0; channel < 2; ++channel)
            steps[count++] = fabsf(samples[2 * frame + channel] - samples[2 * (frame - 1) + channel]);
    const double step = Percentile(steps, count, 0.999);
    free(steps);
    return step;
}

typedef struct {
    char name[64];
    double seconds;
} Length;

static Length lengths[1000];
static int lengthCount;

static void ReadLengths(const char* path) {
    FILE* file = fopen(path, "r");
    if (!file) exit((perror(path), 1));
    while (lengthCount < 1000 &&
           fscanf(file, "%63s %lf", lengths[lengthCount].name, &lengths[lengthCount].seconds) == 2)
        ++lengthCount;
    fclose(file);
}

// The longest of the sound's takes, since the log does not say which of them played.
static double LengthOf(const char* name) {
    double longest = 0;
    for (int index = 0; index < lengthCount; ++index)
        if (strcmp(lengths[index].name, name) == 0 && lengths[index].seconds > longest)
            longest = lengths[index].seconds;
    return longest;
}

// Whether an effect sounds during the stop, whose own steps may be the largest there.
static int EffectSounds(long from, long to) {
    for (int index = 0; index < eventCount; ++index) {
        const Event* event = &events[index];
        const char* name = strstr(event->text, "Sound SE : ");
        // A start is stamped up to a stamp's window after it was heard.
        if (!name || event->frame - (long)(Before * Rate) > to) continue;
        char clip[64];
        if (sscanf(name + strlen("Sound SE : "), "%63s", clip) != 1) continue;
        if (event->frame + (long)(LengthOf(clip) * Rate) >= from) return 1;
    }
    return 0;
}

// Whether the event is a fade that the game logged, "Fade in : NAME from frame FROM to TO", at the frames that the
// sound output counts.
static int ReadFade(const Event* event, char way[4], char name[128], long* from, long* to) {
    return sscanf(event->text, "Fade %3s : %127s from frame %ld to %ld", way, name, from, to) == 4;
}

// Finds the frames that the device wrote before the output's first at the first fade that the game logged.
static void FindLead(void) {
    for (int index = 0; index < eventCount; ++index) {
        char way[4], name[128];
        long from, to;
        if (!ReadFade(&events[index], way, name, &from, &to)) continue;
        lead = DeviceLead(samples, frames, strcmp(way, "in") == 0, from, to);
        printf("The log's frames, from its first fade (%s %s): %ld frames on in the recording, %ld of the device's "
               "buffers\n",
               way, name, lead, lead / DeviceBufferFrames);
        return;
    }
}

// The steps within each fade that the game logged, "Fade in : NAME from frame FROM to TO", from the step onto its
// first frame to that onto the frame after its last, beside the music's step and the largest step of the sound just
// around it, as long before the fade and after it: a fade that clicks steps further than both. A fade out is a stop, a
// pause or a cut; a fade in starts a tune or resumes a sound. Returns how many there were.
static int ReportFades(double musicStep) {
    int fades = 0;
    double worst = 0, worstAround = 0;
    for (int index = 0; index < eventCount; ++index) {
        const Event* event = &events[index];
        char way[4], name[128];
        long from, to;
        if (!ReadFade(event, way, name, &from, &to)) continue;
        from += lead;
        to += lead;
        if (fades++ == 0)
            printf("Fades: the largest step within each, in dB against the music's step and against the largest "
                   "step as long before and after it\n");
        const double step = LargestStep(from, to + 1);
        const double before = LargestStep(from - (to - from), from), after = LargestStep(to + 1, 2 * to + 1 - from);
        const double around = before > after ? before : after;
        const int nearEffect = EffectSounds(from, to);
        if (!nearEffect && strcmp(way, "out") == 0 && step / musicStep > worst) {
            worst = step / musicStep;
            worstAround = step / around;
        }
        printf("  %7.3f s  %-3s %-36.36s %5ld frames %8.5f %+6.1f %+6.1f%s\n", Seconds(from), way, name, to - from,
               step, 20 * log10(step / musicStep), 20 * log10(step / around), nearEffect ? "  (an effect sounds)" : "");
    }
    if (fades > 0)
        printf("Largest step in a fade out where no effect sounds: %+.1f dB against the music's step, %+.1f dB against "
               "the steps around it\n",
               20 * log10(worst), 20 * log10(worstAround));
    return fades;
}

static void ReportStops(double musicStep) {
    if (ReportFades(musicStep) > 0) return;
    printf("Stops: the log names no fades. The largest step from %.0f ms before each stamp to %.0f ms after, in dB "
           "against the music's step and against the 99.9th percentile of the second before\n",
           Before * 1000, After * 1000);
    double worst = 0;
    for (int index = 0; index < eventCount; ++index) {
        const Event* event = &events[index];
        const int isStop = Has(event, " paused") || Has(event, " resumed") || Has(event, "Sound BGM : ");
        if (!isStop) continue;
        const long from = event->frame - (long)(Before * Rate), to = event->frame + (long)(After * Rate);
        const double step = LargestStep(from, to);
        const double local = LocalStep(from - (long)(Earlier * Rate), from);
        const int nearEffect = EffectSounds(from, to);
        if (!nearEffect && step / musicStep > worst) worst = step / musicStep;
        printf("  %7.2f s  %-40.40s %8.5f %+6.1f %+6.1f%s\n", Seconds(event->frame), event->text, step,
               20 * log10(step / musicStep), 20 * log10(step / local), nearEffect ? "  (an effect sounds)" : "");
    }
    printf("Largest step at a stop where no effect sounds: %+.1f dB against the music's step\n", 20 * log10(worst));
}

typedef struct {
    double seconds, lufs;
} Moment;

static Moment moments[100000];
static int momentCount;

static void ReadMomentary(const char* path) {
    FILE* file = fopen(path, "r");
    if (!file) exit((perror(path), 1));
    while (momentCount < 100000 &&
           fscanf(file, "%lf %lf", &moments[momentCount].seconds, &moments[momentCount].lufs) == 2)
        ++momentCount;
    fclose(file);
}

static int AscendingDouble(const void* left, const void* right) {
    const double a = *(const double*)left, b = *(const double*)right;
    return (a > b) - (a < b);
}

static long FirstFrame(const char* part, long after) {
    for (int index = 0; index < eventCount; ++index)
        if (events[index].frame >= after && Has(&events[index], part)) return events[index].frame;
    return -1;
}

// The first rocket, bomb or coin that the clear's bonus sets off.
static long FirstBonusFrame(long after) {
    static const char* const bonus[] = {"Sound SE : PZL_009", "Sound SE : PZL_010", "Sound SE : PZL_205"};
    long first = -1;
    for (int index = 0; index < 3; ++index) {
        const long frame = FirstFrame(bonus[index], after);
        if (frame >= 0 && (first < 0 || frame < first)) first = frame;
    }
    return first;
}

// The bed is the median momentary loudness of the stage, from its tune's start to its clear; the shower is the loudest
// moment from the first item that the clear's bonus sets off until the result shows, after the clear's own jingle and
// fireworks, in the windows of 400 ms that end before the result's jingle, which starts as the result opens: a stamp
// comes up to a stamp's window late. The loudest moment of the stage, and that of the result's jingle, in the 3 s from
// its start, are given beside them.
static void ReportShower(void) {
    const long stage = FirstFrame("Sound BGM : BGM_Puzzle", 0);
    const long clear = FirstFrame("BGM_Puzzle paused", stage);
    const long shower = FirstBonusFrame(clear);
    const long result = FirstFrame("Open view : PuzzleClearView", clear);
    if (stage < 0 || clear < 0 || shower < 0 || result < 0) {
        printf("The capture holds no stage with a bonus after its clear\n");
        return;
    }
    double bed[100000];
    int bedCount = 0;
    double loudest = -200, loudestAt = 0, played = -200, jingle = -200;
    const double resultStart = Seconds(result) - Before;
    for (int index = 0; index < momentCount; ++index) {
        // ebur128 stamps each value with the end of its 400 ms.
        const double seconds = moments[index].seconds, lufs = moments[index].lufs;
        if (seconds > Seconds(stage) + 0.4 && seconds < Seconds(clear)) {
            bed[bedCount++] = lufs;
            if (lufs > played) played = lufs;
        }
        if (seconds > Seconds(shower) && seconds <= resultStart && lufs > loudest) {
            loudest = lufs;
            loudestAt = seconds;
        }
        if (seconds > resultStart && seconds < resultStart + 3 && lufs > jingle) jingle = lufs;
    }
    if (bedCount == 0) return;
    qsort(bed, (size_t)bedCount, sizeof(double), AscendingDouble);
    const double median = bed[bedCount / 2];
    printf("Stage's bed, median momentary: %.1f LUFS over %.1f s; its loudest moment in play: %.1f LUFS, %+.1f LU\n",
           median, Seconds(clear - stage), played, played - median);
    printf("Bonus after the clear, loudest momentary: %.1f LUFS at %.1f s: %+.1f LU over the bed\n", loudest, loudestAt,
           loudest - median);
    printf("The result's jingle, loudest momentary: %.1f LUFS at %.1f s: %+.1f LU over the bed\n", jingle,
           Seconds(result), jingle - median);
}

int main(int argc, char** argv) {
    if (argc != 5) {
        fprintf(stderr, "Usage: %s CAPTURE.f32 EVENTS MOMENTARY LENGTHS\n", argv[0]);
        return 2;
    }
    ReadCapture(argv[1]);
    ReadEvents(argv[2]);
    ReadMomentary(argv[3]);
    ReadLengths(argv[4]);
    char* alone = MusicAlone();
    long counted = 0;
    const double musicStep = MusicStep(alone, &counted);
    printf("Recorded: %.1f s\n", Seconds(frames));
    printf("Music's own step, 99.9th percentile: %.5f, over %.1f s of music alone\n", musicStep, Seconds(counted));
    FindLead();
    ReportStops(musicStep);
    ReportShower();
    free(alone);
    free(samples);
    return 0;
}
