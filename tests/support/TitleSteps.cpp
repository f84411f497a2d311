#include "tests/support/TitleSteps.h"

#include "framework/Common/IMenuStateChanger.h"
#include "game/Save/SaveDataAccessor.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/IServerController.h"

namespace Orlep::TitleSteps {
namespace {

constexpr int CoinsForEachStage = 111;

bool TapIfPossible(TestGame& game, std::string_view name) {
    if (!game.CanTouch(name)) return false;
    game.Tap(name);
    return true;
}

} // namespace

void ReachTitle(TestGame& game) {
    game.WaitUntil(
        [&] {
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
    save.playerData.stageNum = stageNum;
    const int coins = stageNum * CoinsForEachStage;
    if (coins >= save.playerData.freeCoin)
        log.AppendGetItem(LogItemId::FreeCoin, coins - save.playerData.freeCoin, coins, LogAction::PuzzleReward);
    else
        log.AppendConsumeItem(LogItemId::FreeCoin, save.playerData.freeCoin - coins, coins, LogAction::Shop);
    save.playerData.freeCoin = coins;
    save.itemStockData.activeHammer = stageNum;
    log.AppendGetItem(LogItemId::ItemHammer, 1, stageNum, LogAction::Shop);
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
