/*
 * Plays one long journey through the store, the shop and two stages, then holds the action log
 * against the player's coins and items. The fixture's helpers drive the screens by touch, while
 * the amounts come from the data controllers. A snapshot taken before the first action is the base
 * on which the log is replayed, and the result must equal the snapshot taken after the last one.
 * The upload comes after these checks because it empties the log, and the restart comes last to
 * compare the saved amounts with the same snapshot.
 */
#include "game/Economy/IBundleDataRepository.h"
#include "game/Player/IItemStockController.h"
#include "game/Server/IServerController.h"
#include "tests/game/Screens/Puzzle/Dialogs/StageDialogsTest.h"

#include <map>

namespace Orlep {
namespace {

using enum LogItemId;
using testing::ElementsAre;
using testing::IsEmpty;
using Holdings = std::map<LogItemId, int>;

/// Earns and spends in every everyday way, and holds the action log against what the player ends up with.
class LedgerTest : public StageDialogsTest {
protected:
    static void BringThreeCustomersAndNoItems(SaveData& save) {
        for (const int kind : {2, 3, 4})
            save.customerDataList.push_back(
                {std::to_string(kind), kind, CustomerData::State::Payment, true, save.season});
        save.itemStockData.supportRocket = 0;
    }

    // The keys chosen here also decide what ReplayLog() follows, since it skips item records whose
    // id is not in the map.
    Holdings holdings() {
        Holdings held{{FreeCoin, player().freeCoin}, {PaidCoin, player().paidCoin}};
        for (const LogItemId item :
             {ItemHammer, ItemBowandarrow, ItemFireworks, ItemShuffle, ItemRocket, ItemBomb, ItemRainbow})
            held[item] = Get<IItemStockController>().Count(item);
        return held;
    }

    /// Adds up the logged changes. Every record's total must be the sum so far.
    Holdings ReplayLog(Holdings held) {
        for (const LogRecord& record : Get<ILogDataManager>().GetLogListCopy()) {
            // Without the contains() check, operator[] would add untracked items to the map, and
            // the final comparison with holdings() would fail on the extra keys.
            if (const auto* item = std::get_if<LogItem>(&record); item && held.contains(item->itemId)) {
                // The logged amount carries no sign; the log type gives the direction. With 5000
                // held, a ConsumeItem record of 100 gives 4900, which must be the record's own
                // total.
                held[item->itemId] += item->logType == LogType::ConsumeItem ? -item->amount : item->amount;
                EXPECT_EQ(held[item->itemId], item->totalAmount) << "record " << item->logId;
            } else if (const auto* purchase = std::get_if<LogPurchase>(&record)) {
                // The whole cost is taken from FreeCoin: at a price of 900 and an amount of 2,
                // 5000 coins become 3200.
                held[FreeCoin] -= Get<IBundleDataRepository>().Find(purchase->bundleId)->price * purchase->amount;
                EXPECT_EQ(held[FreeCoin], purchase->remainFC) << "record " << purchase->logId;
                // Granted items bring their new total, so it replaces the held count instead of
                // being added. A purchase without a list counts as one that grants nothing.
                for (const PurchaseItem& granted : purchase->items.value_or(std::vector<PurchaseItem>()))
                    held[granted.itemId] = granted.totalAmount;
            }
        }
        return held;
    }

    std::vector<std::string> LoggedHearts() {
        std::vector<std::string> counts;
        for (const LogRecord& record : Get<ILogDataManager>().GetLogListCopy()) {
            const auto* update = std::get_if<LogUpdateData>(&record);
            if (update && update->logDataId == LogDataId::Stamina) counts.push_back(*update->value);
        }
        return counts;
    }

    /// Each pays while the coins of the one before are still in the air.
    void CollectOverlappingPayments() {
        PassSeconds(2);
        int payments = 0;
        const auto counting = Get<IPlayerDataController>().onGenerateCoin().Subscribe([&](const auto&) { ++payments; });
        for (const std::string& name : state().touchable) {
            if (name.starts_with("Customer") && CanTouch(name)) Tap(name);
        }
        // Two payments are enough to overlap, so the third customer need not have been touchable.
        EXPECT_GE(payments, 2);
        PassSeconds(3);
    }

