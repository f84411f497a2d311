#pragma once

#include "game/Screens/Common/RewardedVideo.h"
#include "game/Screens/Puzzle/Dialogs/StageEntrance.h"
#include "game/Screens/Puzzle/Dialogs/StageFinder.h"
#include "game/Screens/Puzzle/Dialogs/StageModal.h"

namespace Corvane {
class IPuzzleTransition;
}

namespace Orlep {

class IBonusStartPresenter;
class ICandyStoreGameMenu;
class IInterstitialChecker;
class ILogDataManager;

/// Offers a bonus stage, which costs a video instead of a heart. The player may also pass it up for good.
class BonusStart final : public StageModal {
public:
    struct Deps {
        const RewardedVideoContext& videos;
        IBonusStartPresenter& presenter;
        const StageFinder& finder;
        const StageEntrance& entrance;
        PuzzlePlayData& play;
        IPlayerDataController& player;
        ICandyStoreGameMenu& store;
        ILogDataManager& actionLog;
        IInterstitialChecker& interstitials;
        IPuzzleTransition& transition;
    };
    explicit BonusStart(Deps deps);

private:
    Task<> Show() override;
    Task<> ChangeToPuzzle();
    void Skip();

    Deps m_Deps;
    RewardedVideo m_Video{m_Deps.videos, ModalIndex::BonusStart};
    BonusStageSummaryMasterData m_Stage;
};

} // namespace Orlep
