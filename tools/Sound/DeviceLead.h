#pragma once

// Where the sound output's own count of frames begins in what the device wrote. While the device is still opening,
// SDL hands it silent buffers of its own before the output is first called, so each frame that the output logs lies
// a whole number of the device's buffers further on in a recording of the device, from none to a few or more. The
// number shows at the first fade that the output logged: of each shift by whole buffers, the one across which the
// recording rises the most for a fade in, or falls the most for a fade out. Plain C, so that the measure of a capture
// (tools/Sound/Measure.c) and the sound output's test read the log alike.

// The device's buffer, as the sound output opens it.
enum { DeviceBufferFrames = 1024 };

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

// How much the recording rises across a fade in from frame FROM to TO, or falls across a fade out, with the fade
// moved SHIFT frames on; silence on both sides reads as no change.
static inline double ChangeAcross(const float* samples, long frames, int fadeIn, long from, long to, long shift) {
    const double silence = 1e-6;
    const long span = to - from > 64 ? to - from : 64;
    const double before = silence + PeakOfFrames(samples, frames, from + shift - span, from + shift);
    const double after = silence + PeakOfFrames(samples, frames, to + shift + 1, to + shift + 1 + span);
    return fadeIn ? after / before : before / after;
}

// The frames to add to those of the output's log to find them in the recording, given its first fade: in or out,
// from frame FROM to TO. The device's silent buffers come before anything that the output mixed, so the shifts looked
// at reach as far as the first frame heard in the recording, however long the device took to open: a loaded machine
// has been seen to take twenty buffers (460 ms), and any bound short of that first sound would fail a slower start.
// The output starts and stops its sounds at the start of a buffer, so that a later fade of the same kind may line up
// with a larger shift as well as the first does: the smallest shift that comes near the largest change is the one.
static inline long DeviceLead(const float* samples, long frames, int fadeIn, long from, long to) {
    long heard = 0;
    while (heard < frames && samples[2 * heard] == 0 && samples[2 * heard + 1] == 0) ++heard;
    const long span = to - from > 64 ? to - from : 64;
    double largest = 0;
    long shift = 0;
    for (; shift <= heard && to + shift + span <= frames; shift += DeviceBufferFrames) {
        const double change = ChangeAcross(samples, frames, fadeIn, from, to, shift);
        if (change > largest) largest = change;
    }
    const long shifts = shift;
    for (shift = 0; shift < shifts; shift += DeviceBufferFrames) {
        if (ChangeAcross(samples, frames, fadeIn, from, to, shift) >= largest / 2) return shift;
    }
    return 0;
}
