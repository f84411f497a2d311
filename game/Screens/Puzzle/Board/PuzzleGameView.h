#pragma once

#include "engine/Scene/Component.h"
#include "game/Screens/Puzzle/Board/BoardEvents.h"
#include "game/Screens/Puzzle/Board/BoardGeometry.h"

#include <unordered_set>

namespace Corvane {
class IModalStateChanger;
class IViewLoader;
} // namespace Corvane

namespace Engine {
class Animator;
}

namespace Orlep {
class VibrationController;
}

namespace Orlep::Puzzle {

class BonusItemAnimationView;
class ClearItemGenerateEffectView;
class FlightGoal;
class GeneratorEffectView;
class MissileFlyEffect;
class PieceComponentBase;
class PieceComponentManager;
class PiecePoolManager;
class PieceViewPositionManager;
class PuzzleAudioController;
class PuzzleController;
class PuzzleTutorialChecker;
class PuzzleUtil;
class ShuffleAnimation;
class StageClearAnimation;
class TargetEffectView;
struct PuzzleTutorialStep;

/// The board of one stage. It draws the controller's puzzle and decides nothing: after each step of the rules it
/// brings its piece views into line with the model, and reports through BoardEvents as they get there.
///
/// An event may start another update inside its publication, and updates overlap. So nothing here keeps an iterator or
/// a cell of the model across a publication or a wait.
class PuzzleGameView final : public Component {
public:
    struct Deps {
        BoardEvents& events;
        PuzzleController& controller;
        PuzzleUtil& util;
        PieceComponentManager& pieces;
        PieceViewPositionManager& positions;
        PuzzleTutorialChecker& tutorial;
        PuzzleAudioController& audio;
        VibrationController& vibration;
        IModalStateChanger& modals;
        IViewLoader& loader;
    };

    PuzzleGameView(Node& node, Deps deps);

    /// Builds the board. Once, before all else.
    void Set();
    void Dispose() { node().Destroy(); }

    Vec2 GetCellLocalPosition(PiecePosition cell) const { return m_Geometry.CentreOf(cell); }
    Vec2 GetCellWorldPosition(PiecePosition cell) const { return m_Offset.LocalToWorld(GetCellLocalPosition(cell)); }
    PiecePosition GetPiecePositionFromClickPosition(Vec2 worldPosition) const;
    TargetEffectView& targetEffectView() const { return m_TargetEffectView; }
    /// The pieces of that kind that have left the model, and whose views have yet to go.
    int CountAwaitingErasure(PieceType type, PieceLayer layer) const;

    // An update finishes with its swaps and item effects. Falls, erasures, sweeps and missiles go on after it.

    Task<> UpdatePieceData();
    /// The first update of a player's action.
    Task<> UpdateControlPieceData();
    Task<> UpdatePieceDataAfterRainbow();

    /// The answers to `onMissileTargetRequest`.
    void SetMissileTarget(const MissileData& missileData, PiecePtr target);
    void SetMissileTargetPosition(const MissileData& missileData, PiecePosition position);
    /// Ends a flight without a hit.
    void DropMissile(const MissileData& missileData);
    /// Ends all sweeps without a report.
    void StopReserveRainbow();

    Task<> PlayShuffleAnimation();
    /// Moves the pieces to where the model's shuffle has put them.
    Task<> Shuffle();
    /// Both show the items that the model placed last: those brought into the stage, and those of a win streak.
    Task<> PlayAddUseItem();
    Task<> PlayAddBonusItem();
    Task<> ViewClear();
    void CoverClear(bool isCovered);
    /// Counts the moves down, and sends each from the counter to the piece that becomes an item.
    Task<> GenerateClearItem(std::vector<PiecePtr> items, Vec2 turnCountPosition, CancellationToken token);

    /// While an item is chosen, a press anywhere offers its cell, and pieces cannot be moved.
    void PrepareSupportItem(PieceType type);
    void CancelSupportItem() { PrepareSupportItem(PieceType::Empty); }
    void UseSupportItem() { CancelSupportItem(); }

    /// Shows the step's overlay: on the board, or round a point of the world.
    void ViewTutorial(const PuzzleTutorialStep& step, std::optional<Vec2> position = {});
    void EraseTutorialView() { m_TutorialParent.DestroyChildren(); }

private:
    struct MissileFlight {
        MissileTarget target;
        CancellationSource dropped{};
    };
    using Views = std::unordered_set<const PieceComponentBase*>;

    void OnDestroy() override;
    StageClearAnimation& StageClear();

