/*
 * Runs the capsule machine: a turn checks the points and the box, plays the animation, awards a
 * random candidate and opens its detail. The figures on screen are worked out anew by nums() from
 * the player, the tasks and the box, so they must be read again after an award. Two flags last for
 * one visit: one blocks the back action during a turn, the other remembers that the box was
 * emptied and chooses the count for the interstitial check on leaving.
 */
#include "game/Screens/Collection/Gacha/GachaModal.h"

#include "game/Data/IRemoteConfig.h"
#include "game/Player/GachaBox.h"
#include "game/Player/IGameInformationController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ITaskController.h"
#include "game/Screens/Collection/Gacha/GachaPresenter.h"
#include "game/Screens/Common/ICandyStoreGameMenu.h"
#include "game/Screens/Common/IInterstitialChecker.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {

GachaModal::GachaModal(Deps deps) : ModalBase(deps.context, ModalIndex::Gacha, deps.presenter), m_Deps(deps) {
    // Until the remote configuration is ready, the count keeps its default of 2.
    m_RemoteReady = m_Deps.remoteConfig.WhenReady(
        [this] { m_InterstitialCount = m_Deps.remoteConfig.GetInt("AD_INTERSTITIAL_GACHACOMP_COUNT"); });
    Listen(m_Deps.presenter.onClose(), [this] { Leave(); });
    Listen(onBack().Where([this] { return !m_IsPlaying; }), [this] { Leave(); });
    Listen(m_Deps.presenter.onClickGacha(), [this] { return OnClickGacha(); });
    Listen(m_Deps.presenter.onClickCollection(), [this] {
        PlayClick();
        modals().Change(ModalIndex::Collection);
    });
}

Task<> GachaModal::Begin() {
    // Reset here so that nothing carries over from an earlier visit.
    m_IsPlaying = false;
    m_DrawLast = false;
    const int chapter = m_Deps.tasks.currentChapter();
    co_await localize().PreloadTable("Collection");
    // Chapter 3 gives the key STR_GACHA_BOX3.
    co_await m_Deps.presenter.Open(chapter, Format("STR_GACHA_BOX{0}", chapter), nums());
}

GachaBox GachaModal::box() const {
    // Built on each call, so the candidates and counts follow the collection as it grows.
    return {m_Deps.prizes, m_Deps.collection, m_Deps.tasks.currentChapter()};
}

GachaNums GachaModal::nums() const {
    const GachaBox current = box();
    return {.sp = m_Deps.player.playerData().storyPoint,
            .cost = m_Deps.tasks.GetGachaCost(m_Deps.tasks.currentChapter()),
            .ownedNum = current.ownedNum,
            .boxNum = current.boxNum};
}

void GachaModal::Leave() {
    Dismiss();
    m_Deps.interstitials.Check(m_DrawLast ? m_InterstitialCount : 1);
}

Task<> GachaModal::OnClickGacha() {
    audio().PlaySE(SoundNameKeys::seTurnGacha);
    const GachaNums before = nums();
    // Points equal to the cost are enough. Both checks come before the flag is raised and before
    // anything is spent.
    if (before.sp < before.cost) throw std::logic_error("ガチャのSPが不足しています");
    const auto candidates = box().candidates;
    if (candidates.empty()) throw std::logic_error("ガチャの抽選対象がありません");

    m_IsPlaying = true;
    // Lowers the flag on every way out, including an exception from the award.
    const ScopeGuard finish([this] { m_IsPlaying = false; });
    // A cancelled turn is only logged, and the award below still follows.
    if (co_await m_Deps.presenter.TurnGacha().SuppressCancellation())
        Log("The capsule machine was taken away in mid-turn");
    // Dereferencing the pick relies on the check above that the candidates are not empty. The cost
    // charged is the one checked before the turn.
    Award(*m_Random.Pick(candidates), before.cost);
    // Must follow the award: with 50 points, a cost of 10 and 11 of 12 toys, it shows 40 points
    // and 12 of 12.
    UpdateNums();
    if (m_Deps.tasks.IsCurrentTaskLastEpisodeInChapter()) m_Deps.store.UpdateTaskNew(true);
}

void GachaModal::Award(const GachaMasterData& prize, int cost) {
    Log(Format("ガチャ結果：{0}", prize.id));
    // The toy first: one that the collection refuses must cost nothing.
    m_Deps.collection.AddOwnedId(prize.collectionId);
    m_Deps.player.UseSP(cost, LogAction::ReadEpisode);
    // Set before the push, because the detail modal looks up its entry by this id.
    m_Deps.collection.SetSelectId(prize.collectionId);
    modals().Push(ModalIndex::CollectionDetail);
}

void GachaModal::UpdateNums() {
    const GachaNums now = nums();
    m_Deps.presenter.UpdateNums(now);
    // At 11 of 12 nothing more happens; at 12 of 12 the ticker announces the chapter and the visit
    // is marked as having emptied the box.
    if (now.ownedNum != now.boxNum) return;
    m_Deps.ticker.PlayCommonText("STR_INFORMATION_002", m_Deps.tasks.currentChapter());
    m_DrawLast = true;
}

} // namespace Orlep
