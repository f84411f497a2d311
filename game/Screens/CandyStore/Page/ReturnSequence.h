#pragma once

#include "framework/Common/ISceneSlotSelector.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Data/TutorialType.h"
#include "game/Screens/Common/ScreenBase.h"

namespace Orlep {

class CandyStoreGamePresenter;
class IGameInformationController;
class IPlayerDataController;
class Review;
class IRewardChecker;
class ITaskController;
class TimedOffers;

/// What greets the player on each visit to the store, one thing after another: the stage's reward flying in, a
/// tutorial, the request for a review, a timed offer, the end of the stages, and the balloon.
class ReturnSequence final : public ScreenBase {
public:
    struct Deps {
        const ScreenContext& context;
        const ISceneSlotSelector& slots;
        CandyStoreGamePresenter& presenter;
        TimedOffers& offers;
        PuzzlePlayData& play;
        IPlayerDataController& player;
        ITutorialManager& tutorials;
        const ITaskController& tasks;
        Review& review;
        IRewardChecker& rewardChecker;
        IGameInformationController& ticker;
    };
    explicit ReturnSequence(Deps deps) : ScreenBase(deps.context), m_Deps(deps) {}

    /// False while a reward flies in that something else will follow.
    bool enableButtons() const { return m_EnableButtons; }

    Task<> CheckReturnEffect();
    void ForgetReward();

private:
    /// What is due on this visit. It is settled at the start, since leaving the page clears the reward.
    struct Agenda {
        RewardData reward;
        int playedStageNum = 0;
        bool hasTutorial = false;
        bool hasReview = false;
        bool hasOffer = false;
        bool hasBalloon = false;

        bool hasReward() const { return reward.coin > 0 || reward.storyPoint > 0; }
        bool holdsButtons() const { return hasTutorial || hasReview || hasOffer || hasBalloon; }
    };

    Agenda DrawUpAgenda();
    Task<> FlyRewardIn(Agenda agenda);
    Task<> PointAtButton(TutorialType type);
    Task<> FollowTutorialDialog(TutorialType type);
    Task<> AnnounceEndOfContents();
    Task<> WaitWhileUp(ModalIndex dialog) const;
    Task<> WaitForTutorialDialog() const;

    Deps m_Deps;
    bool m_EnableButtons = true;
};

} // namespace Orlep
