#pragma once

#include "game/Screens/Common/IGameOption.h"
#include "game/Screens/Puzzle/Dialogs/StageExit.h"
#include "game/Screens/Puzzle/Dialogs/StageModal.h"

namespace Engine {
class IApplication;
class ISceneLoader;
} // namespace Engine

namespace Orlep {

class IGameOptionPresenter;
class IPuzzleFailed;
class VibrationController;

/// The pause dialog of a stage: three switches, and a way to give up. When that would cost something, the continue and
/// give-up dialog takes over to say what.
class GameOption final : public StageModal, public IGameOption {
public:
    struct Deps {
        const ScreenContext& context;
        IGameOptionPresenter& presenter;
        IPuzzleFailed& failed;
        StageExit& exit;
        VibrationController& vibration;
        const IApplication& application;
        const ISceneLoader& scenes;
    };
    explicit GameOption(Deps deps);

    Stream<bool> changeBgmEnable() override;

private:
    Task<> Show() override;
    Task<> GiveUp();

    Deps m_Deps;
};

} // namespace Orlep
