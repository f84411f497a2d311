#pragma once

#include "engine/Scene/Pointer.h"
#include "game/Data/MasterData.h"
#include "game/Screens/Common/VideoButton.h"
#include "game/Screens/Puzzle/Dialogs/Failed/PuzzleFailedViewData.h"
#include "game/Screens/Puzzle/Dialogs/StageFrame.h"

#include <span>

namespace Corvane {
class IAudioPlayer;
}

namespace Orlep {

/// The pages of the continue and give-up dialog. Puzzle::PuzzleFailedView is the banner that comes before it.
class PuzzleFailedView final : public ModalViewBase {
public:
    struct Deps {
        ILogger& logger;
        IAudioPlayer& audio;
    };
    PuzzleFailedView(Node& node, Deps deps);

    Stream<> onUseCoin() { return m_UseCoinButton.onClick(); }
    Stream<> onPlayAd() { return m_PlayAdButton.button().onClick(); }
    Stream<> onGiveUpContinue() { return m_GiveUpButtonContinue.onClick(); }
    Stream<> onGiveUpLostStamina() { return m_GiveUpButtonLostStamina.onClick(); }
    Stream<> onGiveUpLostStreak() { return m_GiveUpButtonLostStreak.onClick(); }
    Stream<> onClose() { return m_Frame.onClose(); }
    /// True when the player puts the dialog aside to look at the board, false when it comes back.
    Stream<bool> onChangeViewMode();
    /// The coin counter, or the coin offer while the player cannot afford it.
    Stream<> onShop();

    /// Fills all pages and turns to the offers.
    void Setup(const PuzzleFailedViewData& data, std::span<const StreakMasterData> streaks);
    void UpdateCoinAmount(int coin);
    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    /// Once it has been set up. A dialog that opens on a loss leaves the moves' addition out.
    Task<> Open(bool bySuspend);
    bool isActiveLostStaminaContent() const { return m_Page == Page::LostStamina; }
    void ChangeToLostStaminaContent() { TurnTo(Page::LostStamina); }
    void ChangeToLostStreakContent() { TurnTo(Page::LostStreak); }
    /// With `noStaminaCost` there is no page for the heart.
    void ChangeToPrev(bool noStaminaCost);

private:
    enum class Page { Continue, LostStamina, LostStreak };

    /// An offer's moves. Its state "Addition" merges the extra ones into the base, and ends on the total.
    struct MoveCounter final : Component {
        using Component::Component;

        void Set(int base, int extra);
        void Show(bool playAddition) { Bind<Animator>().Play("Addition", 0, playAddition ? 0 : 1); }
    };

    void ShowItems(const std::vector<SupportItemId>& items);
    void ShowStreak(const PuzzleFailedViewData& data, std::span<const StreakMasterData> streaks);
    void ShowMoves(bool playAddition);
    void TurnTo(Page page);
    void OnEnable() override;

    Deps m_Deps;
    Node& m_Main = BindNode("Main");
    StageFrame& m_Frame = Bind<StageFrame>("StageFrame", m_Deps.logger);
    Image& m_Grandma = Bind<Image>("Grandma");
    ButtonBase& m_CoinButton = Bind<ButtonBase>("CoinButton");
    TextBase& m_Coin = Bind<TextBase>("CoinButton/Value");
    ButtonBase& m_ViewPuzzleButton = Bind<ButtonBase>("ViewPuzzleButton");
    ButtonBase& m_ViewPuzzleMaskButton = Bind<ButtonBase>("ViewPuzzleMaskButton");

    Node& m_ContinueContentRoot = BindNode("ContinuePage");
    MoveCounter& m_CoinMoves = Bind<MoveCounter>("CoinMoves");
    Node& m_ItemJoiner = BindNode("ItemJoiner");
    std::vector<Image*> m_ItemImages = BindChildren<Image>("ContinueItems");
    ButtonBase& m_UseCoinButton = Bind<ButtonBase>("UseCoinButton");
    PointerEvents& m_UseCoinTouches = Bind<PointerEvents>("UseCoinButton");
    TextBase& m_CostText = Bind<TextBase>("UseCoinButton/Price");
    Node& m_VideoOffer = BindNode("VideoOffer");
    MoveCounter& m_AdMoves = Bind<MoveCounter>("AdMoves");
    VideoButton& m_PlayAdButton = Bind<VideoButton>("PlayAdButton");
    ButtonBase& m_GiveUpButtonContinue = Bind<ButtonBase>("GiveUpButtonContinue");

    Node& m_LostStaminaContentRoot = BindNode("LostStaminaPage");
    ButtonBase& m_GiveUpButtonLostStamina = Bind<ButtonBase>("GiveUpButtonLostStamina");

    Node& m_LostStreakContentRoot = BindNode("LostStreakPage");
    std::vector<Node*> m_StreakRewards = BindNodes("StreakRewards");
    Node& m_Barrier = BindNode("Barrier");
    TextBase& m_StreakText = Bind<TextBase>("StreakText");
    ButtonBase& m_GiveUpButtonLostStreak = Bind<ButtonBase>("GiveUpButtonLostStreak");

    Page m_Page = Page::Continue;
    int m_CoinCost = 0;
    bool m_HasExtraMoves = false;
    /// Whether the counters run their addition from the start, or stand at its end.
    bool m_PlaysAddition = false;
};

} // namespace Orlep
