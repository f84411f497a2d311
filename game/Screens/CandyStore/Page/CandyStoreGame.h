#pragma once

#include "framework/Common/ISceneSlotSelector.h"
#include "framework/UI/ITransition.h"
#include "game/Data/FacilityId.h"
#include "game/Screens/CandyStore/Page/PendingGrants.h"
#include "game/Screens/Common/ICandyStoreGameMenu.h"
#include "game/Screens/Common/MenuBase.h"

namespace Engine {
class IClock;
class IDevice;
} // namespace Engine

namespace Orlep {

namespace Puzzle {
class IPuzzleSaveDataManager;
}

class CandyStoreGamePresenter;
class IAdManager;
class ICollectionManager;
class IDailyManager;
class IFacilityManager;
class IGameInformationController;
class IInterstitialChecker;
class ILogDataManager;
class INetworkMaskController;
class IPlayerDataController;
class IPresentDataManager;
class IPresentDataRepository;
class IRewardChecker;
class ISaveDataManager;
class IStageFee;
class ISeasonManager;
class IStaminaController;
class IStoryPlayer;
class ITaskController;
class ITutorialManager;
class NextStage;
class ProcessLogGate;
class Prologue;
class PuzzlePlayData;
class ReturnSequence;
class TimedOffers;
struct CustomerPaymentResultData;

/// The game's home: the page that the scene opens on, and that every stage returns to.
/// It listens for as long as the scene lasts, also while the puzzle is the current page.
class CandyStoreGame final : public MenuBase, public ICandyStoreGameMenu {
public:
    struct Deps {
        const ScreenContext& context;
        const IClock& clock;
        const IDevice& device;
        const ISceneSlotSelector& slots;
        ITransition& transition;
        IPuzzleTransition& puzzleTransition;
        INetworkMaskController& networkMask;

        CandyStoreGamePresenter& presenter;
        const NextStage& nextStage;
        Prologue& prologue;
        ReturnSequence& returnSequence;
        TimedOffers& offers;
        ProcessLogGate& gate;

        IPlayerDataController& player;
        const IStaminaController& stamina;
        const IDailyManager& day;
        ISeasonManager& season;
        ICollectionManager& collection;
        ITaskController& tasks;
        ITutorialManager& tutorials;
        IFacilityManager& facilities;
        PuzzlePlayData& play;
        Puzzle::IPuzzleSaveDataManager& suspendedPuzzle;
        const IStageFee& fee;
        ISaveDataManager& save;
        ILogDataManager& actionLog;
        const IPresentDataRepository& presentLists;
        IPresentDataManager& presents;

        IGameInformationController& ticker;
        IStoryPlayer& storyPlayer;
        IAdManager& ads;
        IRewardChecker& rewardChecker;
        IInterstitialChecker& interstitial;
    };
    explicit CandyStoreGame(Deps deps);

    /// When the store has been uncovered, and when it has closed.
    Stream<> onOpenObserve() const { return m_OnOpenObserve; }
    Stream<> onCloseObserve() const { return m_OnCloseObserve; }

    void Foresee() override;
    Task<> Begin() override;
    void Update(float deltaTime) override;
    Task<> Close() override;

    void UpdateCollectionNew(bool isNew) override;
    void UpdateTaskNew(bool isNew) override;
    Task<> ForceChangeSeason() override;
    void UpdateStage() override;

private:
    // Entering.
    /// A stage's file whose end the player's save holds was left by a kill before it could be deleted, and goes.
    bool HasStageInPlay();
    /// Deletes the file of a stage that has ended, once the player's save on the disk holds the end. False, with the
    /// save's message open and the file kept, while the disk refuses that save.
    bool DeleteEndedStage();
    Task<> ResumePuzzle();
    Task<> ChangePuzzle();
    Task<> OpenViews();
    Task<> EndBegin();
    void AddPresent();
    Task<> PlayBgm();
    void RefreshCounters();

    // Events.
    void ListenToControls();
    void ListenToServices();
    /// Whether a button may start something new. It may have to wait for the back end's verdict.
    Task<bool> PassGate();
    Task<> RequestDialog(ModalIndex dialog);
    Task<> OnClickInOut(bool isIn);
    Task<> OnBack();
    void OnClickLetter();
    Task<> OnPayment(CustomerPaymentResultData payment);
    void CreditPayment(int coin);
    Task<> OnEnableFacility(FacilityId id);
    void GrantFacility(FacilityId id);

    Deps m_Deps;
    PendingGrants m_PendingGrants;
    Subject<> m_OnOpenObserve;
    Subject<> m_OnCloseObserve;
    /// The file of a stage that has ended is still there, which a new stage must not find.
    bool m_IsEndedStageKept = false;
};

} // namespace Orlep
