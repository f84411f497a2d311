/*
 * Drives a running game through its title page, and prepares saves that look played. The steps
 * poll the game until a page or scene is there, tapping away what stands before it. PlayUpTo reads
 * the saved record, appends log entries that account for the new progress, stores both together
 * and restarts. HasPlayedUpTo checks for the same amounts, so the two must change together.
 */
#include "tests/support/TitleSteps.h"

#include "framework/Common/IMenuStateChanger.h"
#include "game/Economy/IBundleDataRepository.h"
#include "game/Save/SaveDataAccessor.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/IServerController.h"

namespace Orlep::TitleSteps {
namespace {

// PlayUpTo and HasPlayedUpTo both multiply by this: three stages make 333 coins.
constexpr int CoinsForEachStage = 111;

bool TapIfPossible(TestGame& game, std::string_view name) {
    if (!game.CanTouch(name)) return false;
    game.Tap(name);
    return true;
}

/// Hammers come in the shop's bundles, bought with coins that the clears brought, and what is left over is used.
void LogHammersAndCoins(TestGame& game, SaveData& save, int hammers, int coins) {
    using enum LogItemId;
    auto& log = game.Get<ILogDataManager>();
    const LogBundleData& bundle = *game.Get<IBundleDataRepository>().Find(LogBundleId::BundleItemHammer);
    const int each = bundle.itemList.at(0).amount;
    int held = save.itemStockData.activeHammer;
    // Rounds up to whole bundles, and to none when enough are held. For 7 hammers with 2 held and
    // 3 in a bundle, (7 - 2 + 2) / 3 gives 2 bundles; that makes 8 held, and the one too many is
    // logged as used.
    const int bundles = std::max(0, (hammers - held + each - 1) / each);
    // The balance before the shopping, worked out backwards, so that taking off each bundle's
    // price below ends at exactly the coins asked for.
    int wallet = coins + bundles * bundle.price;

    // The step from the saved balance to that one is logged first, as a gain or an expense, so
    // that each entry's balance follows from the one before.
    const int start = save.playerData.freeCoin;
    if (wallet >= start)
        log.AppendGetItem(FreeCoin, wallet - start, wallet, LogAction::PuzzleReward);
    else
        log.AppendConsumeItem(FreeCoin, start - wallet, wallet, LogAction::Shop);
    for (int bought = 0; bought < bundles; ++bought) {
        wallet -= bundle.price;
        held += each;
        log.AppendPurchaseItem(bundle.logBundleId, 1, 0, wallet, save.playerData.paidCoin, {{ItemHammer, held}},
                               LogAction::Shop);
    }
    if (held > hammers) log.AppendConsumeItem(ItemHammer, held - hammers, hammers, LogAction::PuzzleConsume);
    save.playerData.freeCoin = coins;
    save.itemStockData.activeHammer = hammers;
}

} // namespace

void ReachTitle(TestGame& game) {
    game.WaitUntil(
        [&] {
            // Tried again at each poll, since the splash may not be there yet, or may be gone
            // already.
            TapIfPossible(game, "SplashButton");
            return game.Get<Corvane::IMenuStateChanger>().activeIndex() == MenuIndex::Title;
        },
        "the title page");
}

void RestartHealthy(TestGame& game) {
    game.faults().Clear();
    game.SetOnline(true);
    game.options().scene = "Title";
    game.Restart();
    ReachTitle(game);
}

std::vector<ModalIndex> WalkIntoGame(TestGame& game) {
    std::vector<ModalIndex> dialogs;
    game.Tap("TitleView/StartButton");
    const auto agree = [&] {
        // Copied before the taps, because a tap may close the very dialog that is to be recorded.
        const auto open = game.state().modals;
        TapIfPossible(game, "ConsentGeneralButton");
        for (const char* button : {"OkButton", "SelfBannerView/CloseButton", "ConfirmButton"}) {
            if (game.sceneName() == "Title" && TapIfPossible(game, button)) dialogs.push_back(open.back());
        }
        return game.sceneName() == "Game";
    };
    game.WaitUntil(agree, "the game scene");
    return dialogs;
}

ServerData& Identity(TestGame& game) {
    return *game.Get<IServerController>().serverData();
}

SaveData SavedGame(TestGame& game) {
    // A container of its own with a new accessor reads the save, instead of the accessor that the
    // game uses.
    Engine::Container own(&game.scope());
    own.Add<SaveDataAccessor>();
    const auto record = own.Get<SaveDataAccessor>().Load(true);
    if (!record) throw DriveError("There is no readable save");
    return *record;
}

void PlayUpTo(TestGame& game, int stageNum) {
    SaveData save = SavedGame(game);
    auto& log = game.Get<ILogDataManager>();
    // The records are those of an honest game, which the back end takes: a stage at a time, and coins that add up.
    for (int stage = save.playerData.stageNum + 1; stage <= stageNum; ++stage)
        log.AppendUpdateDataInt(LogDataId::StageNum, stage, LogAction::PuzzleClear);
    // The loop above starts from the old number, so this may change only after it.
    save.playerData.stageNum = stageNum;
    LogHammersAndCoins(game, save, stageNum, stageNum * CoinsForEachStage);
    // Taken once the last entry is appended; entries made later would be missing from the save.
    save.logData = log.logData();
    game.Get<ISaveDataAccessor>().Save(save);
    game.Restart();
    ReachTitle(game);
}

bool HasPlayedUpTo(const SaveData& save, int stageNum) {
    return save.playerData.stageNum == stageNum && save.playerData.freeCoin == stageNum * CoinsForEachStage &&
           save.itemStockData.activeHammer == stageNum;
}

void DismissSaveError(TestGame& game) {
    game.WaitFor(ModalIndex::Confirm);
    // A save that may be tried again asks whether to: the answer is no.
    game.Tap("ConfirmModalView/NoButton");
}

} // namespace Orlep::TitleSteps
