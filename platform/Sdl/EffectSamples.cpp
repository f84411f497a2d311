#include "platform/Sdl/EffectSamples.h"

#include "engine/Services/IAssets.h"
#include "platform/Sdl/MusicStream.h"
#include "platform/Sdl/VoiceMixer.h"

namespace Platform {

namespace {

constexpr std::size_t BlockSamples = 2048;

} // namespace

EffectSamples::EffectSamples(const Engine::IAssets& assets, int sampleRate)
    : m_Assets(assets),
      m_SampleRate(sampleRate),
      m_Decoder(
          m_Guard, [this](const std::string& file) { return DecodeAhead(file); },
          [this](const std::string& file, Effect effect) { m_Effects.try_emplace(file, std::move(effect)); }) {}

void EffectSamples::Prepare(const std::string& file) {
    const std::scoped_lock lock(m_Guard);
    if (!m_Effects.contains(file)) m_Decoder.Ask(file);
}

// The file is decoded without the lock, so that neither thread holds the other up while it decodes.
EffectSamples::Effect EffectSamples::Get(const std::string& file) {
    std::unique_lock lock(m_Guard);
    m_Decoder.Withdraw(file, lock);
    if (const auto found = m_Effects.find(file); found != m_Effects.end()) return found->second;
    lock.unlock();
    Effect effect = Decode(file);
    lock.lock();
    return m_Effects.try_emplace(file, std::move(effect)).first->second;
}

EffectSamples::Effect EffectSamples::Decode(const std::string& file) const {
    MusicStream stream(file, m_Assets.Read(file), /*loop=*/false, m_SampleRate);
    auto samples = std::make_shared<std::vector<std::int16_t>>();
    std::vector<std::int16_t> block(BlockSamples);
    for (std::size_t count = block.size(); count == block.size();) {
        count = stream.Read(block);
        samples->insert(samples->end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
    }
    const double loudness = VoiceMixer::Loudness(*samples, m_SampleRate);
    return {std::move(samples), loudness};
}

// A fault is Get's to report, where the effect is played: here it only means that it is not made ready.
std::optional<EffectSamples::Effect> EffectSamples::DecodeAhead(const std::string& file) const {
    try {
        return Decode(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Platform
