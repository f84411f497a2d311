#pragma once

#include "platform/Sdl/ISampleSource.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Platform {

/// Decodes a tune from Ogg Vorbis as it plays, into 16-bit stereo at the output's rate.
class MusicStream : public ISampleSource {
public:
    /// Throws AssetError, naming the file, when the bytes are not Ogg Vorbis.
    MusicStream(const std::string& file, std::string bytes, bool loop, int outputRate);
    ~MusicStream() override;

    /// Fills the start of the buffer and tells how many samples that took: fewer than all at the tune's end.
    std::size_t Read(std::span<std::int16_t> samples) override;
    /// For a stream opened ahead, before the first read.
    void SetLoop(bool loop) { m_Loop = loop; }

private:
    struct Decoder;

    bool DecodeBlock();

    std::unique_ptr<Decoder> m_Decoder;
    bool m_Loop;
};

} // namespace Platform
