#pragma once

#include "game/Data/DifficultyLevel.h"
#include "game/Puzzle/Board/TurnRecords.h"
#include "game/Screens/Common/IItemSaleRepository.h"
#include "game/Screens/Common/IPuzzleTutorialRepository.h"
#include "game/Screens/Common/MenuBase.h"
#include "game/Screens/Puzzle/SupportItemListData.h"

namespace Corvane {
class IPuzzleTransition;
}

namespace Engine {
class ICrashReporter;
class ISceneLoader;
} // namespace Engine

namespace Orlep {
class IConfirmRepository;
class IGameInformationController;
class IItemSale;
class IPuzzleFailed;
class IStageFee;
class ITutorialManager;
struct ContinueData;
} // namespace Orlep

namespace Orlep::Puzzle {

class Hint;
class IPuzzlePresenter;
class IPuzzleRepository;
class IPuzzleSaveDataManager;
class PuzzleController;
class PuzzleTutorialChecker;

/// The puzzle page: one stage, from its start or resumption to its clear or its loss.
///
/// The rules take a step at once, and the board needs time to show it. So a turn is a series of passes: each resolves
/// the board, waits for the effects, and lets the pieces fall. The board's reports ask for further passes, which
/// overlap. The last one to start, once it finds nothing left to wait for, ends the turn.
class PuzzleMenu final : public MenuBase {
public:
    struct Deps {
        const ScreenContext& context;
        IPuzzlePresenter& presenter;
        PuzzleController& controller;
        Hint& hint;
        IPuzzleRepository& repository;
        IPuzzleSaveDataManager& saveDataManager;
        PuzzlePlayData& playData;
        IItemStockController& itemStock;
        IStageFee& fee;
        IPuzzleTransition& transition;
        IConfirmRepository& confirm;
        IPuzzleFailed& puzzleFailed;
        IItemSale& itemSale;
        IItemSaleRepository& itemSaleRepository;
        IGameInformationController& information;
        ITutorialManager& tutorials;
        PuzzleTutorialChecker& tutorialChecker;
        IPuzzleTutorialRepository& tutorialRepository;
        ICrashReporter& crashReporter;
        ISceneLoader& scenes;
    };

    explicit PuzzleMenu(Deps deps);

    void Foresee() override;
    Task<> Begin() override;
    void Update(float deltaTime) override;
    Task<> Close() override;

    /// Whether a swap, a tap or the choice of a support item would be accepted now.
    bool EnableControl() const;

private:
    static constexpr float IdleSeconds = 5;

    /// What starts afresh with each stage.
    struct State {
        /// The turn is not over.
        bool puzzleUpdating = true;
        bool itemGenerating = false;
        bool shuffling = false;
        /// A shuffle left no move, and there was no room for an item either.
        bool shuffleFailed = false;
        int playingGenerators = 0;
        /// The stage is lost.
        bool end = false;
        bool clear = false;
        /// The clear show was skipped, and the board shows nothing further.
        bool stopUpdate = false;
        /// A tutorial step waits for the player.
        bool tutorial = false;
        bool initedTutorial = false;

        /// The next frame starts a pass.
        bool reserveUpdate = false;
        /// A missile's hit or a sweep's end has left records that the board has not seen.
        bool hasUnseenRecords = false;
        bool executedMissileHitTargetInFrame = false;
        int latestPass = 0;
        /// Updates of the board that have not finished.
        int showing = 0;

        float hintWait = IdleSeconds;
        std::size_t hintIndex = 0;
        float grandmaSleepWait = IdleSeconds;
        /// The support item of this turn, which is charged at its end.
        PieceType useItemType = PieceType::Empty;
    };

    // The start of a stage.
    Task<bool> CreateStage();
    void SetUpNewStage(DifficultyLevel level);
    void SaveAndPay();
    std::vector<PieceType> CreateStreakItemList();
    void OpenErrorModal();
    void ReportStage();
    Task<> AddTimedMoves();
    void PlayMusic();
    void Save();
    void SubItemCount();
    void RefreshSupportItems();

    // Passes.
    void ListenToBoard();
    Task<> HoldFullRateWhileAnswering(TaskGroup& stage);
    /// Whether the board is busy with a turn, its items or a shuffle.
    bool IsAnswering() const;
    Task<> UpdatePuzzle(TaskGroup& stage);
    Task<> UpdatePuzzleInline(TaskGroup& stage, int pass);
    void ReleaseWaitingSpawns();
    int BeginPass();
    Task<> Show(TaskGroup& stage);
    Task<> Fall(TaskGroup& stage);
    bool IsPending() const;
    Task<> Settle(TaskGroup& stage, int pass);
    void AnswerMissile(const MissileData& missile);
    Task<> HitMissileTarget(TaskGroup& stage, MissileTarget target);
    Task<> CountErasure(TaskGroup& stage, PiecePtr piece, Vec2 position);

    // The end of a turn.
    void TurnEndCheck();
    bool CheckGenerateItem() const;
    Task<> GenerateItem();
    Task<> PlayAddedItems(TaskGroup& stage, Task<> show);
    void InitTutorial();
    void AddTutorialSupportItem();
    bool CheckTutorial();
    void AdvanceTutorial();
    void EndTutorial();
    bool CheckClear();
    Task<> UpdatePuzzleClear(TaskGroup& stage);
    Task<> UncoverClear(TaskGroup& stage);
    Task<> PlayClearItems(TaskGroup& stage, CancellationToken skip);
    void SkipClearEffect();
    Task<> PlayForceShuffle(TaskGroup& stage);
    Task<> ShuffleBoard(TaskGroup& stage);
    bool CheckFailed();
    Task<> PlayFailed(TaskGroup& stage);
    Task<> ChangeModal(TaskGroup& stage, ModalIndex index);
    void Continue(const ContinueData& continueData);

    // The player's actions.
    void ListenToPlayer();
    bool AcceptMove();
    void UpdateSwap(const SwapData& swap);
    Task<> UpdateSelect(TaskGroup& stage, PiecePtr piece);
    void SelectSupportItem(PieceType type);
    Task<> UseSupportItem(TaskGroup& stage, PieceType type, PiecePosition cell);
    Task<> PlayShuffle(TaskGroup& stage);
    void BuySupportItem(PieceType type);
    bool IsTestPlay() const;
    bool IsTestScene() const;
    void OnBack();
    void ResetHint();
    void UpdateHint(float deltaTime);
    void UpdateGrandma(float deltaTime);

    Deps m_Deps;
    IPuzzlePresenter& m_Presenter = m_Deps.presenter;
    PuzzleController& m_PuzzleController = m_Deps.controller;
    PuzzleData& m_PuzzleData;
    State m_State;
    /// All that is done and heard for the stage in play, so that none of it reaches the next.
    TaskGroup m_Stage{*this};
    CancellationSource m_ClearEffectCancellation;
};

} // namespace Orlep::Puzzle
