/*
 * Gives store tests control over who comes in and what they pay, and ways to watch the coins and
 * the header while frames pass. Customers are fixed through the master table or the save, so a
 * test arranges them before it enters the store.
 */
#pragma once

#include "engine/Core/Format.h"
#include "engine/Scene/World.h"
#include "game/Data/MasterTable.h"
#include "game/Player/ICustomerManager.h"
#include "game/Player/IPlayerDataController.h"
#include "tests/support/StoreTest.h"

namespace Orlep {

class CandyStoreTest : public StoreTest {
protected:
    static constexpr const char* Figure = "Customer02";
    // A wait far longer than a test plays, used to keep the next customer away.
    static constexpr float Never = 1e6F;

    /// Makes the only kind of customer one who pays so much, and moves by the patterns of that letter.
    void UseCustomersWorth(int coin, char pattern = 'B') {
        // Doubled braces stand for literal ones, while {0} is the coin and {1} the letter, used
        // for all three move types. The id 2 must agree with `Figure` and with the customers that
        // `Waiting` adds.
        Overlay("master/Customer.json",
                Engine::Format(R"([{{"m_Id": 2, "m_ImageId": 2, "m_Weight": 1, "m_Coin": {0}, "m_CollectionId": 2,
                    "m_SeasonList": ["Spring", "Summer", "Fall", "Winter"],
                    "m_CreateMoveType": "{1}", "m_NormalMoveType": "{1}", "m_OutMoveType": "{1}",
                    "m_CreateMoveSpeed": 4, "m_NormalMoveSpeed": 2, "m_OutMoveSpeed": 3}}])",
                               coin, std::string(1, pattern)));
    }

    /// So many are waiting inside, and no other comes.
    static std::function<void(SaveData&)> Waiting(int count) {
        // Takes `count` by value, since the function is run after this call has returned. A count
        // of 3 adds customers with the ids 0, 1 and 2.
        return [count](SaveData& save) {
            for (int i = 0; i < count; ++i)
                save.customerDataList.push_back(
                    {std::to_string(i), 2, CustomerData::State::Payment, true, save.season});
            save.customerSpanData->spanTime = Never;
        };
    }

    void TapCustomer() {
        PassSeconds(2);
        Tap(Figure);
    }

    int customerCount() { return Get<ICustomerManager>().GetCustomerNum(); }
    PlayerData& player() { return Get<IPlayerDataController>().playerData(); }
    int flyingCount() { return static_cast<int>(NodeNamed("CoinArea").children().size()); }

    /// Every number that a counter of the header shows in that time.
    std::vector<std::string> WatchCounter(const std::string& counter, int seconds) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < seconds * options().fps; ++frame, Frames()) shown.push_back(TextOf(counter));
        // Drops only repeats that stand side by side, so 5, 5, 6, 6, 5 becomes 5, 6, 5 and a
        // counter that runs back is still seen.
        shown.erase(std::ranges::unique(shown).begin(), shown.end());
        return shown;
    }

    void WaitForAnnouncement(std::string_view words) {
        // The check that the text is shown comes first, so that its words are read only while it
        // is up.
        WaitUntil([&] { return IsShown("AnnouncementText") && TextOf("AnnouncementText").find(words) != words.npos; },
                  words, 30);
    }
};

} // namespace Orlep
