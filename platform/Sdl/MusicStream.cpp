/*
 * Plays a tune held in memory, decoding only as much as each read asks for. Read tops up an SDL
 * audio stream through DecodeBlock, which pushes 16-bit samples in at the tune's own rate and
 * channel count; they come out as stereo at the output rate. Everything lasting between calls sits
 * in the Decoder, apart from the loop flag.
 */
#include "platform/Sdl/MusicStream.h"

#include "engine/Services/IAssets.h"

#include <SDL.h>
#include <array>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Platform {

namespace {

constexpr int Stereo = 2;
constexpr int BlockBytes = 4096;
// Blocks are decoded in the machine's own byte order, to match the AUDIO_S16SYS given to the
// converter.
constexpr int IsBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN;

// The seek origins of the C library and of SDL have the same numbers.
constexpr ov_callbacks ReadFromSdl{
    .read_func = [](void* target, std::size_t size, std::size_t count,
                    void* source) { return SDL_RWread(static_cast<SDL_RWops*>(source), target, size, count); },
    .seek_func = [](void* source, ogg_int64_t offset,
                    int origin) { return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, origin) < 0 ? -1 : 0; },
    .close_func = nullptr,
    .tell_func = [](void* source) -> long { return SDL_RWtell(static_cast<SDL_RWops*>(source)); },
};

} // namespace

struct MusicStream::Decoder {
    std::string bytes;
    SDL_RWops* source = nullptr;
    OggVorbis_File vorbis{};
    SDL_AudioStream* converter = nullptr;

    ~Decoder() {
        SDL_FreeAudioStream(converter);
        // With no close callback, vorbisfile leaves the source open, so it is closed here
        // afterwards. The zeroed struct lets this run even if opening failed.
        ov_clear(&vorbis);
        if (source) SDL_RWclose(source);
    }
};

MusicStream::MusicStream(const std::string& file, std::string bytes, bool loop, int outputRate)
    : m_Decoder(std::make_unique<Decoder>()), m_Loop(loop) {
    Decoder& decoder = *m_Decoder;
    // SDL reads from this memory without copying it, so the string must be in its final place
    // before its address is taken, and stay unchanged.
    decoder.bytes = std::move(bytes);
    decoder.source = SDL_RWFromConstMem(decoder.bytes.data(), static_cast<int>(decoder.bytes.size()));
    if (!decoder.source || ov_open_callbacks(decoder.source, &decoder.vorbis, nullptr, 0, ReadFromSdl) != 0) {
        throw Engine::AssetError(file + " is not an Ogg Vorbis file");
    }
    const vorbis_info& info = *ov_info(&decoder.vorbis, -1);
    decoder.converter =
        SDL_NewAudioStream(AUDIO_S16SYS, info.channels, static_cast<int>(info.rate), AUDIO_S16SYS, Stereo, outputRate);
    if (!decoder.converter) throw Engine::AssetError(file + " cannot be played: " + SDL_GetError());
}

MusicStream::~MusicStream() = default;

std::size_t MusicStream::Read(std::span<std::int16_t> samples) {
    const int wanted = static_cast<int>(samples.size_bytes());
    while (SDL_AudioStreamAvailable(m_Decoder->converter) < wanted) {
        // The DecodeBlock after the rewind must yield something, or a tune without samples would
        // loop forever.
        if (DecodeBlock()) continue;
        // The converter is not flushed between rounds, so the loop has no seam.
        if (m_Loop && ov_pcm_seek(&m_Decoder->vorbis, 0) == 0 && DecodeBlock()) continue;
        // Flushing releases the last samples that the resampler holds back.
        SDL_AudioStreamFlush(m_Decoder->converter);
        break;
    }
    // Bytes become samples: 2048 bytes count as 1024, and an error as none.
    return std::max(SDL_AudioStreamGet(m_Decoder->converter, samples.data(), wanted), 0) / sizeof(std::int16_t);
}

bool MusicStream::DecodeBlock() {
    std::array<char, BlockBytes> block;
    const long bytes = ov_read(&m_Decoder->vorbis, block.data(), BlockBytes, IsBigEndian, sizeof(std::int16_t),
                               /*sgned=*/1, nullptr);
    return bytes > 0 && SDL_AudioStreamPut(m_Decoder->converter, block.data(), static_cast<int>(bytes)) == 0;
}

} // namespace Platform
