#pragma once

#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Common/RewardedVideo.h"
#include "game/Screens/Puzzle/Dialogs/StageFinder.h"

namespace Orlep {

class ICandyStoreGameMenu;
class IChallengeSkipPresenter;
class IGameInformationController;
class ILogDataManager;
class IPlayerDataController;

/// Swaps the current challenge stage for another, in return for a video. It lies over the start dialog.
class ChallengeSkip final : public ModalBase {
public:
    struct Deps {
        const RewardedVideoContext& videos;
        IChallengeSkipPresenter& presenter;
        const StageFinder& finder;
        IChallengeManager& challenge;
        IPlayerDataController& player;
        ICandyStoreGameMenu& store;
        IGameInformationController& information;
        ILogDataManager& actionLog;
    };
    explicit ChallengeSkip(Deps deps);

    Task<> Begin() override;
    Task<> Close() override;

private:
    void SwapStage();

    Deps m_Deps;
    RewardedVideo m_Video{m_Deps.videos, ModalIndex::ChallengeSkip};
};

} // namespace Orlep
