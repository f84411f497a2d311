/*
 * Leads to the title scene in a fixed order, with input and banner shut off before anything is
 * awaited.
 */
#pragma once

#include "engine/Services/ISceneLoader.h"
#include "framework/Audio/IAudioPlayer.h"
#include "framework/Common/IBackKeyController.h"
#include "framework/UI/ITransition.h"
#include "game/Screens/Common/Screens.h"
#include "game/Services/IAdManager.h"

namespace Orlep {

/// The way out of the game scene, back to the title. It saves nothing.
class TitleExit final : public Owner {
public:
    enum class Music { FadeOut, Keep };

    struct Deps {
        FrameLoop& loop;
        IBackKeyController& backKey;
        IAdManager& ads;
        ITransition& transition;
        IAudioPlayer& audio;
        ISceneLoader& scenes;
    };
    explicit TitleExit(Deps deps) : Owner(deps.loop), m_Deps(deps) {}

    Task<> MoveScene(Music music = Music::FadeOut) {
        m_Deps.backKey.Enable(false);
        m_Deps.ads.EnableViewBanner(false);
        co_await m_Deps.transition.Start();
        // The music stops only after the transition has started and before the scene loads; Keep
        // lets it play on. The back key and the banner are not turned on again here.
        if (music == Music::FadeOut) co_await m_Deps.audio.StopBGM();
        co_await m_Deps.scenes.Load("Title");
    }

private:
    Deps m_Deps;
};

} // namespace Orlep
