/*
 * Checks that the enciphered save outlives a full disk, damaged files, refused file changes and a
 * kill in the middle of a save, and that a file which cannot be read is kept rather than lost.
 * Records go through the accessor, which caches them, so a test calls Restart where the next load
 * has to read the disk. Damage is written straight to the disk, past the accessor. The sweep at
 * the end repeats one save, breaking a later file change each time, until the save gets through.
 */
#include "game/Save/SaveDataAccessor.h"
#include "engine/Core/Json.h"
#include "game/Player/SaveDataUtility.h"
#include "tests/game/Player/PlayerTest.h"

#include <map>

namespace Orlep {

namespace {

using Platform::Fault;

constexpr const char* File = "/data/SaveData.dat";
constexpr const char* Backup = "/data/SaveData.bak";

/// Records are told apart by their stage number.
struct SaveFileTest : PlayerTest {
    ISaveDataAccessor& accessor() { return Get<ISaveDataAccessor>(); }

    bool SaveStage(int stageNum) { return accessor().Save({.playerData = {.stageNum = stageNum}}); }
    int LoadStage() {
        const auto record = accessor().Load(false);
        // 0 stands for no record, so the tests save stages from 1 up.
        return record ? record->playerData.stageNum : 0;
    }

    /// Saves with one change of a file going wrong, and tells whether the save had that many.
    bool SaveIsHit(int stageNum, Fault fault, int change) {
        // A FileError or killed files both mean that the fault was reached. False means that the
        // save ended before it came to that change, which is what stops the sweep.
        faults.Set(fault, change);
        try {
            SaveStage(stageNum);
        } catch (const Engine::FileError&) {
            return true;
        }
        return files.isKilled();
    }

