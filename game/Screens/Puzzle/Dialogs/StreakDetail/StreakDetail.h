#pragma once

#include "game/Screens/Puzzle/Dialogs/StageEntrance.h"
#include "game/Screens/Puzzle/Dialogs/StageModal.h"

namespace Orlep {

class IStreakDetailPresenter;

/// Explains what each level of a streak brings. It can start the stage that the dialog beneath it has recorded.
class StreakDetail final : public StageModal {
public:
    struct Deps {
        const ScreenContext& context;
        IStreakDetailPresenter& presenter;
        StageEntrance& entrance;
        IPlayerDataController& player;
    };
    explicit StreakDetail(Deps deps);

private:
    Task<> Show() override;
    void Play();

    Deps m_Deps;
};

} // namespace Orlep
