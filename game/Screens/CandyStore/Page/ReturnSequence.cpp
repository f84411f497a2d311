/*
 * Runs the greeting as one coroutine in which each step is awaited before the next begins. An
 * agenda drawn up first copies the reward and settles offer and balloon, so later steps don't
 * depend on play data that may change meanwhile. The tutorial is asked for again once the reward
 * has landed, and one that points at a button ends the sequence early.
 */
#include "game/Screens/CandyStore/Page/ReturnSequence.h"

#include "game/Data/ITutorialManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ITaskController.h"
#include "game/Screens/CandyStore/Page/CandyStoreGamePresenter.h"
#include "game/Screens/CandyStore/Page/TimedOffers.h"
#include "game/Screens/Common/IRewardChecker.h"
#include "game/Screens/Common/Review/Review.h"

namespace Orlep {

Task<> ReturnSequence::CheckReturnEffect() {
    const Agenda agenda = DrawUpAgenda();
    if (agenda.hasReward())
        co_await FlyRewardIn(agenda);
    else if (m_Deps.play.reward())
        m_Deps.player.SetEnableAutoUpdate(true); // The clear has stopped the counters, and nothing will land.

    const TutorialType tutorial = m_Deps.tutorials.CheckTutorial(m_Deps.player.playerData().stageNum, false);
    // These two end in a hint at a button, so the review, the offer and the balloon are skipped,
    // and the reward is not forgotten here.
    if (tutorial == TutorialType::StageTap || tutorial == TutorialType::Task)
        co_return co_await PointAtButton(tutorial);
    if (tutorial != TutorialType::Empty && tutorial != TutorialType::EndContents)
        co_await FollowTutorialDialog(tutorial);

    if (agenda.hasReward()) {
        m_Deps.review.CheckAndView(agenda.playedStageNum);
        co_await WaitWhileUp(ModalIndex::ReviewModal);
    }
    if (agenda.hasOffer) co_await m_Deps.offers.ViewBargainAndRecommend();
    if (tutorial == TutorialType::EndContents) co_await AnnounceEndOfContents();
    if (agenda.hasBalloon) {
        m_Deps.rewardChecker.AppearBalloon();
        ForgetReward();
    }
}

// Both copies go together. With no reward left, the next agenda has neither a flight nor a
// balloon.
void ReturnSequence::ForgetReward() {
    m_Deps.play.SetReward(std::nullopt);
    m_Deps.play.SetRewardTmp(std::nullopt);
}

ReturnSequence::Agenda ReturnSequence::DrawUpAgenda() {
    const PuzzlePlayData& play = m_Deps.play;
    const TutorialType tutorial = m_Deps.tutorials.GetTutorialType(m_Deps.player.playerData().stageNum, false);
    // A stage id of 0 means that no stage was played. The test stands before the offer check
    // because that check also draws new offers, which must not happen on other visits.
    const bool isReturnFromPuzzle = play.stageId() > 0;

    Agenda agenda{.reward = play.reward().value_or(RewardData{}), .playedStageNum = play.stageNum()};
    agenda.hasTutorial = tutorial != TutorialType::Empty && !m_Deps.tutorials.IsCompleted(tutorial);
    agenda.hasOffer = isReturnFromPuzzle && m_Deps.offers.CheckBargainAndRecommend();
    agenda.hasReview = agenda.hasReward() && m_Deps.review.Check(agenda.playedStageNum);
    agenda.hasBalloon = play.reward() && !play.isBonus() && m_Deps.rewardChecker.CheckBalloon();
    return agenda;
}

Task<> ReturnSequence::FlyRewardIn(Agenda agenda) {
    // Buttons stay usable when nothing follows the flight. With 50 coins and an offer due they are
    // held, and the guard frees them however the coroutine ends, even by an exception.
    m_EnableButtons = !agenda.holdsButtons();
    const ScopeGuard release([this] { m_EnableButtons = true; });

    if (agenda.reward.coin > 0) co_await m_Deps.presenter.GenerateCoinByPuzzleReward(agenda.reward.coin);
    if (agenda.reward.storyPoint > 0 && m_Deps.presenter.IsEnableHeaderUI())
        co_await m_Deps.presenter.GenerateSpByPuzzleReward(agenda.reward.storyPoint);
    // Whatever still lies in the coin slot has to be gone before the next step may start.
    co_await WaitUntil([this] { return m_Deps.slots.Get(SceneSlotIndex::CoinArea)->children().empty(); });
}

Task<> ReturnSequence::PointAtButton(TutorialType type) {
    if (type == TutorialType::Task) co_return m_Deps.presenter.ViewTutorialTask();
    co_await WaitWhileUp(ModalIndex::HelpTutorial);
    m_Deps.presenter.ViewTutorialStageTap();
}

Task<> ReturnSequence::FollowTutorialDialog(TutorialType type) {
    co_await WaitForTutorialDialog();
    // That of the support items goes on in the stage start dialog, which completes it.
    if (type != TutorialType::SupportItem) m_Deps.tutorials.CompleteTutorial(type);
}

Task<> ReturnSequence::AnnounceEndOfContents() {
    if (m_Deps.tasks.isViewedEnding()) {
        m_Deps.tutorials.OpenLiberationChallenge();
        co_await WaitForTutorialDialog();
    } else {
        m_Deps.ticker.PlayCommonText("STR_INFORMATION_013", 0);
    }
    m_Deps.tutorials.CompleteTutorial(TutorialType::EndContents);
}

Task<> ReturnSequence::WaitWhileUp(ModalIndex dialog) const {
    // A dialog counts as up from its reservation on, or the wait would end while it is still
    // opening. The index is captured by value because the task outlives this call.
    return WaitWhile([this, dialog] { return modals().reserveIndex() == dialog || modals().activeIndex() == dialog; });
}

Task<> ReturnSequence::WaitForTutorialDialog() const {
    return WaitUntil([this] { return m_Deps.tutorials.isActiveTutorial(); });
}

} // namespace Orlep
