/*
 * Checks that the master tables of the collection agree with one another, so that what a player
 * can collect can also be reached and shown. Entries are looked up by id from the customers,
 * prizes and episodes that give them, and the category found there must fit the giver. The
 * customer rows are then checked for values that let them come in each season, pay and move.
 */
#include "tests/content/ContentTest.h"

namespace Orlep {

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

constexpr int RarityMarks = 3;
// Counting from 0, this leaves 4,096 ids. The back end answers a collection record with id 4096 or
// -1 as malformed, so an entry outside the range could not be logged.
constexpr int HighestServerId = 4095;

// A customer with no season or no weight does not count as a source of its entry, nor towards the
// seasons and movement patterns below.
bool Shops(const CustomerMasterData& customer) {
    return !customer.seasonList.empty() && customer.weight > 0;
}

struct CollectionTables : ContentTest {
    CollectionCategory CategoryOf(int id) const {
        const CollectionMasterData* entry = entries.Find(&CollectionMasterData::id, id);
        // An id that is in no row gives Empty, so a dangling reference fails the caller's category
        // check instead of reading through null.
        return entry ? entry->category : CollectionCategory::Empty;
    }

    /// How many customers, prizes and episodes give the entry.
    size_t SourcesOf(int id) const {
        return std::ranges::count_if(Where(customers, &CustomerMasterData::collectionId, id), Shops) +
               Where(prizes, &GachaMasterData::collectionId, id).size() +
               Where(episodes, &EpisodeMasterData::letterId, id).size();
    }
};

TEST_F(CollectionTables, EveryEntryCanBeShownAndHasOneSource) {
    for (const CollectionMasterData& entry : entries) {
        const auto row = At("Collection", entry.id);
        EXPECT_GE(entry.id, 1);
        EXPECT_THAT(Where(entries, &CollectionMasterData::id, entry.id), SizeIs(1));
        EXPECT_THAT(entry.serverId, AllOf(Ge(0), Le(HighestServerId)));
        EXPECT_THAT(Where(entries, &CollectionMasterData::serverId, entry.serverId), SizeIs(1));
        EXPECT_THAT(entry.rarity, AllOf(Ge(1), Le(RarityMarks)));
        EXPECT_EQ(SourcesOf(entry.id), 1U);
        ExpectText("Collection", entry.name);
        ExpectText("Collection", entry.descriptionId);
    }
}

TEST_F(CollectionTables, PrizesAreToysInABox) {
    for (const GachaMasterData& prize : prizes) {
        const auto row = At("Gacha", prize.id);
        EXPECT_EQ(CategoryOf(prize.collectionId), CollectionCategory::Gacha);
        EXPECT_THAT(prize.chapter, AllOf(Ge(1), Le(AfterTheEnding)));
        ExpectText("Collection", prize.name);
        ExpectText("Collection", prize.descriptionId);
    }
}

// The store's letter icon opens the unread letter with the smallest id.
TEST_F(CollectionTables, LettersAscendInStoryOrder) {
    int previous = 0;
    for (const EpisodeMasterData& episode : episodes) {
        if (episode.letterId == 0) continue;
        const auto row = At("Episode", episode.id);
        EXPECT_EQ(CategoryOf(episode.letterId), CollectionCategory::Letter);
        // The exchange hands back the letter before and stores this one: ids 3 and 5 are compared
        // as 3 > 0, then 5 > 3. A repeated id fails too.
        EXPECT_GT(episode.letterId, std::exchange(previous, episode.letterId));
    }
}

TEST_F(CollectionTables, CustomersCanComePayAndLeave) {
    for (const CustomerMasterData& customer : customers) {
        const auto row = At("Customer", customer.id);
        EXPECT_THAT(Where(customers, &CustomerMasterData::id, customer.id), SizeIs(1));
        EXPECT_EQ(CategoryOf(customer.collectionId), CollectionCategory::Customer);
        ExpectText("CharName", customer.name);
        ExpectText("Collection", customer.explain);
        // A row without seasons still needs a unique id, its entry and its texts, but its chapter,
        // coins and speeds are not checked.
        if (customer.seasonList.empty()) continue;

        EXPECT_THAT(customer.chapter, AllOf(Ge(0), Le(LastChapter)));
        EXPECT_THAT(customer.coin, AllOf(Ge(2), Le(8)));
        EXPECT_GT(std::min({customer.createMoveSpeed, customer.normalMoveSpeed, customer.outMoveSpeed}), 0);
    }
}

TEST_F(CollectionTables, SomebodyComesInEverySeasonFromTheOpeningOn) {
    for (const Season season : {Season::Spring, Season::Summer, Season::Fall, Season::Winter}) {
        EXPECT_TRUE(customers.FindIf([&](const CustomerMasterData& row) {
            return Shops(row) && row.chapter == 0 && std::ranges::count(row.seasonList, season) > 0;
        })) << "assets/master/Customer.json, "
            << NameOf(season);
    }
}

TEST_F(CollectionTables, EveryMovementPatternIsUsed) {
    std::set<std::string> patterns;
    for (const CustomerMasterData& customer : customers) {
        if (!Shops(customer)) continue;
        // The prefixes keep the three phases apart, so one move type used both to arrive and to
        // leave counts as two. The 21 below is the sum over the phases, and a pattern added to or
        // dropped from the table changes it.
        patterns.insert({"arrive " + NameOf(customer.createMoveType), "stroll " + NameOf(customer.normalMoveType),
                         "leave " + NameOf(customer.outMoveType)});
    }
    EXPECT_THAT(patterns, SizeIs(21));
}

} // namespace

} // namespace Orlep
