/*
 * Loads the master tables from the baked asset folder once per test and gives derived fixtures the
 * lookups and checks they share. The tables are const, so a test reads them and keeps what it
 * changes elsewhere. Fixtures that need further tables call Load for them in their own member
 * initialisers.
 */
#pragma once

#include "engine/Core/Format.h"
#include "engine/Services/FolderAssets.h"
#include "engine/Services/MemoryPreferences.h"
#include "engine/Services/StringTables.h"
#include "game/Data/MasterTable.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>

#include <set>

namespace Orlep {

/// The shipped tables and texts, read by the game's own loaders.
class ContentTest : public testing::Test, public Engine::TestLoop {
protected:
    static constexpr int LastChapter = 12;
    // Tasks and prizes use this number, 13, though no chapter row has it.
    static constexpr int AfterTheEnding = LastChapter + 1;

    template <typename Row>
    MasterTable<Row> Load() const {
        return MasterTable<Row>::Load(assets);
    }

    /// Names the file and the row in every failure, for as long as the result lives.
    [[nodiscard]] static testing::ScopedTrace At(std::string_view table, int id) {
        // The file and line are those of this helper and not of the caller, so the message has to
        // identify the row.
        return {__FILE__, __LINE__, Engine::Format("assets/master/{0}.json, the row with id {1}", table, id)};
    }

    void ExpectText(std::string_view table, std::string_view key) {
        EXPECT_TRUE(texts.Contains(table, key)) << "the string table " << table << " lacks \"" << key << '"';
    }

    template <typename Row>
    static std::vector<Row> Where(const MasterTable<Row>& table, int Row::* field, int value) {
        // Copies of the matching rows in table order; empty if none match.
        std::vector<Row> rows;
        std::ranges::copy_if(table, std::back_inserter(rows), [&](const Row& row) { return row.*field == value; });
        return rows;
    }

    // Has to stay above the texts and the tables: members are built in the order of declaration,
    // and all of these read through it.
    Engine::FolderAssets assets{Engine::BakedFolder()};
    Engine::MemoryPreferences preferences;
    Engine::StringTables texts{assets, preferences, log};

    const MasterTable<ChapterMasterData> chapters = Load<ChapterMasterData>();
    const MasterTable<EpisodeMasterData> episodes = Load<EpisodeMasterData>();
    const MasterTable<StoryData> scripts = Load<StoryData>();
    const MasterTable<TaskMasterData> tasks = Load<TaskMasterData>();
    const MasterTable<CustomerMasterData> customers = Load<CustomerMasterData>();
    const MasterTable<CollectionMasterData> entries = Load<CollectionMasterData>();
    const MasterTable<GachaMasterData> prizes = Load<GachaMasterData>();
};

} // namespace Orlep
