#include "engine/Core/Format.h"
#include "game/Data/SaveData.h"
#include "game/Save/ISaveDataAccessor.h"
#include "game/Server/IServerController.h"
#include "tools/Drive/Driver.h"

namespace Orlep {

namespace {

struct Figure {
    std::string_view name;
    std::ptrdiff_t saved;
    std::ptrdiff_t copied;
};

std::vector<Figure> FiguresOf(const SaveData& save, const UserDataDelivery& copy) {
    const ItemStockData& items = save.itemStockData;
    return {{"free coins", save.playerData.freeCoin, copy.freeCoin},
            {"paid coins", save.playerData.paidCoin, copy.paidCoin},
            {"story points", save.playerData.storyPoint, copy.storyPoint},
            {"stage", save.playerData.stageNum, copy.stageNum},
            {"chapter", save.taskProgressData.currentChapter, copy.currentChapter},
            {"ending", save.taskProgressData.isViewedEnding, copy.viewedEndingFlag},
            {"hammers", items.activeHammer, copy.itemActiveHammer},
            {"bows", items.activeArrow, copy.itemActiveArrow},
            {"fireworks", items.activeHanabi, copy.itemActiveHanabi},
            {"shuffles", items.activeShuffle, copy.itemActiveShuffle},
            {"rockets", items.supportRocket, copy.itemSupportRocket},
            {"bombs", items.supportBomb, copy.itemSupportBomb},
            {"rainbows", items.supportRainbow, copy.itemSupportRainbow},
            {"collection entries", std::ssize(save.collectionStateData.ownedIds),
             copy.collectionGetFlags ? std::ranges::count(*copy.collectionGetFlags, true) : 0}};
}

} // namespace

void Driver::CompareWithBackend() {
    auto request = Get<IServerController>().LoadUserData();
    WaitUntil([&] { return request.isDone(); }, "the back end's answer");
    const auto answer = request.result();
    const auto save = Get<ISaveDataAccessor>().Load(true);
    if (!save) throw DriveError("There is no readable save");
    if (!answer.result || !answer.result->userData) throw DriveError("The back end gave no copy");

    std::string differences;
    for (const auto& [name, saved, copied] : FiguresOf(*save, *answer.result->userData)) {
        if (saved != copied) differences += Engine::Format("\n{0}: {1} saved, {2} copied", name, saved, copied);
    }
    if (!differences.empty()) throw DriveError("The save and the back end differ:" + differences);
}

} // namespace Orlep