    // Building, and the reports of the piece views.
    void CreateCell(PiecePosition cell);
    void PrepareSounds();
    PieceComponentBase& CreatePiece(const PiecePtr& piece, PiecePosition cell);
    void Connect(PieceComponentBase& view);
    void AnswerFallRequest(PieceComponentBase& view, PiecePosition cell);
    void OnFallMove(const IPiece& piece, PiecePosition cell);
    void OnSwapAboveEnd(PieceComponentBase& view);
    void OnEraseStart(PieceComponentBase& view);
    void ReportUnseenRelease(const IPiece& piece);
    Task<> PlayGeneratorEffect(PiecePtr generator);

    // Updating.
    PieceComponentBase& ShowNewPiece(const PiecePtr& piece, PiecePosition cell);
    void EraseReplacedPiece(const IPiece& replacement);
    void RefreshPiece(PieceComponentBase& view);
    void MovePiece(PieceComponentBase& view, PiecePosition cell, std::vector<Task<>>& swaps);
    bool IsLeftToItemEffect(const IPiece& piece) const;
    void EraseVanishedPieces(const Views& present);
    Task<> GenerateMatchItemSingle(MatchGenerateItemData made);
    void ErodeBubble();
    Task<> PlayItem();
    Task<> PlayItemEffect(const ItemExecuteData& activation);
    Vec2 GetEffectPosition(const ItemExecuteData& activation) const;

    // Missiles and sweeps.
    void LaunchMissiles(const IPiece& piece);
    Task<> ExecuteMissile(MissileData missile, Vec2 launchPosition);
    Task<> Home(Handle<MissileFlyEffect> effect, std::shared_ptr<MissileFlight> flight);
    FlightGoal GoalOf(const MissileTarget& target) const;
    bool IsWorthHitting(const MissileTarget& target) const;
    MissileFlight* FindFlight(const MissileData& missile) const;
    void ReserveRainbow(const ItemExecuteData& activation);
    Task<> ReserveRainbowAsync(TaskGroup& sweeps, ItemExecuteData activation);
    std::vector<PieceComponentBase*> FindSweptPieces(PieceType type, Vec2 centre, float range) const;

    // Sequences and input.
    PieceComponentBase& CreateAddedItem(const PiecePtr& item);
    void CountReplacedPieces(const BonusItemData& placed);
    Task<> PlayGenerateItemEffect(PiecePtr item, Vec2 turnCountPosition, CancellationToken token);
    bool AllowsAction(PiecePosition cell, PiecePosition swapVector);
    void OnUpdate() override;
    void AimSupportItem(Vec2 screenPosition);
    void OnClickShuffle();
    void CallUseSupportItem(PieceType type, PiecePosition cell);
    bool isSelectingSupportItem() const { return m_SelectSupportItemType != PieceType::Empty; }

    Deps m_Deps;
    BoardEvents& m_Events = m_Deps.events;
    PieceComponentManager& m_PieceComponentList = m_Deps.pieces;
    PuzzleData& m_PuzzleData;

    Node& m_Offset = BindNode("BoardOffset");
    Node& m_FloorParent = BindNode("Floor");
    Node& m_PieceParent = BindNode("Pieces");
    Node& m_EffectParent = BindNode("Effects");
    Node& m_TutorialParent = BindNode("Tutorial");
    Node& m_ShuffleButton = BindNode("ShuffleButton");
    Animator& m_ShakeAnimator;
    PiecePoolManager& m_PiecePoolManager;
    GeneratorEffectView& m_GeneratorEffectView;
    ShuffleAnimation& m_ShuffleAnimation;
    /// Built when first played.
    StageClearAnimation* m_StageClearAnimation = nullptr;
    BonusItemAnimationView& m_BonusItemView;
    ClearItemGenerateEffectView& m_ClearItemGenerateEffectView;
    TargetEffectView& m_TargetEffectView;
    float m_FallSpeed = node().param<float>("fallSpeed");

    BoardGeometry m_Geometry;
    /// The activations of the current action that an update has taken on.
    std::unordered_set<PieceId> m_ProcessedItemIds;
    /// The pieces out of bubbles that have had a view.
    std::unordered_set<PieceId> m_ShownReleases;
    /// The piece that a bubble is swallowing. It goes without counting for a target.
    PieceId m_SwallowedId;
    std::vector<std::shared_ptr<MissileFlight>> m_MissileTargetList;
    TaskGroup m_Sweeps{*this};
    int m_GrowingSweeps = 0;
    int m_ExecutingChains = 0;
    PieceType m_SelectSupportItemType = PieceType::Empty;
    bool m_Shuffling = false;
    bool m_Clear = false;
};

} // namespace Orlep::Puzzle
