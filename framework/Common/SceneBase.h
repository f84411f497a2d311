#pragma once

#include "framework/Audio/IAudioPlayer.h"
#include "framework/Common/IMenuStateMachine.h"

namespace Corvane {

/// A scene's root: it starts the scene. The scene's scope tears it down again.
class SceneBase : public Owner {
public:
    SceneBase(FrameLoop& loop, IMenuStateMachine& menuStateMachine, IAudioPlayer& audioPlayer)
        : Owner(loop), m_MenuStateMachine(menuStateMachine), m_AudioPlayer(audioPlayer) {}

    /// Called once the whole scope is built. A failed start-up is logged, and leaves the scene without a page.
    virtual void Construct() { Init().Forget(); }

protected:
    /// A scene awaits its base's steps, takes its own, and ends by entering its first page.
    virtual Task<> Init() { co_await m_AudioPlayer.Preload(); }

    IMenuStateMachine& menuStateMachine() const { return m_MenuStateMachine; }

private:
    IMenuStateMachine& m_MenuStateMachine;
    IAudioPlayer& m_AudioPlayer;
};

} // namespace Corvane
