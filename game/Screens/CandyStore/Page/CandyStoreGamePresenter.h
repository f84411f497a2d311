#pragma once

#include "engine/Core/Time.h"
#include "game/Data/ModalIndex.h"
#include "game/Data/Season.h"
#include "game/Screens/Common/Presenters.h"

#include <functional>

namespace Orlep {

class CandyStoreBottomUIView;
class CandyStoreGameView;
class CandyStoreHeaderUIView;
class ICustomerAreaProvider;
class IDailyManager;
class IFacilityManager;
class TutorialMaskViewBase;
struct CustomerPaymentResultData;
struct HeaderBannerViewData;
struct PlayerViewData;
struct StageButtonViewData;
struct StaminaViewData;

/// Drives the store's three views, which it creates at the first opening and keeps. Until then every update does
/// nothing, and a fly-in waits.
class CandyStoreGamePresenter final : public Owner {
public:
    struct Deps {
        FrameLoop& loop;
        IViewLoader& loader;
        ICustomerAreaProvider& areas;
        IFacilityManager& facilities;
        const IDailyManager& day;
    };
    explicit CandyStoreGamePresenter(Deps deps) : Owner(deps.loop), m_Deps(deps) {}

    /// What has just reached the header's counters.
    Stream<int> onAddCoin() const { return m_OnAddCoin; }
    Stream<int> onAddSp() const { return m_OnAddSp; }
    Stream<ModalIndex> changeModalIndex() const { return m_ChangeModalIndex; }
    Stream<> onClickGacha() const { return m_OnClickGacha; }
    Stream<> onClickBargain() const { return m_OnClickBargain; }
    Stream<> onClickRecommend() const { return m_OnClickRecommend; }
    Stream<bool> onClickInOut() const { return m_OnClickInOut; }
    Stream<> onClickLetter() const { return m_OnClickLetter; }

    /// The page always opens the views with what they show.
    Task<> Open() { return Corvane::RefuseOpenAFrameLater(*this); }
    /// Creates the views if need be, has `fill` fill them, and opens them.
    Task<> Open(Season season, const std::function<void()>& fill);
    Task<> Close();
    bool IsEnableHeaderUI() const;

    void UpdateStamina(const StaminaViewData& data);
    void UpdatePlayerData(const PlayerViewData& data);
    void UpdateCollectionNew(bool isNew);
    void UpdateTaskNew(bool isNew);
    void UpdateStage(const StageButtonViewData& stage);
    void UpdateBanner(const HeaderBannerViewData& data);
    void UpdateStockTime(TimeSpan span);
    void SetCutin(bool enable);
    void SetBalloon(bool enable);
    void ActiveLetter(bool active);

    /// Finishes at once for the side that is shown, or about to be.
    Task<> ChangeInOut(bool isIn);
    Task<> ForceChangeSeason(Season season);

    // Each finishes when its last object has set off.
    Task<> GenerateCoin(CustomerPaymentResultData payment);
    Task<> GenerateCoinByPuzzleReward(int amount);
    Task<> GenerateSpByPuzzleReward(int amount);
    Task<> GenerateCoinByBalloonReward(int amount);

    // A tap on the highlighted button takes the mask away and asks for its dialog. There is one mask at a time.
    void ViewTutorialStageTap();
    void ViewTutorialTask();

private:
    void CreateGameView();
    void CreateBars();
    Task<> WaitForBars() const;
    void ViewTutorialMask(std::string_view layout, ModalIndex dialog);

    template <class... Args>
    void Forward(const Stream<Args...>& from, Subject<Args...>& to) {
        Listen(from, [&to](const Args&... args) { to.Publish(args...); });
    }

    Deps m_Deps;
    Handle<CandyStoreGameView> m_GameView;
    Handle<CandyStoreHeaderUIView> m_HeaderUIView;
    Handle<CandyStoreBottomUIView> m_BottomUIView;
    Handle<TutorialMaskViewBase> m_TutorialMask;
    bool m_IsIn = true;

    Subject<int> m_OnAddCoin, m_OnAddSp;
    Subject<ModalIndex> m_ChangeModalIndex;
    Subject<> m_OnClickGacha, m_OnClickBargain, m_OnClickRecommend, m_OnClickLetter;
    Subject<bool> m_OnClickInOut;
};

} // namespace Orlep
