/*
 * Carries out the effect of a pressed row in the debug dialog. A press comes from the presenter's
 * stream into EnterEffect, which drops it if the current page does not suit it and otherwise picks
 * the action by the effect. Changes to the player's goods go to DebugWallet and those to his
 * progress to DebugProgress; season, offers, messages and the running puzzle are handled here.
 * Some actions close all dialogs when they are done, while the others leave this one open for the
 * next press.
 */
#include "game/Screens/Developer/Debug/DebugModal.h"

#include "engine/Core/Format.h"
#include "game/Data/LotteryUserData.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Economy/LotteryMasterManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/ISeasonManager.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Save/IConfirmRepository.h"
#include "game/Screens/Common/IRewardChecker.h"
#include "game/Screens/Developer/Debug/DebugPresenter.h"
#include "game/Screens/Developer/Debug/DebugProgress.h"
#include "game/Screens/Developer/Debug/DebugWallet.h"
#include "game/Screens/Puzzle/Page/PuzzlePresenter.h"
#include "game/Server/ILotteryMasterRepository.h"

#include <stdexcept>

namespace Orlep {

using DebugEntity::Effect;

// The base class gets the context and the presenter from deps before m_Deps is set. Both
// subscriptions capture this.
DebugModal::DebugModal(Deps deps) : ModalBase(deps.context, ModalIndex::Debug, deps.presenter), m_Deps(deps) {
    Listen(closeOrBack(deps.presenter.onClose()), [this] { modals().Pop(); });
    Listen(deps.presenter.onDebug(), [this](const DebugEntity::EffectData& press) { EnterEffect(press); });
}

// The click sounds even for a press that is then dropped, and a dropped press leaves no other
// sign. Most effects read only the first number; effects that are switches take any number above 0
// as on.
void DebugModal::EnterEffect(const DebugEntity::EffectData& press) {
    PlayClick();
    if (!CanApplyHere(press.effect)) return;

    DebugWallet& wallet = m_Deps.wallet;
    DebugProgress& progress = m_Deps.progress;
    const int value = press.value1;
    switch (press.effect) {
    case Effect::SetFreeCoin: return wallet.SetFreeCoin(value);
    case Effect::SetStamina: return wallet.SetStamina(value);
    case Effect::RecoverStamina: return wallet.RecoverStamina();
    case Effect::StaminaInfinite: return wallet.SetStaminaInfinite();
    case Effect::SetStoryPoint: return wallet.SetStoryPoint(value);
    case Effect::Facility: return progress.SetFacililty(value);
    case Effect::Stock: return wallet.SetStock(value);
    case Effect::StreakBonus: return wallet.SetStreakBonus(value);
    case Effect::SupportItem: return wallet.SetSupportItem(value);
    case Effect::SupportInfinite: return wallet.SetSupportInfinite();
    case Effect::ActiveItem: return wallet.SetActiveItem(value);
    case Effect::NoLimitCustomer: return;
    case Effect::SetStoryProgress: return progress.SetStoryProgress(value, press.value2);
    case Effect::SetCollection: return progress.SetCollection(value);
    case Effect::SetStage: return progress.SetStage(value);
    case Effect::SetBonusStage: return progress.SetBonusStage(value);
    case Effect::ResetOnlyBonusStage: return progress.ResetOnlyBonusStage();
    case Effect::SetChallenge: return progress.SetChallenge(value);
    case Effect::SetConsecutiveWins: return progress.SetConsecutiveWins(value);
    case Effect::EnableTestStage: return progress.EnableTestStage(value > 0);
    case Effect::PlayInformation: return PlayInfomation();
    case Effect::SetSeason: return SetSeason(value, press.value2);
    case Effect::SetBarriar: return wallet.SetBarriar(value > 0);
    case Effect::ResetTutorial: return progress.ResetTutorial();
    case Effect::ActiveCutin: return ActiveCutin();
    case Effect::ActiveBalloon: return ActiveBalloon();
    case Effect::ChangeDaily: return wallet.ChangeDaily();
    case Effect::TestViewSaveError: return TestViewSaveError();
    case Effect::PuzzleStageClear: return PuzzleStageClear();
    case Effect::PuzzleStageFail: return PuzzleStageFail();
    // An effect without a case of its own ends here, so a new enum member needs a case above as
    // well as a row.
    default: throw std::invalid_argument(Engine::Format("{0} の機能は実装されていません", NameOf(press.effect)));
    }
}

// Some effects need the store's view, and some a board.
bool DebugModal::CanApplyHere(Effect effect) const {
    // The page that is active under the dialog decides. In the puzzle the first group is refused,
    // elsewhere the two puzzle effects are, and the rest pass on any page.
    const bool inPuzzle = menus().activeIndex() == MenuIndex::Puzzle;
    switch (effect) {
    case Effect::Facility:
    case Effect::SetChallenge:
    case Effect::SetConsecutiveWins:
    case Effect::SetSeason: return !inPuzzle;
    case Effect::PuzzleStageClear:
    case Effect::PuzzleStageFail: return inPuzzle;
    default: return true;
    }
}

void DebugModal::PlayInfomation() {
    // The keys run from STR_INFORMATION_001 to STR_INFORMATION_015, the number being padded to
    // three digits. A further text needs a higher count here.
    constexpr int Announcements = 15;
    for (int number = 1; number <= Announcements; ++number)
        m_Deps.information.PlayCommonText(Engine::Format("STR_INFORMATION_{0:000}", number), 0);
    modals().CloseAll();
}

void DebugModal::SetSeason(int season, int seconds) {
    // Zero, a negative number or one that is no member of Season falls back to Spring instead of
    // being cast to an invalid value.
    const bool isSeason = season > 0 && IsMember(Season{season});
    m_Deps.seasons.ForceChangeSeason(isSeason ? Season{season} : Season::Spring, seconds);
    // The season manager is changed before the store is told. The store's task is not awaited, so
    // the lines below run without waiting for its end.
    m_Deps.store.ForceChangeSeason().Forget();
    // Unlike the store's own change of season, which logs the number, this record names the season.
    m_Deps.log.AppendUpdateData(LogDataId::Season, NameOf(m_Deps.seasons.current()), LogAction::Debug);
    // With a delay of a second or more the dialog stays open.
    if (seconds < 1) modals().CloseAll();
}

void DebugModal::ActiveCutin() {
    const LocalTime now = m_Deps.clock.Now();
    const auto& master = m_Deps.lotteryMasters.adRewardMaster();
    LotteryUserData& offers = *m_Deps.lottery.lotteryUserData();
    // Moves the offer's time back by one full cycle and keeps its ids. If the cycle were 8 hours
    // and it were 12:00 now, 04:00 would be stored, so that the cycle has just run out.
    offers.UpdateAdReward(offers.adRewardBundleIds, now - master.cycle());
    // The same for the time of the last view, by the span between views; the count of views stays
    // as it is.
    offers.UpdateAdRewardViewTime(offers.adRewardViewCount, now - master.span());
    m_Deps.rewards.ChangeGrandmaStatus(true);
    modals().CloseAll();
}

void DebugModal::ActiveBalloon() {
    m_Deps.rewards.ChangeBalloonStatus(true);
    modals().CloseAll();
}

void DebugModal::TestViewSaveError() {
    // The texts go into the repository before the push, because the push itself carries only the
    // dialog's index. No save is attempted here.
    m_Deps.confirm.Set(UiText("STR_SAVEDATA_ERROR_TITLE"), UiText("STR_SAVEDATA_ERROR_DESC"));
    modals().Push(ModalIndex::Confirm);
}

void DebugModal::PuzzleStageClear() {
    Puzzle::PuzzleData& puzzle = m_Deps.puzzle.GetPuzzleData();
    // A bonus stage is cleared by using up its moves.
    if (puzzle.difficultyLevel == DifficultyLevel::Bonus) return PuzzleStageFail();
    // Taken by reference, so that the zero lands in the puzzle's own data and not in a copy. Each
    // target is then passed on to the presenter.
    for (auto& target : puzzle.stageTargetList) {
        target.count = 0;
        m_Deps.puzzlePresenter.SetTarget(target);
    }
}

void DebugModal::PuzzleStageFail() {
    // SetTurn is given no number, so the count must be zero before the call.
    m_Deps.puzzle.GetPuzzleData().turnCount = 0;
    m_Deps.puzzlePresenter.SetTurn();
}

} // namespace Orlep
