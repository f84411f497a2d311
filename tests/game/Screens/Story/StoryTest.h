/*
 * Gives the story and task list tests a store at a chosen point of the story, and short ways to
 * read progress, points and table texts. The helpers work on the running game, so a test enters
 * the store before it calls them.
 */
#pragma once

#include "engine/Scene/World.h"
#include "engine/Services/IStringTables.h"
#include "engine/Ui/TextAudit.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ITaskController.h"
#include "game/Save/IStoryRepository.h"
#include "game/Services/FontManager.h"
#include "tests/support/StoreTest.h"

namespace Orlep {

/// A player somewhere in the story.
class StoryTest : public StoreTest {
protected:
    /// With every toy and facility, so that the next episode is the only task.
    void EnterStoreWithOnlyEpisodesLeft(int chapter, int episodesRead) {
        // The 1000 points are there to pay for several episodes in a row without playing a stage.
        EnterStore({.storyPoints = 1000, .chapter = chapter, .hasEveryFacility = true, .edit = [=](SaveData& save) {
                        save.taskProgressData.readedEpisode = episodesRead;
                    }});
        for (const GachaMasterData& prize : Get<MasterTable<GachaMasterData>>())
            Get<ICollectionManager>().AddOwnedId(prize.collectionId);
    }

    void InEveryLanguage(const std::function<void()>& check) {
        for (const char* language : {"en", "ja", "ko", "zh-CN", "zh-TW"}) {
            SCOPED_TRACE(language);
            const Engine::Task<> change = Get<FontManager>().ChangeLanguage(language);
            // The change runs as a task over several frames, so the check has to wait for it. The
            // game stays in the last language, zh-TW, after the loop.
            WaitUntil([&] { return change.isDone(); });
            check();
        }
    }

    std::vector<std::string> textFaults() {
        // Lays out text that was changed in this same frame, as the audit would otherwise measure
        // old positions.
        world().FlushLayout();
        return Engine::AuditTexts(world());
    }

    void SkipEpisode() { Do("tap SkipButton\n tap StoryView/CloseButton"); }

    int storyPoints() { return Get<IPlayerDataController>().playerData().storyPoint; }
    TaskProgressData progress() { return Get<ITaskController>().taskProgressData(); }
    std::string Entry(std::string_view table, std::string_view key) {
        return Get<Engine::IStringTables>().Get(table, key);
    }
};

} // namespace Orlep
