/*
 * Builds sprite names from the rows of the master tables and checks that the sprite catalog can
 * find them. Each test walks its tables, joins ids, seasons and faces into a name and hands it to
 * ExpectSprite. Where a character lacks clothes or a banner for a season, DressOf or BannerOf
 * first swaps in the season whose picture is used instead.
 */
#include "engine/Services/SpriteCatalog.h"
#include "game/Services/LoadUtility.h"
#include "tests/content/ContentTest.h"

namespace Orlep {

namespace {

using Engine::Format;
using LoadUtility::SeasonSuffix;

/// Only Hina has autumn clothes.
Season DressOf(int character, Season season) {
    constexpr int Hina = 3;
    // Fall for character 5 becomes Spring, Fall for 3 stays Fall, and the other seasons pass
    // through unchanged.
    return season == Season::Fall && character != Hina ? Season::Spring : season;
}

/// The grandmother, Tobeli and Seiji have one banner for the whole year.
Season BannerOf(int character, Season season) {
    // The set is asked first, so character 12 gets Spring even in Summer, while the others follow
    // their clothes.
    return std::set{1, 12, 13}.contains(character) ? Season::Spring : DressOf(character, season);
}

/// The names of these pictures are put together from table rows, so no search of the sources finds them.
struct TablePictures : ContentTest {
    void ExpectSprite(const std::string& name) {
        // `second` is true just for a new name, so a missing sprite is reported once per test,
        // however many rows use it.
        if (asked.insert(name).second) EXPECT_TRUE(sprites.Find(name)) << "there is no sprite " << name;
    }

    const Engine::SpriteCatalog sprites{assets};
    // GoogleTest makes a new fixture for each test, so this starts empty every time.
    std::set<std::string> asked;
};

TEST_F(TablePictures, CustomersAreDressedForTheirSeasons) {
    for (const CustomerMasterData& customer : customers) {
        const auto row = At("Customer", customer.id);
        for (const Season season : customer.seasonList)
            ExpectSprite(Format("Customer{0:00}{1}", customer.imageId, SeasonSuffix(season)));
    }
}

TEST_F(TablePictures, EveryCollectionEntryHasItsIcon) {
    for (const CollectionMasterData& entry : entries) {
        const auto row = At("Collection", entry.id);
        ExpectSprite(entry.category == CollectionCategory::Customer
                         ? Format("Customer{0:00}{1}", entry.imageId, SeasonSuffix(entry.season))
                         : Format("Collection{0:000}", entry.imageId));
    }
}

TEST_F(TablePictures, TaskRowsHaveTheirBackgroundsAndBanners) {
    for (const TaskMasterData& task : tasks) {
        const auto row = At("Task", task.id);
        if (task.facility != FacilityId::Empty) ExpectSprite("TaskListFacilityBG" + NameOf(task.facility));
    }
    for (const EpisodeMasterData& episode : episodes) {
        const auto row = At("Episode", episode.id);
        ExpectSprite(Format("TaskListStoryBG{0:00}", episode.bgImageId));
        for (const auto& character : episode.characterList) {
            const Season season = BannerOf(character.id, episode.season);
            ExpectSprite(Format("TaskListChaBanner{0:00}{1}F0", character.id, SeasonSuffix(season)));
        }
    }
}

TEST_F(TablePictures, SpeakersHaveEveryFaceThatTheirLinesUse) {
    for (const StoryData& script : scripts) {
        const auto row = At("Story", script.id);
        const EpisodeMasterData* episode = episodes.Find(&EpisodeMasterData::id, script.id);
        // A script shares its id with its episode. The assertion ends the test here because the
        // season below is read through this pointer.
        ASSERT_TRUE(episode);
        for (const TalkData& line : script.talkDataList) {
            if (line.characterId == 0) continue;
            const Season season =
                DressOf(line.characterId, line.season == Season::Empty ? episode->season : line.season);
            // Faces 0 and 1 both give F0, and 2 gives F1; the lower bound keeps 0 from becoming
            // -1.
            const int face = std::max(0, static_cast<int>(line.face) - 1);
            ExpectSprite(Format("ImageStoryCha{0:00}{1}F{2}", line.characterId, SeasonSuffix(season), face));
            ExpectSprite(Format("StoryChaMarker{0:00}", line.characterId));
        }
    }
}

} // namespace

} // namespace Orlep
