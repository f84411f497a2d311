/*
 * Fills the frame around the board from the data of a stage. Set first clears what the last stage
 * left in the coin counter and the item bar, then shows either coins or targets, and then the
 * moves, the number and the band. The settings button opens nothing itself: it publishes an index
 * for whoever listens.
 */
#include "game/Screens/Puzzle/Hud/PuzzleUIView.h"

#include "game/Data/ConstantParams.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {

namespace {

Color BandColor(DifficultyLevel level, bool isChallenge) {
    // A challenge stage goes before its difficulty: a Hard one gets this colour too.
    if (isChallenge) return Color::FromRgb(0x6B7715);
    switch (level) {
    case DifficultyLevel::Bonus: return Color::FromRgb(0x3F2D20);
    case DifficultyLevel::Hard: return Color::FromRgb(0x9B2616);
    case DifficultyLevel::SuperHard: return Color::FromRgb(0x633D7A);
    default: return Color::FromRgb(0xAE6C05);
    }
}

} // namespace

PuzzleUIView::PuzzleUIView(Node& node, Deps deps) : ViewBase(node), m_Deps(deps) {
    Listen(m_SettingButton.onClick(), [this] {
        m_Deps.audio.PlaySE(SoundNameKeys::seClick);
        m_ChangeModalIndex.Publish(ModalIndex::GameOption);
    });
}

void PuzzleUIView::Set(const PuzzleData& puzzleData) {
    const bool isBonus = puzzleData.difficultyLevel == DifficultyLevel::Bonus;
    // Must come before the coins are set, as the counter ignores Set while it is locked on a final
    // total.
    m_CoinView.Init();
    // The last stage may have been quit with an item selected.
    m_SupportItemView.Reset();
    SetStageTitle(isBonus);
    if (isBonus) {
        ActiveBonusCoin(puzzleData);
    } else {
        m_CoinView.SetActive(false);
        // The hidden counter still gets its number, because later additions count on from it.
        m_CoinView.Set(puzzleData.coinCount);
        CreateTarget(puzzleData.stageTargetList);
        m_TargetCaption.SetKey("STR_PUZZLE_TARGET");
    }
    SetTurn(puzzleData.turnCount);
    SetStageNum(puzzleData.stageNum);
    // The last normal stage itself is not a challenge yet; the one after it is.
    SetStageColor(puzzleData.difficultyLevel, puzzleData.stageNum > ConstantParams::s_LAST_NORMAL_STAGE);
}

void PuzzleUIView::ActiveBonusCoin(const PuzzleData& puzzleData) {
    // Hiding the window also stops updates for single kinds, so icons of an earlier stage are not
    // found.
    m_TargetView.SetActive(false);
    m_CoinView.SetActive(true);
    m_CoinView.Set(puzzleData.coinCount);
    m_TargetCaption.SetKey("STR_BONUS_TARGET");
}

void PuzzleUIView::SetTurn(int turnCount) {
    // A negative count shows as 0.
    m_TurnText.SetText(std::to_string(std::max(0, turnCount)));
}

void PuzzleUIView::SetStageNum(int stageNum) {
    m_StageNumText.SetText(std::to_string(stageNum));
}

void PuzzleUIView::SetStageColor(DifficultyLevel level, bool isChallenge) {
    m_StageBand.SetColor(BandColor(level, isChallenge));
}

void PuzzleUIView::SetStageTitle(bool isBonus) {
    m_StageTitle.SetKey(isBonus ? "STR_PUZZLE_STAGE_TITLE" : "STR_GLOBAL_BUTTON_PUZZLE");
}

Task<> PuzzleUIView::PlayAddTurn(int baseCount, int addCount) {
    m_TurnBeforeText.SetText(std::to_string(baseCount));
    // The new total is in place before the animation starts, so the text is right whether or not
    // the caller waits.
    m_TurnText.SetText(std::to_string(baseCount + addCount));
    return AnimationUtility::AnimationAsync(m_TurnAnimator, "AddMoveEffect");
}

} // namespace Orlep::Puzzle
