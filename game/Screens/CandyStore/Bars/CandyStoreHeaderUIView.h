/*
 * Gathers the store's header from its counters, buttons and offer views, and hands their clicks
 * out as streams. Data comes in through the update methods, which fill the texts here or pass it
 * on to the part that draws it. Gains fly in through a coin generator that is added to the same
 * node. Closing the bar clears those flights, and opening it applies the wanted cut-in again.
 */
#pragma once

#include "game/Data/ModalIndex.h"
#include "game/Screens/CandyStore/Bars/CoinGenerator.h"
#include "game/Screens/CandyStore/Bars/HeaderViews.h"
#include "game/Screens/Common/IShopRepository.h"

namespace Orlep {

struct PlayerViewData;

/// The top of the store's page: the counters that gains fly into, the way in and out, and whatever is on offer.
class CandyStoreHeaderUIView final : public ViewBase {
public:
    struct Deps {
        const IClock& clock;
        IShopRepository& shop;
        const ISceneSlotSelector& slots;
        IAudioPlayer& audio;
        IPlayerDataController& player;
        IParameter& parameter;
    };
    CandyStoreHeaderUIView(Node& node, Deps deps);

    Stream<ModalIndex> changeModalIndex();
    /// True to go inside.
    Stream<bool> onChangeInOut() { return Merge(m_EnterButton.onClick().As(true), m_ExitButton.onClick().As(false)); }
    Stream<> onClickBargain() { return m_BannerView.onBargain(); }
    Stream<> onClickRecommend() { return m_BannerView.onRecommend(); }

    CoinGenerator& coinGenerator() const { return m_CoinGenerator; }
    /// Where in the world the balloon was when it was last tapped.
    Vec2 balloonTapPos() const { return m_BalloonTapPos; }

    Task<> Open() override;
    Task<> Close() override;

    // Shows each total only up to its display maximum; the data itself is left as it is.
    void UpdatePlayerData(const PlayerViewData& data);
    void UpdateStamina(const StaminaViewData& data) { m_StaminaView.UpdateStamina(data); }
    void UpdateBanner(const HeaderBannerViewData& data) { m_BannerView.Setup(data); }
    void ChangeInOutButton(bool isIn);
    // The wish is kept even while the bar is hidden, and Open() applies it. The button's
    // interactable state follows only when the animation really changes.
    void SetCutin(bool enable);
    void SetBalloon(bool enable) { m_BalloonView.SetBalloon(enable); }

private:
    // Must stay above the views, since members are initialized in order of declaration and some
    // initializers below read it.
    Deps m_Deps;
    ButtonBase& m_SettingButton = Bind<ButtonBase>("SettingButton");
    ButtonBase& m_StaminaButton = Bind<ButtonBase>("StaminaButton");
    ButtonBase& m_CoinButton = Bind<ButtonBase>("CoinButton");
    ButtonBase& m_EnterButton = Bind<ButtonBase>("EnterButton");
    ButtonBase& m_ExitButton = Bind<ButtonBase>("ExitButton");
    ButtonBase& m_GrandmaRewardButton = Bind<ButtonBase>("GrandmaRewardButton");
    ButtonBase& m_BalloonRewardButton = Bind<ButtonBase>("BalloonRewardButton");
    Animator& m_GrandmaRewardAnim = Bind<Animator>("GrandmaCutin");
    TextBase& m_CoinText = Bind<TextBase>("CoinCounter/Value");
    TextBase& m_SpText = Bind<TextBase>("SpCounter/Value");
    HeaderStaminaView& m_StaminaView = Bind<HeaderStaminaView>("StaminaCounter");
    HeaderBannerView& m_BannerView = Bind<HeaderBannerView>("OfferBanner", m_Deps.clock);
    HeaderBalloonView& m_BalloonView = Bind<HeaderBalloonView>("BalloonLane");
    CoinGenerator& m_CoinGenerator =
        node().Add<CoinGenerator>(CoinGenerator::Deps{m_Deps.slots, m_Deps.audio, m_Deps.player, m_Deps.parameter});
    // Keeps its default until the first tap.
    Vec2 m_BalloonTapPos;
    bool m_WantsCutin = false;
};

} // namespace Orlep
