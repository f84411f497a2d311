/*
 * Settles a won stage as its dialog opens. Show reports the win, advances the counters, works out
 * and grants the reward, then ends the fee and opens the view with the same reward. The stage
 * played is read from the play data, so advancing the player's counters doesn't disturb the later
 * steps. Closing the dialog leads through the transition to the store.
 */
#include "game/Screens/Puzzle/Dialogs/Clear/PuzzleClear.h"

#include "framework/UI/ITransition.h"
#include "game/Player/IChallengeManager.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Player/ITaskController.h"
#include "game/Screens/Common/IStageFee.h"
#include "game/Screens/Puzzle/Dialogs/Clear/PuzzleClearPresenter.h"
#include "game/Screens/Puzzle/Dialogs/StageFinder.h"
#include "game/Server/ILogDataManager.h"
#include "game/Services/IAnalyticsManager.h"

#include <array>

namespace Orlep {

namespace {

// Stage numbers that send an event of their own: clearing 50 sends "stage_50_complete", and 55
// sends none.
constexpr std::array Milestones{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 300, 500, 750, 1000};
/// For a clear at which the puzzle page has counted no coins.
constexpr int FallbackCoins = 100;

} // namespace

PuzzleClear::PuzzleClear(Deps deps) : StageModal(deps.context, ModalIndex::PuzzleClear, deps.presenter), m_Deps(deps) {
    OnInput(m_Deps.presenter.onClose(), [this] { return Leave(); });
}

Task<> PuzzleClear::Show() {
    ReportWin();
    AdvanceProgress();

    const std::optional<RewardData>& counted = m_Deps.play.rewardTmp();
    const RewardData reward{.coin = counted ? counted->coin : FallbackCoins, .storyPoint = StoryPointReward()};
    Grant(reward);

    if (m_Deps.play.isChallenge()) {
        m_Deps.challenge.SetNextStage();
        // Wins in a row are counted for challenge stages alone.
        CountUp(m_Deps.player.playerData().consecutiveWins, LogDataId::ConsecutiveWins);
    }
    // One save holds the clear and all that it gives, and only then may the stage's file go.
    m_Deps.fee.End();
    return m_Deps.presenter.Open(reward);
}

void PuzzleClear::ReportWin() const {
    const int stageNum = m_Deps.play.stageNum();
    m_Deps.analytics.SendStageEnd(stageNum, true, m_Deps.play.movesLeft());
    if (std::ranges::count(Milestones, stageNum) > 0)
        m_Deps.analytics.SendEvent(Format("stage_{0}_complete", stageNum));
}

void PuzzleClear::AdvanceProgress() const {
    PlayerData& player = m_Deps.player.playerData();
    if (m_Deps.play.isBonus()) {
        // Set to the stage just played before counting up, so clearing bonus 4 gives 5 whatever
        // was stored before.
        player.bonusNum = m_Deps.play.stageNum();
        CountUp(player.bonusNum, LogDataId::BonusNum);
    } else {
        CountUp(player.stageNum, LogDataId::StageNum);
    }
    CountUp(player.streakNum, LogDataId::StreakNum);
    m_Deps.stamina.AddStamina(1);

    player.playCountForCurrentStage = 0;
    player.continueCountByCoinForCurrentPuzzlePlay = 0;
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::CurrentStagePlayCount, 0, LogAction::PuzzleClear);
}

// Challenges pay story points only until they have paid for the last box of toys: there is nothing else left to buy.
int PuzzleClear::StoryPointReward() const {
    const int points = m_Deps.parameter.rewardStoryPoint;
    // Leaving here at zero points also keeps the division below from meeting a zero divisor.
    if (m_Deps.play.isBonus() || points == 0) return 0;
    if (!IsChallengeStage(m_Deps.play.stageNum())) return points;

    const std::optional<TaskMasterData> lastBox = m_Deps.tasks.GetChallengeGachaCount();
    const int boxPrice = lastBox ? m_Deps.tasks.GetGachaCost(lastBox->chapter) * lastBox->gachaCount : 0;
    // With a cost of 5, a count of 20 and 3 points a clear, the price is 100 and 100 / 3 rounds
    // down to 33, so the first 33 stages after the last normal one pay. Without a last box the
    // price is 0 and the limit is the last normal stage itself.
    return m_Deps.play.stageNum() <= ConstantParams::s_LAST_NORMAL_STAGE + boxPrice / points ? points : 0;
}

void PuzzleClear::Grant(const RewardData& reward) const {
    m_Deps.play.SetReward(reward);
    // The header keeps its old numbers until the store has flown the reward in.
    m_Deps.player.SetEnableAutoUpdate(false);

    PlayerData& player = m_Deps.player.playerData();
    player.freeCoin = AddSaturated(player.freeCoin, reward.coin);
    player.storyPoint = AddSaturated(player.storyPoint, reward.storyPoint);
    // Logged after the addition, because the entry holds both the coins gained and the new total.
    m_Deps.actionLog.AppendGetItem(LogItemId::FreeCoin, reward.coin, player.freeCoin, LogAction::PuzzleReward);
    m_Deps.actionLog.AppendUpdateDataInt(LogDataId::StoryPoint, player.storyPoint, LogAction::PuzzleReward);
}

// Takes the counter by reference, so the player's own field changes and the log gets its new
// value.
void PuzzleClear::CountUp(int& counter, LogDataId id) const {
    counter = AddSaturated(counter, 1);
    m_Deps.actionLog.AppendUpdateDataInt(id, counter, LogAction::PuzzleClear);
}

Task<> PuzzleClear::Leave() {
    BeginLeaving();
    PlayClick();
    // The dialog is popped and the menu changed only after the transition's start has been
    // awaited.
    co_await m_Deps.transition.Start();
    modals().Pop();
    menus().ChangeIndex(MenuIndex::CandyStore);
}

} // namespace Orlep
