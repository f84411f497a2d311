/*
 * Works on the game's data beneath its screens: it prints what the save files hold, puts presents
 * into the back end's file, logs forged entries and checks the save against the back end's copy.
 * Saved reads the files itself, and WatchFiles calls it from a frame hook to print a line when the
 * text changes. CompareWithBackend goes through the game's own services instead, and shares the
 * table of FiguresOf with Saved, so a figure added there shows up in both. Requests that can't be
 * met end in a DriveError.
 */
#include "app/Options.h"
#include "backend/Account.h"
#include "backend/BackendFile.h"
#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Core/Random.h"
#include "engine/Services/IFileSystem.h"
#include "framework/Common/Crypt.h"
#include "game/Data/SaveData.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Save/ISaveDataAccessor.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Save/SaveDataJson.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/IServerController.h"
#include "tools/Drive/Driver.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace Orlep {

namespace {

// One row of the comparison. The name is only a view, which is fine for the string literals used
// here but would dangle with a name built at run time. The signed type holds amounts, flags and
// counts alike.
struct Figure {
    std::string_view name;
    std::ptrdiff_t saved;
    std::ptrdiff_t copied;
};

// Pairs each saved value with its counterpart in the copy. The names are also JSON keys in Saved,
// which skips three of them by their text, so renaming one means changing both places. A copy
// without collection flags counts as 0 entries, which differs from a save that owns any.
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

/// The board and what is left to do, as a short text that tells two boards apart.
std::string DigestOf(const Puzzle::PuzzleData& puzzle) {
    // Goes through the written form and picks three parts of it, so a change anywhere else in the
    // puzzle leaves the digest as it was.
    const Engine::Json json = Engine::Json::Parse(Puzzle::WritePuzzle(puzzle));
    const std::string parts = json["pieceList"].Dump() + json["turnCount"].Dump() + json["stageTargetList"].Dump();
    // std::hash promises equal results only within one run of the program, so digests are for
    // comparing while it runs, not for keeping.
    return std::to_string(std::hash<std::string>()(parts));
}

} // namespace

// Read past the game's own services, so that looking changes nothing: no cache, no log, no file set aside.
std::string Driver::Saved() {
    using Engine::Json;
    SettleFiles();
    // Gives nothing when the file can't be opened, and the fields taken from it are then left out.
    // Reading through rdbuf doesn't touch the state of the file stream, so the test after it still
    // tells whether the opening succeeded.
    const auto read = [this](const char* name) {
        std::ifstream file(dataFolder() + "/" + name);
        std::stringstream text;
        text << file.rdbuf();
        return file ? Get<Corvane::Crypt>().Decrypt(Engine::Trim(text.str())) : std::nullopt;
    };
    // Declared outside the try, so that what was read before a failure is still returned.
    Json json = Json::Object();
    try {
        if (const std::optional<std::string> text = read("SaveData.dat")) {
            const SaveData save = ReadSaveData(*text, clock());
            const PlayerData& player = save.playerData;
            json.Set("player", save.serverData ? save.serverData->playerId : std::string());
            json.Set("stage", player.stageNum).Set("bonus", player.bonusNum).Set("streak", player.streakNum);
            json.Set("coins", player.totalCoin()).Set("hearts", save.staminaData.stamina);
            json.Set("episode", save.taskProgressData.readedEpisode);
            // What the next continue costs and whether a video may still buy one.
            json.Set("plays", player.playCountForCurrentStage)
                .Set("coin continues", player.continueCountByCoinForCurrentPuzzlePlay)
                .Set("video continue", player.canViewContinueAd);
            // Only the saved side is wanted here, so an empty copy stands in for the other. The
            // stage is already set above, and the two kinds of coins are given there as one total.
            for (const auto& [name, saved, copied] : FiguresOf(save, UserDataDelivery()))
                if (name != "stage" && name != "free coins" && name != "paid coins") json.Set(name, saved);
        }
        if (const std::optional<std::string> text = read("PuzzleSaveData.dat")) {
            // A fixed seed, so that chance can't make two looks at the same file differ.
            Engine::Random random(0);
            Puzzle::PuzzleData puzzle(random, log());
            Puzzle::ReadPuzzle(*text, puzzle);
            json.Set("board", DigestOf(puzzle));
        }
    } catch (const std::exception& error) {
        // A board that fails to parse, for instance, leaves the player's figures in place with
        // this key beside them.
        json.Set("unreadable", error.what());
    }
    return json.Dump();
}

