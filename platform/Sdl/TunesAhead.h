#pragma once

#include "engine/Core/AheadWorker.h"
#include "platform/Sdl/MusicStream.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Engine {
class IAssets;
}

namespace Platform {

/// Opens tunes for the output to stream. A tune's file is 1 to 1.5 MiB, which took about 2 ms of the game's thread to
/// read and to set its decoder up in the frame that started it, so a tune named ahead is opened on a thread of its own
/// and the next open of it takes that stream. It holds one such stream, the last tune named, for that open alone: the
/// others' files are not kept. A tune on its way is waited for; one never named is opened at once.
class TunesAhead {
public:
    TunesAhead(const Engine::IAssets& assets, int sampleRate);
    TunesAhead(const TunesAhead&) = delete;
    TunesAhead& operator=(const TunesAhead&) = delete;

    /// Begins to open the file on the other thread, unless it is ready or on its way. A fault in it is left for Open
    /// to report.
    void Prepare(const std::string& file);
    /// Throws AssetError, naming the file, when it is missing or is not Ogg Vorbis.
    std::unique_ptr<MusicStream> Open(const std::string& file, bool loop);

private:
    struct Ready {
        std::string file;
        std::unique_ptr<MusicStream> stream;
    };

    std::unique_ptr<MusicStream> OpenNow(const std::string& file, bool loop) const;
    std::optional<std::unique_ptr<MusicStream>> OpenAhead(const std::string& file) const;

    const Engine::IAssets& m_Assets;
    int m_SampleRate;
    /// Guards the tune that is ready, what waits to be opened and the one in hand.
    std::mutex m_Guard;
    Ready m_Ready;
    /// Last, so that it ends first: it drops the tunes that wait and waits for the one being opened.
    Engine::AheadWorker<std::unique_ptr<MusicStream>> m_Opener;
};

} // namespace Platform
