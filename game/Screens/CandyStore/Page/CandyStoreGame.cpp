/*
 * Opens, refreshes and closes the candy store page. Begin either resumes a suspended stage, which
 * leads on to the puzzle without opening the store, or settles the season, opens the views and
 * starts the music. The prologue, presents and return effects follow in EndBegin, beside the page
 * change. Update then keeps the counters current, and Close silences the ticker before it closes
 * the views.
 */
#include "game/Screens/CandyStore/Page/CandyStoreGame.h"

#include "game/Data/GameDay.h"
#include "game/Economy/IPresentDataManager.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ISeasonManager.h"
#include "game/Player/IStaminaController.h"
#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Screens/CandyStore/Bars/CandyStoreBottomUIView.h"
#include "game/Screens/CandyStore/Page/CandyStoreGamePresenter.h"
#include "game/Screens/CandyStore/Page/NextStage.h"
#include "game/Screens/CandyStore/Page/ProcessLogGate.h"
#include "game/Screens/CandyStore/Page/Prologue.h"
#include "game/Screens/CandyStore/Page/ReturnSequence.h"
#include "game/Screens/CandyStore/Page/TimedOffers.h"
#include "game/Screens/Common/IMaskControllers.h"
#include "game/Screens/Common/IRewardChecker.h"
#include "game/Screens/Common/IStageFee.h"
#include "game/Server/ILogDataManager.h"
#include "game/Services/IAdManager.h"