    void ReturnToStore() {
        WaitUntil([this] { return state().menu == MenuIndex::CandyStore; }, "the store");
        // Either offer may or may not appear. Each gets six seconds to do so and is tapped only if
        // it can be touched.
        for (const char* refusal : {"PostponeButton", "ShopReturnView/CloseButton"}) {
            PassSeconds(6);
            if (CanTouch(refusal)) Tap(refusal);
        }
        WaitFor(MenuIndex::CandyStore);
    }

    void ClearStage() {
        SetTargetCount(3);
        StartStage();
        PlayUntil(ModalIndex::PuzzleClear);
        Tap("PuzzleClearView/MaskButton");
        ReturnToStore();
    }

    void LoseStageWithBoughtRocket() {
        SetTargetCount(Unreachable);
        OpenStartDialog();
        Do("tap RocketItem/BuyButton\n tap ItemSaleView/BuyButton\n tap ShopConfirmView/CloseButton\n tap PlayButton");
        WaitForBoard();
        PlayUntil(ModalIndex::PuzzleFailed);
        Do("tap GiveUpButtonContinue\n tap GiveUpButtonLostStamina\n tap GiveUpButtonLostStreak");
        ReturnToStore();
    }

    ProcessLogApi::Result Upload() {
        std::optional<ProcessLogApi::Result> answer;
        IServerController& server = Get<IServerController>();
        // Subscribed before the request starts, so that an answer which comes at once is not
        // missed. The subscription has to live until the wait is over.
        const auto waiting = server.onFinishProcessLog().Subscribe([&](const auto& result) { answer = result; });
        server.ProcessLog().Forget();
        WaitUntil([&] { return answer.has_value(); }, "the back end's answer");
        return *answer;
    }
};

TEST_F(LedgerTest, TheScreenTheSaveAndTheBackEndAgreeWithTheLog) {
    EnterStore({.stageNum = NormalStage, .coins = 5000, .hearts = 1, .edit = BringThreeCustomersAndNoItems});
    LoadAds();
    // Must be taken before the first payment, or the replay would count that payment twice.
    const Holdings start = holdings();

    CollectOverlappingPayments();
    ClearStage();
    EXPECT_EQ(TextOf("CoinCounter"), std::to_string(player().totalCoin()));
    EXPECT_EQ(TextOf("SpCounter"), "10");
    LoseStageWithBoughtRocket();
    // The only heart outlasts the cleared stage and goes with the lost one.
    EXPECT_EQ(TextOf("StaminaCount"), "0");
    Do("tap StaminaButton\n tap VideoButton\n tap AdCloseButton\n frames 90");
    EXPECT_EQ(TextOf("StaminaCount"), "1");
    Do("tap StaminaButton\n frames 40\n tap StaminaRecoverView/CoinButton\n frames 90");
    EXPECT_EQ(TextOf("StaminaCount"), "3");

    const Holdings end = holdings();
    EXPECT_GT(end.at(ItemRocket), 0);
    EXPECT_EQ(ReplayLog(start), end);
    // The video raised the counter from 0 to 1, but the stamina records go straight from 0 to the
    // 3 reached with coins.
    EXPECT_THAT(LoggedHearts(), ElementsAre("0", "3"));
    EXPECT_EQ(TextOf("CoinCounter"), std::to_string(end.at(FreeCoin)));

    const ProcessLogApi::Result upload = Upload();
    // Fatal, because the lines below dereference both the result and its user data.
    ASSERT_TRUE(upload.result && upload.result->userData);
    EXPECT_EQ(upload.result->resultCode, ProcessLogResultCode::OK);
    EXPECT_EQ(upload.result->userData->freeCoin, end.at(FreeCoin));
    EXPECT_THAT(Get<ILogDataManager>().GetLogListCopy(), IsEmpty());

    Do("restart\n wait PuzzleButton");
    EXPECT_EQ(holdings(), end);
}

} // namespace
} // namespace Orlep
