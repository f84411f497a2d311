#pragma once

#include <cstdint>
#include <span>

namespace Platform {

/// What a voice plays: 16-bit interleaved stereo at the output's rate.
class ISampleSource {
public:
    virtual ~ISampleSource() = default;

    /// Fills the start of the buffer and tells how many samples that took: fewer than all at the sound's end.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
};

} // namespace Platform