    /// The enciphered save without that member.
    std::string Without(const std::string& enciphered, std::string_view key) {
        Engine::Json::Members members = Engine::Json::Parse(crypt.Decrypt(enciphered).value_or("")).members();
        // Only members at the top level are matched. The rest is enciphered again, so the file
        // still deciphers and just the record is incomplete.
        std::erase_if(members, [key](const auto& member) { return member.first == key; });
        return crypt.Encrypt(Engine::Json::Object(std::move(members)).Dump());
    }
};

TEST_F(SaveFileTest, NeedsTenMebibytesUnlessTheyCannotBeMeasured) {
    // One byte short of 10 × 1,048,576 = 10,485,760.
    disk.SetFreeSpace(10'485'759);
    EXPECT_FALSE(SaveStage(1));
    EXPECT_TRUE(disk.files().empty());
    EXPECT_EQ(LoadStage(), 0);

    disk.SetFreeSpace(10'485'760);
    EXPECT_TRUE(SaveStage(2));
    // The refused save left no file, so this one had nothing to copy to the backup; the next one
    // does.
    EXPECT_FALSE(disk.Exists(Backup));
    disk.SetFreeSpace(std::nullopt);
    EXPECT_TRUE(SaveStage(3));
    EXPECT_TRUE(disk.Exists(Backup));
}

TEST_F(SaveFileTest, ADamagedFileIsRestoredFromTheBackup) {
    // Two saves put stage 1 in the backup and stage 2 in the file, so a load of 1 proves that the
    // backup was used.
    SaveStage(1);
    SaveStage(2);
    const std::string whole = disk.Read(File);
    // A save without a record that every save holds would load as a new game.
    for (const std::string& damage :
         {std::string(), std::string("not base64!"), whole.substr(0, 640), crypt.Encrypt(""), crypt.Encrypt("null"),
          crypt.Encrypt(R"({"m_Season":[]})"), Without(whole, "m_PlayerData"), Without(whole, "m_ServerData")}) {
        // Enciphered "null" or JSON without a needed record deciphers well, so only a look at the
        // content can reject it.
        disk.Write(File, damage);
        Restart();
        EXPECT_EQ(LoadStage(), 1) << damage;
        EXPECT_EQ(disk.Read(File), disk.Read(Backup));
    }
}

TEST_F(SaveFileTest, AnEmptyFileAndAnEmptyCipherEachLogTheirOwnLine) {
    SaveStage(1);
    SaveStage(2);
    const std::pair<std::string, std::string> cases[] = {
        {"", "セーブデータが空です: /data/SaveData.dat"},
        {crypt.Encrypt(""), "セーブデータの復号結果が空です: /data/SaveData.dat"},
        {"not base64!", "セーブデータ読み込み時に不明なエラーが発生しました (/data/SaveData.dat): "},
    };
    for (const auto& [damage, line] : cases) {
        disk.Write(File, damage);
        Restart();
        // Cleared after the restart, so the lines checked below come from this load and not from
        // the case before.
        log.lines.clear();
        EXPECT_EQ(LoadStage(), 1) << damage;
        EXPECT_THAT(log.lines, testing::Contains(testing::StartsWith(line))) << damage;
        EXPECT_THAT(log.lines, testing::Contains(testing::StartsWith("Kept an unreadable save as "))) << damage;
    }
}

TEST_F(SaveFileTest, UnreadableFilesAreSetAsideAndNeverWrittenAgain) {
    // With both files unreadable there is nothing to restore: both are moved away and the load
    // finds no record.
    disk.Write(File, "?");
    disk.Write(Backup, "!");
    EXPECT_EQ(LoadStage(), 0);
    EXPECT_EQ(accessor().trouble(), SaveFileTrouble::SetAside);
    EXPECT_FALSE(accessor().HasFile());

    SaveStage(1);
    SaveStage(2);
    // Set aside again in the same second, a file takes the next free name.
    disk.Write(File, "?2");
    Restart();
    EXPECT_EQ(LoadStage(), 1);
    // The second time only the .dat was damaged, while the .bak still held stage 1, so just one
    // name needs the -2.
    const std::map<std::string, std::string> aside = {
        {"/data/SaveData-unreadable-20260615-120000.bak", "!"},
        {"/data/SaveData-unreadable-20260615-120000.dat", "?"},
        {"/data/SaveData-unreadable-20260615-120000-2.dat", "?2"},
    };
    for (const auto& [path, content] : aside) EXPECT_EQ(disk.Read(path), content) << path;
}

TEST_F(SaveFileTest, AnUnreadableFileThatCannotBeMovedIsNeitherCopiedOverNorReplaced) {
    SaveStage(1);
    SaveStage(2);
    disk.Write(File, "?");
    Restart();
    // With its first file change refused, the load cannot set the file aside. It still answers
    // from the backup, but must leave "?" where it is, as that is the only copy.
    faults.Set(Fault::FileFail, 1);
    EXPECT_EQ(LoadStage(), 1);
    EXPECT_EQ(disk.Read(File), "?");

    // The next save moves it first, or fails.
    faults.Set(Fault::FileFail, 1);
    EXPECT_THROW(SaveStage(3), Engine::FileError);
    EXPECT_EQ(disk.Read(File), "?");
    // The fault was spent on the throw above, so the same save now gets through.
    EXPECT_TRUE(SaveStage(3));
    EXPECT_EQ(disk.Read("/data/SaveData-unreadable-20260615-120000.dat"), "?");
    EXPECT_EQ(LoadStage(), 3);
}

TEST_F(SaveFileTest, ASaveOfANewerVersionIsRefusedAndKept) {
    // Saves are written as version 1, so 1.5 counts as newer just as 2 does.
    for (const char* newer : {R"({"m_Version":2,"m_PlayerData":"another kind"})", R"({"m_Version":1.5})"}) {
        SaveStage(1);
        disk.Write(File, crypt.Encrypt(newer));
        Restart();
        EXPECT_EQ(LoadStage(), 0) << newer;
        EXPECT_EQ(accessor().trouble(), SaveFileTrouble::Newer);
        EXPECT_THROW(SaveStage(2), Engine::FileError);
        EXPECT_EQ(crypt.Decrypt(disk.Read(File)), newer);
        // A save is refused as long as the newer file is there, so the next case needs an empty
        // disk.
        disk.Delete(File);
        disk.Delete(Backup);
        Restart();
    }
}

TEST_F(SaveFileTest, ASaveWithoutAVersionIsOfTheFirst) {
    SaveStage(7);
    disk.Write(File, Without(disk.Read(File), "m_Version"));
    Restart();
    EXPECT_EQ(LoadStage(), 7);
    SaveStage(8);
    EXPECT_THAT(*crypt.Decrypt(disk.Read(File)), testing::HasSubstr(R"("m_Version":1)"));
}

TEST_F(SaveFileTest, OnlyAForcedLoadGoesPastTheCache) {
    SaveStage(1);
    // Puts stage 2 in memory only; the file keeps stage 1.
    accessor().Cache({.playerData = {.stageNum = 2}});
    EXPECT_EQ(LoadStage(), 2);
    EXPECT_EQ(accessor().Load(true)->playerData.stageNum, 1);
}

// What the load before the tested save went through: it read the file itself, replaced a damaged
// file from the backup, or could not replace it and left the damaged file in place.
enum class Before { GoodFile, RestoredFile, FailedRestore };

struct SaveFaultSweep : SaveFileTest, testing::WithParamInterface<std::tuple<Fault, Before>> {
    /// Leaves stage 2 as the only good record of a process that has just loaded it.
    void Prepare(Before before) {
        disk.Delete(File);
        Restart();
        SaveStage(2);
        if (before != Before::GoodFile) {
            // Moves stage 2 to the backup. The file, now stage 9, is damaged next, so 2 can only
            // come from the backup.
            SaveStage(9);
            disk.Write(File, "damaged");
        }
        Restart();
        if (before == Before::FailedRestore) faults.Set(Fault::FileFail, 1);
        ASSERT_EQ(LoadStage(), 2);
    }
};

TEST_P(SaveFaultSweep, TheOldOrTheNewRecordAlwaysLoads) {
    const auto [fault, before] = GetParam();
    int hits = 0;
    // hits counts the rounds that the fault struck, so hits + 1 is the change to break next. If a
    // save makes 4 changes, rounds 1 to 4 are hit, round 5 gets through and the loop ends with
    // hits at 4.
    for (bool isHit = true; isHit; hits += isHit) {
        Prepare(before);
        isHit = SaveIsHit(3, fault, hits + 1);
        Restart();
        // A save that was hit may load as 2 or 3. One that got through must load as 3, since both
        // choices are then 3.
        EXPECT_THAT(LoadStage(), testing::AnyOf(isHit ? 2 : 3, 3)) << "at change " << hits + 1;

        // Whatever is lost next, the backup is never a damaged file.
        if (isHit) continue;
        disk.Delete(File);
        Restart();
        EXPECT_EQ(LoadStage(), 2);
    }
    // Without this the test would also pass if the fault never struck.
    EXPECT_GE(hits, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryFileChange, SaveFaultSweep,
                         testing::Combine(testing::Values(Fault::FileFail, Fault::FileKill),
                                          testing::Values(Before::GoodFile, Before::RestoredFile,
                                                          Before::FailedRestore)));

} // namespace

} // namespace Orlep
