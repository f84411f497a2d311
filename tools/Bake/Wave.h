#pragma once

#include "tools/Bake/Cache.h"

namespace Bake {

/// Sound in memory: interleaved samples, with full scale at 1.
struct Wave {
    static constexpr int Rate = 44100;

    int channels = 1;
    std::vector<float> samples;

    /// From a file of bare 32-bit floats.
    static Wave Load(const Path& raw, int channels);

    /// The index of the first sample at that time.
    size_t IndexAt(double seconds) const;
    double seconds() const;
    double Peak() const;
    /// The peak of the wave that the samples stand for, which may lie between two of them.
    double TruePeak() const;

    /// The power, in decibels below full scale, of the loudest stretch of that many seconds.
    double Loudness(double window) const;

    /// Scales the sound to that loudness, or as near to it as its true peak allows, turning the few peaks that would
    /// pass -2 dB down to it, by 6 dB at most. A silent sound is an error.
    void Level(double decibels, double window);

    /// Cuts the sound at that time and mixes what rang on into its start, so that it loops without a seam.
    void Loop(double seconds);

    /// Drops the end that nobody would hear.
    void TrimTail();

    /// Encodes the sound and listens to the result: a file whose true peak reaches -1 dB or that is too faint is an
    /// error.
    void SaveOgg(const Path& ogg, const Cache& cache) const;
};

/// The length of a file written by `Wave::SaveOgg`.
double OggSeconds(std::string_view ogg);

} // namespace Bake