namespace Orlep {
namespace {

const char* BgmOf(Season season) {
    switch (season) {
    case Season::Summer: return SoundNameKeys::bgmCandySummer;
    case Season::Fall: return SoundNameKeys::bgmCandyFall;
    case Season::Winter: return SoundNameKeys::bgmCandyWinter;
    // Spring, and a season not named above, get the spring tune.
    default: return SoundNameKeys::bgmCandySpring;
    }
}

} // namespace

CandyStoreGame::CandyStoreGame(Deps deps) : MenuBase(deps.context, MenuIndex::CandyStore), m_Deps(deps) {
    ListenToControls();
    ListenToServices();
}

// The season's tune is read and opened while the page before closes, rather than in the frame that starts it.
void CandyStoreGame::Foresee() {
    audio().Preload(BgmOf(m_Deps.season.current())).Forget();
}

Task<> CandyStoreGame::Begin() {
    m_Deps.networkMask.Setup();
    if (HasStageInPlay()) co_return co_await ResumePuzzle();

    m_Deps.gate.Reset();
    // Settled before the views open and the music starts, since both read the current season.
    m_Deps.season.CheckChangeSeason();
    co_await OpenViews();
    co_await PlayBgm();
    co_await m_Deps.puzzleTransition.End();
    // The rest runs beside the player's input, so the page change does not wait for it.
    EndBegin().Forget();
}

void CandyStoreGame::Update(float) {
    RefreshCounters();
}

Task<> CandyStoreGame::Close() {
    m_Deps.gate.Leave();
    m_Deps.rewardChecker.ChangeBalloonStatus(false);
    // The ticker shows announcements whatever the page, so they would otherwise go on over the
    // next one.
    m_Deps.ticker.Clear();
    co_await m_Deps.presenter.Close();
    m_Deps.returnSequence.ForgetReward();
    m_OnCloseObserve.Publish();
}

void CandyStoreGame::UpdateCollectionNew(bool isNew) {
    m_Deps.presenter.UpdateCollectionNew(isNew);
    m_Deps.presenter.ActiveLetter(m_Deps.collection.IsNewLetter());
}

void CandyStoreGame::UpdateTaskNew(bool isNew) {
    m_Deps.presenter.UpdateTaskNew(isNew);
    // The exchange stores the new flag and yields the old one, so an entry is logged only on a
    // change. The call from OpenViews passes the stored flag itself and thus logs nothing.
    if (std::exchange(m_Deps.player.playerData().isTaskNew, isNew) != isNew)
        m_Deps.actionLog.AppendUpdateDataInt(LogDataId::NewTaskFlag, isNew ? 1 : 0, LogAction::ReadEpisode);
}

Task<> CandyStoreGame::ForceChangeSeason() {
    m_Deps.season.CheckChangeSeason();
    co_await m_Deps.presenter.ForceChangeSeason(m_Deps.season.current());
    PlayBgm().Forget();
}

void CandyStoreGame::UpdateStage() {
    m_Deps.presenter.UpdateStage(m_Deps.nextStage.CreateViewData());
}

bool CandyStoreGame::HasStageInPlay() {
    m_IsEndedStageKept = false;
    if (!m_Deps.suspendedPuzzle.Exists()) return false;
    // One that cannot be read is opened all the same, which tells the player so.
    const std::unique_ptr<Puzzle::PuzzleData> puzzle = m_Deps.suspendedPuzzle.Load();
    // The null test comes first, so an unreadable stage is never dereferenced and counts as still
    // in play.
    if (!puzzle || !m_Deps.fee.HasEnded(puzzle->fee)) return true;
    Log("The suspended stage has ended already");
    // The store opens whether or not the file could be deleted; the member flag records one that
    // was kept.
    DeleteEndedStage();
    return false;
}

// Until the player's save on the disk holds the end, the file is all that keeps it. Asked for after that save, its
// deletion is lost with it if the disk refuses it.
bool CandyStoreGame::DeleteEndedStage() {
    // Saving is tried only while the save is behind. If it fails, the flag is set, the file stays
    // and the result is false; with nothing left to save, the file is cleared directly.
    m_IsEndedStageKept = m_Deps.save.isBehind() && !m_Deps.save.Save();
    if (!m_IsEndedStageKept) m_Deps.suspendedPuzzle.Clear();
    return !m_IsEndedStageKept;
}

Task<> CandyStoreGame::ResumePuzzle() {
    co_await m_Deps.puzzleTransition.Start();
    co_await m_Deps.transition.End();
    m_Deps.ads.ReserveRewardMovie(true);
    m_Deps.ads.HideBanner(true);
    // Not awaited, because it waits for this page to become current, and that would hold up the
    // very entry it waits for.
    ChangePuzzle().Forget();
}

Task<> CandyStoreGame::ChangePuzzle() {
    m_Deps.nextStage.FillPlayData(m_Deps.play);
    // A request made while this page is still being entered would be dropped.
    co_await WaitUntil([this] { return isCurrent(); });
    menus().ChangeIndex(MenuIndex::Puzzle);
}

Task<> CandyStoreGame::OpenViews() {
    // The content is filled in from a callback, which leaves the moment within the opening to the
    // presenter.
    co_await m_Deps.presenter.Open(m_Deps.season.current(), [this] {
        m_Deps.presenter.UpdateStage(m_Deps.nextStage.CreateEntryViewData());
        RefreshCounters();
        UpdateTaskNew(m_Deps.player.playerData().isTaskNew);
        UpdateCollectionNew(m_Deps.collection.IsNewAny());
    });
    m_Deps.offers.RefreshBanner();
}

Task<> CandyStoreGame::EndBegin() {
    // The order matters to the player: the page reports itself open and unhides the banner only
    // when prologue and transition are over, and queued announcements wait until the return effect
    // has been played as well.
    co_await m_Deps.prologue.Play();
    AddPresent();
    co_await m_Deps.transition.End();
    m_Deps.ads.ReserveRewardMovie(true);
    m_OnOpenObserve.Publish();
    m_Deps.ads.HideBanner(false);

    co_await m_Deps.returnSequence.CheckReturnEffect();
    m_Deps.gate.StartUploadIfDue();
    m_Deps.ticker.PlayAllQueuedCommonTextAsync().Forget();
}

void CandyStoreGame::AddPresent() {
    for (const LogPresentType type : {LogPresentType::All, LogPresentType::User}) {
        // Each present is passed on with the type of the list it came from.
        for (const PresentData& present : m_Deps.presentLists.Get(type)) m_Deps.presents.AddPresent(present, type);
    }
}

Task<> CandyStoreGame::PlayBgm() {
    return audio().CrossFadeBGM(BgmOf(m_Deps.season.current()));
}

void CandyStoreGame::RefreshCounters() {
    m_Deps.presenter.UpdateStamina(m_Deps.stamina.CreateViewData());
    m_Deps.presenter.UpdatePlayerData(m_Deps.player.CreateViewData());

    const LocalTime now = m_Deps.clock.Now();
    const bool isSoldOut = m_Deps.day.GetRemainingCoin() <= 0;
    // Zero stands for a store that still has coins to earn today. If the next reset is two hours
    // off, a sold-out store gets two hours and any other gets zero.
    m_Deps.presenter.UpdateStockTime(isSoldOut ? GameDay::GetNextResetTime(now) - now : TimeSpan::zero());
}

} // namespace Orlep
