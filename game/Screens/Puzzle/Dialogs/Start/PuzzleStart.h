/*
 * Declares the start dialog and what it needs from outside. StageModal calls Show each time the
 * dialog opens and drops input once Play has begun to leave, while StageEntrance carries the steps
 * shared with the other dialogs that start a stage.
 */
#pragma once

#include "game/Data/StageTarget.h"
#include "game/Screens/Common/IItemSaleRepository.h"
#include "game/Screens/Puzzle/Dialogs/StageEntrance.h"
#include "game/Screens/Puzzle/Dialogs/StageFinder.h"
#include "game/Screens/Puzzle/Dialogs/StageModal.h"
#include "game/Screens/Puzzle/Dialogs/StartItems.h"

namespace Corvane {
class IPuzzleTransition;
}

namespace Orlep {

class IAdPrivileges;
class IInterstitialChecker;
class IItemSale;
class IPuzzleStartPresenter;

/// Stands between the store and every normal or challenge stage: the player chooses items here, and pays a heart.
class PuzzleStart final : public StageModal {
public:
    struct Deps {
        const ScreenContext& context;
        IPuzzleStartPresenter& presenter;
        const StageFinder& finder;
        StageEntrance& entrance;
        PuzzlePlayData& play;
        IPlayerDataController& player;
        const IItemStockController& items;
        const IShopUserDataController& shop;
        const ITutorialManager& tutorials;
        const IAdPrivileges& privileges;
        const IAssets& assets;
        IItemSale& itemSale;
        IItemSaleRepository& itemSaleRepository;
        IInterstitialChecker& interstitials;
        IPuzzleTransition& transition;
    };
    explicit PuzzleStart(Deps deps);

    void Tick(float) override;

private:
    Task<> Show() override;
    // Read from the player's data at each call, so it follows the player's progress without being
    // refreshed.
    int stageNum() const;
    TutorialType stageTutorial() const;
    std::optional<std::vector<StageTarget>> ReadTargets(int stageId) const;

    // Takes the selection by value because it is used after a wait, when the caller's list may be
    // gone.
    Task<> Play(SupportItemList selection);
    void SetPlayData(SupportItemList selection);
    void OpenStreakDetail(SupportItemList selection);
    void OfferItem(SupportItemId id);

    Deps m_Deps;
    // Set anew by each Show; false only while a tutorial holds the player in the dialog.
    bool m_EnableBackKey = true;
};

} // namespace Orlep
