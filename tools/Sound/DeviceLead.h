#pragma once

// Where the sound output's own count of frames begins in what the device wrote. While the device is still opening,
// SDL hands it silent buffers of its own before the output is first called, so each frame that the output logs lies
// a whole number of the device's buffers further on in a recording of the device, from none to a few or more. The
// number shows at the first fade that the output logged: of each shift by whole buffers, the one across which the
// recording rises the most for a fade in, or falls the most for a fade out. Plain C, so that the measure of a capture
// (tools/Sound/Measure.c) and the sound output's test read the log alike.

// The device's buffer, as the sound output opens it, and the most buffers that a start is looked for over: a loaded
// machine has been seen to take ten (230 ms) to open the device.
enum { DeviceBufferFrames = 1024, MostLeadBuffers = 32 };

// The largest magnitude in either channel of frames [from, to) of a stereo recording, none outside it.
static inline double PeakOfFrames(const float* samples, long frames, long from, long to) {
    double peak = 0;
    for (long frame = from < 0 ? 0 : from; frame < to && frame < frames; ++frame) {
        for (long sample = 2 * frame; sample < 2 * frame + 2; ++sample) {
            const double magnitude = samples[sample] < 0 ? -samples[sample] : samples[sample];
            if (magnitude > peak) peak = magnitude;
        }
    }
    return peak;
}

// The frames to add to those of the output's log to find them in the recording, given its first fade: in or out,
// from frame FROM to TO. The output starts and stops its sounds at the start of a buffer, so that a later fade of
// the same kind may line up with a larger shift as well as the first does: the smallest shift that comes near the
// largest change is the one.
static inline long DeviceLead(const float* samples, long frames, int fadeIn, long from, long to) {
    // Stands in for silence, so that silence on both sides of a wrong shift reads as no change.
    const double silence = 1e-6;
    const long span = to - from > 64 ? to - from : 64;
    double changes[MostLeadBuffers] = {0};
    double largest = 0;
    for (long buffers = 0; buffers < MostLeadBuffers; ++buffers) {
        const long shift = buffers * DeviceBufferFrames;
        if (to + shift + span > frames) break;
        const double before = silence + PeakOfFrames(samples, frames, from + shift - span, from + shift);
        const double after = silence + PeakOfFrames(samples, frames, to + shift + 1, to + shift + 1 + span);
        changes[buffers] = fadeIn ? after / before : before / after;
        if (changes[buffers] > largest) largest = changes[buffers];
    }
    long buffers = 0;
    while (buffers < MostLeadBuffers - 1 && changes[buffers] < largest / 2) ++buffers;
    return buffers * DeviceBufferFrames;
}
