#include "platform/Sdl/TunesAhead.h"

#include "engine/Services/IAssets.h"

namespace Platform {

TunesAhead::TunesAhead(const Engine::IAssets& assets, int sampleRate)
    : m_Assets(assets),
      m_SampleRate(sampleRate),
      m_Opener(
          m_Guard, [this](const std::string& file) { return OpenAhead(file); },
          [this](const std::string& file, std::unique_ptr<MusicStream> stream) {
              m_Ready = {file, std::move(stream)};
          }) {}

void TunesAhead::Prepare(const std::string& file) {
    const std::scoped_lock lock(m_Guard);
    if (m_Ready.file != file) m_Opener.Ask(file);
}

// The file is read and opened without the lock, so that neither thread holds the other up meanwhile.
std::unique_ptr<MusicStream> TunesAhead::Open(const std::string& file, bool loop) {
    std::unique_lock lock(m_Guard);
    m_Opener.Withdraw(file, lock);
    if (m_Ready.file == file && m_Ready.stream) {
        std::unique_ptr<MusicStream> stream = std::exchange(m_Ready, {}).stream;
        stream->SetLoop(loop);
        return stream;
    }
    lock.unlock();
    return OpenNow(file, loop);
}

std::unique_ptr<MusicStream> TunesAhead::OpenNow(const std::string& file, bool loop) const {
    return std::make_unique<MusicStream>(file, m_Assets.Read(file), loop, m_SampleRate);
}

// A fault is Open's to report, where the tune is played: here it only means that none is made ready.
std::optional<std::unique_ptr<MusicStream>> TunesAhead::OpenAhead(const std::string& file) const {
    try {
        return OpenNow(file, /*loop=*/true);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Platform
