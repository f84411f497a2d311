#include "platform/Sdl/EffectSamples.h"

#include "engine/Services/IAssets.h"
#include "platform/Sdl/MusicStream.h"
#include "platform/Sdl/VoiceMixer.h"

#include <algorithm>
#include <optional>

namespace Platform {

namespace {

constexpr std::size_t BlockSamples = 2048;

} // namespace

EffectSamples::EffectSamples(const Engine::IAssets& assets, int sampleRate)
    : m_Assets(assets), m_SampleRate(sampleRate) {}

EffectSamples::~EffectSamples() {
    const std::scoped_lock lock(m_Guard);
    m_Waiting.clear();
}

void EffectSamples::Prepare(const std::string& file) {
    const std::scoped_lock lock(m_Guard);
    if (m_Effects.contains(file) || m_InHand == file || std::ranges::find(m_Waiting, file) != m_Waiting.end()) return;
    m_Waiting.push_back(file);
    if (!m_Decoder.joinable())
        m_Decoder = std::jthread([this](const std::stop_token& stop) { DecodeWhileAsked(stop); });
    m_Changed.notify_all();
}

// The file is decoded without the lock, so that neither thread holds the other up while it decodes.
EffectSamples::Effect EffectSamples::Get(const std::string& file) {
    std::unique_lock lock(m_Guard);
    std::erase(m_Waiting, file);
    m_Changed.wait(lock, [&] { return m_InHand != file; });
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

void EffectSamples::DecodeWhileAsked(const std::stop_token& stop) {
    std::unique_lock lock(m_Guard);
    while (m_Changed.wait(lock, stop, [this] { return !m_Waiting.empty(); })) {
        m_InHand = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        lock.unlock();
        std::optional<Effect> effect;
        // A fault is Get's to report, where the effect is played: here it only means that it is not made ready.
        try {
            effect = Decode(m_InHand);
        } catch (const std::exception&) {
            effect.reset();
        }
        lock.lock();
        if (effect) m_Effects.try_emplace(m_InHand, std::move(*effect));
        m_InHand.clear();
        m_Changed.notify_all();
    }
}

} // namespace Platform