void Driver::WatchFiles() {
    // The closure keeps the last printed text between calls, hence mutable. It starts empty, which
    // no dumped object is, so the first call prints. States A, A, B, A give three lines: A, B, A.
    // The hook holds this driver's pointer and must not be called after the driver is gone.
    options().afterFrame = [this, last = std::string()]() mutable {
        std::string now = Saved();
        if (now != last) std::cout << (last = std::move(now)) << std::endl;
    };
}

void Driver::OfferPresents(const std::string& presents) {
    // The game would skip a list that is not JSON, and the flow would go on without its present.
    Engine::Json::Parse(presents);
    const auto& identity = Get<IServerController>().serverData();
    if (!identity || identity->playerId.empty()) throw DriveError("The player has no account yet");
    const std::string path = options().backend.empty() ? dataFolder() + "/" + DefaultBackendFile : options().backend;
    Backend::BackendFile file(path, dataFolder(), Get<Engine::IFileSystem>());
    // The account is checked between Begin and Commit, so an unknown player throws before anything
    // is set.
    Backend::Database database = file.Begin();
    Backend::Account account(database, identity->playerId);
    if (!account.Exists()) throw DriveError("The back end has no account " + identity->playerId);
    account.SetUserData(UserDataKey::PresentUser, presents);
    database.Commit();
}

// Logs an entry that play did not earn, then saves. An unknown kind throws before the save, with
// nothing logged.
void Driver::Forge(std::string_view kind) {
    constexpr int ForgedCoins = 1'000'000;
    auto& log = Get<ILogDataManager>();
    if (kind == "malformed") {
        log.AppendUpdateData(LogDataId::StageNum, "nonsense", LogAction::Debug);
    } else if (kind == "coins") {
        // The entry carries both the gain and the balance after it: with 250 free coins it claims
        // 1,000,000 more and a balance of 1,000,250. The player's own coins are only read here.
        const int coins = Get<IPlayerDataController>().playerData().freeCoin;
        log.AppendGetItem(LogItemId::FreeCoin, ForgedCoins, AddSaturated(coins, ForgedCoins), LogAction::PuzzleReward);
    } else {
        throw DriveError("Expected malformed or coins");
    }
    // On the disk as the game keeps its log, so that it outlasts a kill.
    Get<ISaveDataManager>().Save();
}

void Driver::CompareWithBackend() {
    auto request = Get<IServerController>().LoadUserData();
    WaitUntil([&] { return request.isDone(); }, "the back end's answer");
    const auto answer = request.result();
    const auto save = Get<ISaveDataAccessor>().Load(true);
    if (!save) throw DriveError("There is no readable save");
    // Both the answer and the user data in it may be absent, and both are dereferenced below.
    if (!answer.result || !answer.result->userData) throw DriveError("The back end gave no copy");

    std::string differences;
    // Gathers every difference before throwing, so one failure reports them all, with lines such
    // as "hammers: 3 saved, 2 copied".
    for (const auto& [name, saved, copied] : FiguresOf(*save, *answer.result->userData)) {
        if (saved != copied) differences += Engine::Format("\n{0}: {1} saved, {2} copied", name, saved, copied);
    }
    if (!differences.empty()) throw DriveError("The save and the back end differ:" + differences);
}

} // namespace Orlep
