#pragma once

#include "engine/Core/Owner.h"
#include "engine/Scene/Handle.h"
#include "framework/Common/Presenter.h"
#include "framework/Common/Screen.h"
#include "game/Data/ModalIndex.h"
#include "game/Data/StageTarget.h"
#include "game/Screens/Puzzle/Board/BoardEvents.h"

#include <map>

namespace Corvane {
class ILogger;
class IViewLoader;
} // namespace Corvane

namespace Orlep::Puzzle {

class PuzzleController;
class PuzzleFailedView;
class PuzzleGameView;
class PuzzleUIView;
class SupportItemListData;
struct PuzzleTutorialStep;

/// All that the puzzle screen reports: the board's events, and those of the HUD.
struct PuzzleEvents : BoardEvents {
    Subject<ModalIndex> changeModalIndex;
    Subject<PieceType> onSelectSupportItem;
    Subject<PieceType> onCancelSupportItem;
    Subject<PieceType> onBuySupportItem;
    /// The banner that says that the moves have run out has left.
    Subject<> onFailedEnd;
};

/// The page's one way to the board and the HUD, which show the controller's puzzle. It passes all input on: what is
/// accepted is the page's business. Its operations are for the time between Open and Close.
class IPuzzlePresenter : public IPresenter {
public:
    using IPresenter::Open;
    /// Creates the views and builds them from the model.
    virtual Task<> Open(const PuzzleData& puzzleData) = 0;

    virtual const PuzzleEvents& events() const = 0;
    /// Has the stage's views read ahead, and the dialog of its lesson if it has one.
    virtual void Foresee(std::string_view lessonView) = 0;

    /// The first update of a player's action, which also shows the moves and the coins.
    virtual Task<> UpdateControl() = 0;
    /// Finishes with the swaps and item effects that the model's last step has brought.
    virtual Task<> Update() = 0;
    virtual Task<> UpdateAfterRainbow() = 0;
    virtual void StopReserveRainbow() = 0;
    virtual void SetMissileTarget(const MissileData& missileData, PiecePtr target) = 0;
    virtual void SetMissileTargetPosition(const MissileData& missileData, PiecePosition position) = 0;
    virtual void DropMissile(const MissileData& missileData) = 0;

    virtual void SetSupportItem(const SupportItemListData& stock) = 0;
    virtual void SelectSupportItem(PieceType type) = 0;
    /// Ends the choice, on the board and in the bar.
    virtual void UseSupportItem() = 0;
    virtual Task<> PlayShuffleAnimation() = 0;
    virtual Task<> PlayShuffle() = 0;
    virtual Task<> PlayAddUseItem() = 0;
    virtual Task<> PlayAddBonusItem() = 0;
    /// Null shows nothing.
    virtual void ViewTutorial(const PuzzleTutorialStep* step) = 0;

    /// The HUD counts a coin or a target when it has flown there from that point of the world. A flight that ends
    /// with its board counts nothing and completes as usual.
    virtual Task<> AddCoin(Vec2 position, int count) = 0;
    virtual Task<> SubTarget(PiecePtr piece, Vec2 position) = 0;
    /// For a target that has grown. What is still to land is counted in.
    virtual void SetTarget(const StageTarget& target) = 0;
    virtual bool CheckPlayingTargetEffect() const = 0;
    virtual void SetCoinLast(int count) = 0;
    virtual void SetTurn() = 0;
    virtual Task<> PlayAddTurn(int baseCount, int addCount) = 0;

    virtual Task<> ViewClear() = 0;
    /// Whether the clear's dialog covers its show: while it does, the fireworks in the air burst out, no more go up,
    /// and grandma stands still beneath it.
    virtual void CoverClear(bool isCovered) = 0;
    virtual Task<> GenerateClearItem(std::vector<PiecePtr> items, CancellationToken token) = 0;
    virtual void PlayFailed() = 0;

