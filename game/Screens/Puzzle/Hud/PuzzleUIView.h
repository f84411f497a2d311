/*
 * Joins the parts of the HUD behind one interface. Most calls go straight to the part that holds
 * the state, while Set touches several parts at once. Set comes first for each stage: it unlocks
 * the coin counter, clears the item selection and decides whether targets or coins show.
 */
#pragma once

#include "game/Data/DifficultyLevel.h"
#include "game/Data/ModalIndex.h"
#include "game/Screens/Puzzle/Hud/BonusCoinView.h"
#include "game/Screens/Puzzle/Hud/PuzzleGrandmaView.h"
#include "game/Screens/Puzzle/Hud/PuzzleUITargetView.h"
#include "game/Screens/Puzzle/Hud/SupportItemView.h"

namespace Orlep::Puzzle {

class PuzzleData;

/// All that surrounds the board. It never looks at the model by itself. Its positions are world positions.
class PuzzleUIView final : public ViewBase {
public:
    // Held as references, so both must outlive the view.
    struct Deps {
        PuzzleAudioController& audio;
        // Only handed on to the item bar, which asks it before passing on a choice or a cancel.
        PuzzleTutorialChecker& tutorial;
    };
    PuzzleUIView(Node& node, Deps deps);

    /// The dialogs that the player asks for.
    Stream<ModalIndex> changeModalIndex() const { return m_ChangeModalIndex; }
    // The view being const does not make its parts const: the caller may change them.
    PuzzleUITargetView& targetView() const { return m_TargetView; }
    SupportItemView& supportItemView() const { return m_SupportItemView; }
    PuzzleGrandmaView& grandmaView() const { return m_GrandmaView; }

    /// Builds the HUD for a stage.
    void Set(const PuzzleData& puzzleData);
    void SetTurn(int turnCount);
    void SetStageNum(int stageNum);
    void SetStageColor(DifficultyLevel level, bool isChallenge);
    void SetStageTitle(bool isBonus);
    // `baseCount` is the count before the addition: 3 and 5 show 3 as the old count and 8 as the
    // new one.
    Task<> PlayAddTurn(int baseCount, int addCount);

    // Has to come before SetTarget, which only fills icons that exist.
    void CreateTarget(std::span<const StageTarget> targets) { m_TargetView.CreateTarget(targets); }
    void SetTarget(std::span<const StageTarget> targets) { m_TargetView.SetTarget(targets); }

    /// Shows the coins in place of the targets.
    void ActiveBonusCoin(const PuzzleData& puzzleData);
    // Neither this nor AddBonusCoin has an effect between SetBonusCoinLast and the next Set.
    void SetBonusCoin(int count) { m_CoinView.Set(count); }
    void AddBonusCoin(int count) { m_CoinView.Add(count); }
    void SetBonusCoinLast(int count) { m_CoinView.SetLast(count); }

    // The place of the whole window; for the icon of one kind, ask targetView().
    Vec2 GetTargetWindowPosition() const { return m_TargetView.GetWindowPosition(); }
    Vec2 GetBonusCoinPosition() const { return m_CoinView.GetCoinPosition(); }
    Vec2 GetTurnCountPosition() const { return m_TurnText.node().worldPosition(); }

private:
    // Must stay declared above the item bar: members are initialised in order of declaration, and
    // the bar's binding reads this one.
    Deps m_Deps;
    PuzzleUITargetView& m_TargetView = Bind<PuzzleUITargetView>("TargetWindow");
    BonusCoinView& m_CoinView = Bind<BonusCoinView>("CoinCounter");
    SupportItemView& m_SupportItemView = Bind<SupportItemView>("SupportItems", m_Deps.audio, m_Deps.tutorial);
    PuzzleGrandmaView& m_GrandmaView = Bind<PuzzleGrandmaView>("HudGrandma");
    TextBase& m_TurnText = Bind<TextBase>("TurnCount");
    TextBase& m_TurnBeforeText = Bind<TextBase>("TurnCountBefore");
    Animator& m_TurnAnimator = Bind<Animator>("TurnWindow");
    TextBase& m_StageTitle = Bind<TextBase>("StageTitle");
    TextBase& m_StageNumText = Bind<TextBase>("StageNum");
    Image& m_StageBand = Bind<Image>("StageBand");
    TextBase& m_TargetCaption = Bind<TextBase>("TargetCaption");
    ButtonBase& m_SettingButton = Bind<ButtonBase>("PuzzleSettingButton");
    Subject<ModalIndex> m_ChangeModalIndex;
};

} // namespace Orlep::Puzzle
