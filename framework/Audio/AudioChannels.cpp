/*
 * Starts sounds through the factory, keeps a handle to each, and stops or counts them by name; a
 * sound that has ended leaves an empty handle, so each query tests the handle first.
 */
#include "framework/Audio/AudioChannels.h"

#include <algorithm>

namespace Corvane {
namespace {

auto Named(std::string_view audioName) {
    return [audioName](const AudioHandle& sound) { return sound && sound->audioName() == audioName; };
}

} // namespace

Task<> SoundList::Play(AudioEntity source, bool looping) {
    const AudioHandle sound = co_await m_Factory.Create(std::move(source), looping);
    // The sweep runs only here, and after the wait, so it also drops sounds that ended meanwhile.
    // The empty handle from a switched-off channel is still added and stays until the next Play.
    std::erase(m_Sounds, AudioHandle());
    m_Sounds.push_back(sound);
}

void SoundList::StopFirst(std::string_view audioName) {
    if (const auto sound = std::ranges::find_if(m_Sounds, Named(audioName)); sound != m_Sounds.end())
        (*sound)->Destroy();
}

void SoundList::StopAll(bool loopsToo) {
    for (const AudioHandle& sound : m_Sounds) {
        if (sound && (loopsToo || !sound->isLooping())) sound->Destroy();
    }
}

int SoundList::Count(std::string_view audioName) const {
    return static_cast<int>(std::ranges::count_if(m_Sounds, Named(audioName)));
}

int SoundList::Count() const {
    // An empty handle yields null from get, which counts as false.
    return static_cast<int>(std::ranges::count_if(m_Sounds, &AudioHandle::get));
}

} // namespace Corvane