    virtual void PlayGrandmaIdle() = 0;
    virtual void PlayGrandmaIdleManyTurn() = 0;
    virtual void PlayGrandmaGetTarget() = 0;
    virtual void PlayGrandmaLessTurn() = 0;
    virtual void PlayGrandmaClear() = 0;
    virtual void PlayGrandmaFailed() = 0;
    virtual void PlayGrandmaLongThing() = 0;
    virtual void PlayGrandmaWakeUp() = 0;
};

/// Keeps the HUD for the scene's life, and makes a new board for each stage.
class PuzzlePresenter final : public Owner, public IPuzzlePresenter {
public:
    struct Deps {
        FrameLoop& loop;
        ILogger& logger;
        IViewLoader& loader;
        PuzzleEvents& events;
        PuzzleController& controller;
    };

    explicit PuzzlePresenter(Deps deps);

    /// The page always opens with its model.
    Task<> Open() override { return Corvane::RefuseOpenAFrameLater(*this); }
    Task<> Open(const PuzzleData& puzzleData) override;
    Task<> Close() override;
    const PuzzleEvents& events() const override { return m_Deps.events; }
    void Foresee(std::string_view lessonView) override;

    Task<> UpdateControl() override;
    Task<> Update() override;
    Task<> UpdateAfterRainbow() override;
    void StopReserveRainbow() override;
    void SetMissileTarget(const MissileData& missileData, PiecePtr target) override;
    void SetMissileTargetPosition(const MissileData& missileData, PiecePosition position) override;
    void DropMissile(const MissileData& missileData) override;

    void SetSupportItem(const SupportItemListData& stock) override;
    void SelectSupportItem(PieceType type) override;
    void UseSupportItem() override;
    Task<> PlayShuffleAnimation() override;
    Task<> PlayShuffle() override;
    Task<> PlayAddUseItem() override;
    Task<> PlayAddBonusItem() override;
    void ViewTutorial(const PuzzleTutorialStep* step) override;

    Task<> AddCoin(Vec2 position, int count) override;
    Task<> SubTarget(PiecePtr piece, Vec2 position) override;
    void SetTarget(const StageTarget& target) override;
    bool CheckPlayingTargetEffect() const override;
    void SetCoinLast(int count) override;
    void SetTurn() override;
    Task<> PlayAddTurn(int baseCount, int addCount) override;

    Task<> ViewClear() override;
    void CoverClear(bool isCovered) override;
    Task<> GenerateClearItem(std::vector<PiecePtr> items, CancellationToken token) override;
    void PlayFailed() override;

    void PlayGrandmaIdle() override;
    void PlayGrandmaIdleManyTurn() override;
    void PlayGrandmaGetTarget() override;
    void PlayGrandmaLessTurn() override;
    void PlayGrandmaClear() override;
    void PlayGrandmaFailed() override;
    void PlayGrandmaLongThing() override;
    void PlayGrandmaWakeUp() override;

private:
    void CreateHud();
    Task<> OpenViews(const PuzzleData* puzzleData);
    Task<> BuildBoard();
    Task<> SpreadCoins(TaskGroup& stage, Vec2 position, int count);
    Task<> FlyCoin(TaskGroup& stage, Vec2 position, int count);
    Task<> FlyTarget(TaskGroup& stage, PiecePtr piece, Vec2 position, Vec2 goal);
    /// Completes when the flight does, also when it ends with the board.
    Task<> EndingWithTheBoard(Task<> flight);

    Deps m_Deps;
    const PuzzleData& m_PuzzleData;
    Handle<PuzzleUIView> m_UIView;
    Handle<PuzzleGameView> m_GameView;
    Handle<PuzzleFailedView> m_FailedView;
    TaskGroup m_Stage{*this};
    /// The targets on their way to the HUD.
    std::map<PieceType, int> m_InFlight;
};

} // namespace Orlep::Puzzle
