#pragma once

#include "framework/Audio/IAudioPlayer.h"
#include "framework/Common/IBackKeyController.h"
#include "framework/Common/ILogger.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

/// The crest and its chime. Only its first showing in a scene can be skipped.
class SplashView final : public LogsDispose<Component>, public IView {
public:
    struct Deps {
        IAudioPlayer& audio;
        IBackKeyController& backKey;
        ILogger& logger;
    };
    SplashView(Node& node, Deps deps);

    /// A tap, the back key, or the end of the intro.
    Stream<> onStartObserve() { return m_OnStartObserve; }

    /// Finishes as the intro begins.
    Task<> Open() override;
    Task<> Close() override;
    void Dispose() override { node().Destroy(); }

private:
    Task<> PlayAnimation();
    Task<> PlaySE();
    void Skip();

    Deps m_Deps;
    ButtonBase& m_StartButton = Bind<ButtonBase>("SplashButton");
    Animator& m_Animator = Bind<Animator>();
    Subject<> m_OnStartObserve;
    bool m_ForceClose = false;
    bool m_DoClose = false;
};

} // namespace Orlep
