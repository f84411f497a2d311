/*
 * Gives tests of the stage dialogs a small, predictable game. The constructor overlays short stage
 * tables and a one-turn board whose target is out of reach, so a stage is lost unless a test calls
 * SetTargetCount(3) before starting it. The helpers then follow the player's path from the store
 * to the start dialog, the board and the closing dialog, and the results are read from live player
 * data, the update log and the analytics file.
 */
#pragma once

#include "engine/Core/Format.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Puzzle/Stage/PuzzleRepository.h"
#include "game/Server/ILogDataManager.h"
#include "game/Services/IAdManager.h"
#include "tests/support/BoardTest.h"
#include "tools/Drive/StoreProgress.h"

namespace Orlep {

/// Plays from the store through the real dialogs, on tables in which every stage is one small board with one move.
class StageDialogsTest : public Puzzle::BoardTest {
protected:
    static constexpr int NormalStage = 150;
    static constexpr int BonusNum = 4;
    // Far more pieces than the few moves of a test clear, so the stage ends in the failed dialog.
    static constexpr int Unreachable = 500;

    StageDialogsTest() {
        Overlay("master/StageSummary.json", R"([
            {"m_StageNum": 1, "m_StageId": 1, "m_Level": "Normal"},
            {"m_StageNum": 4, "m_StageId": 2, "m_Level": "Normal"},
            {"m_StageNum": 8, "m_StageId": 2, "m_Level": "Hard"},
            {"m_StageNum": 150, "m_StageId": 1, "m_Level": "Normal"},
            {"m_StageNum": 151, "m_StageId": 2, "m_Level": "SuperHard"}])");
        Overlay("master/BonusStageSummary.json",
                R"([{"m_BonusNum": 4, "m_StageNum": 150, "m_StageId": 2, "m_Level": "Bonus"}])");
        Overlay("master/PuzzleTutorialStep.json", "[]");
        SetTargetCount(Unreachable);
    }

    /// The one move clears three.
    void SetTargetCount(int count) {
        Puzzle::StageData stage = Puzzle::StageFromText({"2 3 4 2 3", //
                                                         "4 2 3 4 2", //
                                                         "3 1 4 3 4", //
                                                         "1 2 1 4 3"},
                                                        {{PieceType::Piece01, count}});
        // With one turn, the 1 in the third row swaps down between the two 1s of the fourth and
        // makes 1 1 1. That meets a target of 3 and falls short of 500.
        stage.UpdateTurn(1);
        // The tables use both ids. A later call replaces both boards, even one that a test has
        // overlaid with broken text.
        for (const int stageId : {1, 2}) Overlay(Puzzle::StageAddress(stageId), Puzzle::WriteStage(stage));
    }

    void EnterChallenges() {
        EnterStore({.stageNum = 1002, .edit = [](SaveData& save) { save.taskProgressData.isViewedEnding = true; }});
    }

    void LoadAds() {
        Get<IAdManager>().InitAd();
        PassSeconds(2);
    }

    void OpenStartDialog() {
        Tap("PuzzleButton");
        WaitFor(ModalIndex::PuzzleStart);
    }

    void WaitForBoard() {
        WaitFor(MenuIndex::Puzzle);
        WaitUntil([this] { return CanMove(); }, "the first move");
    }

    void StartStage() {
        OpenStartDialog();
        Tap("PlayButton");
        WaitForBoard();
    }

    /// Uses up the moves, whatever has come onto the board.
    void PlayUntil(ModalIndex dialog) {
        // If the board were still settling, the loop below would end at once and leave the moves
        // unplayed.
        WaitUntil([this] { return CanMove(); }, "a move");
        while (CanMove()) {
            PlayHint(puzzle().hintDataList().at(0));
            WaitForTurnEnd();
        }
        WaitFor(dialog);
    }

    PlayerData& player() { return Get<IPlayerDataController>().playerData(); }
    int hearts() { return Get<IStaminaController>().staminaData().stamina; }

    using Update = std::pair<LogDataId, std::string>;

    /// The progress values that were logged for that cause, in order.
    std::vector<Update> Updates(LogAction action) {
        std::vector<Update> updates;
        for (const LogRecord& record : Get<ILogDataManager>().GetLogListCopy()) {
            const auto* update = std::get_if<LogUpdateData>(&record);
            if (update && update->logAction == action) updates.emplace_back(update->logDataId, *update->value);
        }
        return updates;
    }

    int CountEvents(std::string_view text) {
        const std::string events = HasFile("analytics.jsonl") ? ReadFile("analytics.jsonl") : "";
        int count = 0;
        // Hits are substrings, so a longer event name that contains the text counts too. A missing
        // file was read as empty text and gives 0.
        for (auto at = events.find(text); at != std::string::npos; at = events.find(text, at + 1)) ++count;
        return count;
    }
};

} // namespace Orlep
