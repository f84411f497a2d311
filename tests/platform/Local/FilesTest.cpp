/*
 * Checks how files, preferences and assets behave on the local platform, in ordinary use and when
 * something goes wrong. One suite runs the same steps on the disk and on the file system in
 * memory, so that tests built on the latter can rely on the same behaviour. The preference tests
 * stack a faulty layer on a memory disk and reopen the file for each access, while the asset tests
 * lay out real folders under a temporary one.
 */
#include "engine/Core/Json.h"
#include "engine/Services/FolderAssets.h"
#include "engine/Services/MemoryFileSystem.h"
#include "engine/Services/Settings.h"
#include "engine/Services/SpriteCatalog.h"
#include "platform/Headless/FaultyFileSystem.h"
#include "platform/Local/DataFolder.h"
#include "platform/Local/Faults.h"
#include "platform/Local/FilePreferences.h"
#include "platform/Local/LocalFileSystem.h"
#include "platform/Local/TemporaryFolder.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Engine;
using namespace testing;

// The temporary folder exists on the real disk only, so the test creates the folders it needs
// through the file system under test.
template <typename FileSystem>
struct FileSystemTest : Test {
    TemporaryFolder folder;
    FileSystem files;
};
using FileSystems = Types<LocalFileSystem, Engine::MemoryFileSystem>;
TYPED_TEST_SUITE(FileSystemTest, FileSystems);

TYPED_TEST(FileSystemTest, KeepsReplacesListsAndDeletes) {
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    IFileSystem& files = this->files;
    files.CreateFolder(this->folder.path() + "/a/b");
    // The detour through a/b and back means that the folder name must be resolved, and that a/b
    // has to exist first.
    const std::string folder = this->folder.path() + "/a/b/../../history";
    files.CreateFolder(folder);
    // Zero bytes would cut the content short wherever it was handled as a C string; 40,003 bytes
    // must come back.
    const std::string binary = std::string(40'000, '\0') + "end";

    // A shorter text over a longer one shows that Write truncates; otherwise the tail of the first
    // would still be there after the append.
    files.Write(folder + "/2.json", "old and longer");
    files.Write(folder + "/2.json", "old");
    files.Append(folder + "/2.json", "er");
    EXPECT_EQ(files.Read(folder + "/2.json"), "older");
    files.WriteAtomically(folder + "/2.json", binary);
    files.Copy(folder + "/2.json", folder + "/1.json");
    files.Write(folder + "/note.txt", "");
    EXPECT_EQ(files.Read(folder + "/1.json"), binary);
    // The list is sorted by name, not by age: 2.json was made first. Its entries keep the folder
    // just as it was passed in, dots included.
    EXPECT_THAT(files.List(folder, ".json"), ElementsAre(folder + "/1.json", folder + "/2.json"));
    EXPECT_THAT(files.List(folder + "/none", ""), IsEmpty());
    EXPECT_GT(files.FreeSpace(folder), 0);

    files.Delete(folder + "/1.json");
    // Deleting a file that is already gone is no error, unlike reading or renaming it below.
    files.Delete(folder + "/1.json");
    EXPECT_THAT([&] { files.Read(folder + "/1.json"); }, ThrowsMessage<FileError>(HasSubstr("1.json")));
    EXPECT_THROW(files.Rename(folder + "/1.json", folder + "/2.json"), FileError);
    EXPECT_TRUE(files.Exists(folder + "/2.json"));
}

TEST(DataFolderTest, RefusesASecondGameUntilTheFirstHasGone) {
    const TemporaryFolder parent;
    const std::string path = parent.path() + "/new/orlep/";
    {
        // The claim on the folder lasts as long as this object, hence the inner scope.
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<FileError>(HasSubstr("Another game")));
    }
    // The trailing slash of the path passed in is dropped.
    EXPECT_THAT(DataFolder(path).path(), EndsWith("/new/orlep"));
}

struct PreferencesTest : Test {
    // Each call builds new preferences from the file, so a value read through a second Open() has
    // been through the disk, as after a restart.
    FilePreferences Open() { return {files, "/prefs.json", log}; }

    Engine::MemoryFileSystem disk;
    Faults faults;
    // Holds references to the two members above, which therefore have to be declared first.
    FaultyFileSystem files{disk, faults};
    TestLog log;
};

TEST_F(PreferencesTest, OutlastTheRunAndKeepTheirKind) {
    Open().SetString("BGM", "7");
    Open().SetInt("Count", 7);
    EXPECT_EQ(Open().GetString("BGM"), "7");
    // A string that looks like a number stays a string: asked for as an int, "7" yields the
    // default.
    EXPECT_EQ(Open().GetInt("BGM", -1), -1);
    EXPECT_EQ(Open().GetInt("Count"), 7);
    Open().DeleteAll();
    EXPECT_FALSE(Open().HasKey("Count"));
}

TEST_F(PreferencesTest, ADamagedFileIsNamedAndReplaced) {
    // The last content is valid JSON with a good "BGM", but its count is out of range for an int,
    // and one bad value discards the whole file.
    for (const char* content : {"", "{\"BGM\": \"Fal", "[1]", R"({"BGM": "False", "Count": 1e40})"}) {
        disk.Write("/prefs.json", content);
        log.lines.clear();
        EXPECT_FALSE(Open().HasKey("BGM")) << content;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("/prefs.json")));
    }
    Open().SetInt("Count", 1);
    EXPECT_EQ(Open().GetInt("Count"), 1);
}

TEST_F(PreferencesTest, TheOldValuesSurviveAFaultAtAnyStep) {
    Open().SetInt("Count", 1);
    for (const auto& [fault, step] : {std::pair{Fault::FileKill, 1},
                                      {Fault::FileKill, 2},
                                      {Fault::FileFail, 1},
                                      {Fault::FileFail, 2},
                                      {Fault::DiskFull, 1}}) {
        faults.Set(fault, step);
        Open().SetInt("Count", 2);
        EXPECT_EQ(files.isKilled(), fault == Fault::FileKill);
        // The fault is spent once it has struck, which proves that the save got as far as the
        // chosen step.
        EXPECT_FALSE(faults.IsOn(fault));
        // A killed file system stays dead until it is revived, and the check below has to read
        // through it.
        files.SetKilled(false);
        EXPECT_EQ(Open().GetInt("Count"), 1);
    }
}

struct AssetsTest : Test {
    void Write(const std::string& path, std::string_view content) {
        // The path needs a slash: "baked/master/A.json" creates "baked/master", but without one
        // rfind() returns npos and the file's own name would become a folder.
        files.CreateFolder(folder.path() + "/" + path.substr(0, path.rfind('/')));
        files.Write(folder.path() + "/" + path, content);
    }

    TemporaryFolder folder;
    LocalFileSystem files{LocalFileSystem::Flush::Never};
    FolderAssets assets{folder.path() + "/baked", folder.path() + "/overlay"};
};

TEST_F(AssetsTest, TheOverlayStandsInAndNoPathLeadsOut) {
    for (const char* path : {"baked/master/A.json", "baked/master/deep/B.json", "baked/config/remote.json"}) {
        Write(path, "baked");
    }
    for (const char* path : {"overlay/master/A.json", "overlay/master/C.json", "overlay/remote.json"}) {
        Write(path, "overlay");
    }

    // A.json is in both layers but listed once, and files from either layer are merged into one
    // sorted list.
    EXPECT_THAT(assets.List("master"), ElementsAre("master/A.json", "master/C.json", "master/deep/B.json"));
    EXPECT_EQ(assets.Read("master/A.json"), "overlay");
    EXPECT_EQ(assets.Read("master/deep/B.json"), "baked");
    // The overlay keeps this file at its top, without the config folder it has among the baked
    // assets.
    EXPECT_EQ(assets.Read("config/remote.json"), "overlay");
    EXPECT_FALSE(assets.Exists("master"));
    // This file and the next do exist on disk, so it is the form of the path that is turned down.
    EXPECT_FALSE(assets.Exists("../overlay/remote.json"));
    EXPECT_FALSE(assets.Exists(folder.path() + "/overlay/remote.json"));
}

TEST_F(AssetsTest, ErrorsNameTheThing) {
    const auto names = [](const char* thing) { return ThrowsMessage<AssetError>(HasSubstr(thing)); };
    Write("baked/bad.json", "{");
    // The rectangle has three numbers where four are needed, and the error names the sprite.
    Write("baked/sprites.json", R"({"Coin": {"page": "a.png", "rect": [1, 2, 3]}})");
    const Settings settings(Json::Parse(R"({"legal": {"base": "x", "port": 1}})"));

    EXPECT_THAT([&] { assets.Read("none.png"); }, names("none.png"));
    EXPECT_THAT([&] { assets.ReadJson("bad.json"); }, names("bad.json"));
    EXPECT_THAT([&] { SpriteCatalog sprites(assets); }, names("Coin"));
    EXPECT_EQ(settings.GetString("legal.base"), "x");
    // The key exists but holds a number, which is not converted to a string. The next check goes
    // on into a string as if it were an object.
    EXPECT_THAT([&] { settings.GetString("legal.port"); }, names("legal.port"));
    EXPECT_THAT([&] { settings.Get("legal.base.more"); }, names("legal.base.more"));
}

TEST_F(AssetsTest, TheBakedAssetsAreFoundInstalledOrInTheBuildTree) {
    const std::string top = folder.path();
    const auto bakedOf = [&](const std::string& program) { return FindBakedFolder(top + program); };
    const auto missing = [&](const char* program) {
        return ThrowsMessage<AssetError>(
            AllOf(HasSubstr(top + program), HasSubstr(top + "/share/games/orlep/baked"), HasSubstr(top + "/baked")));
    };
    EXPECT_THAT([&] { bakedOf("/bin/orlep"); }, missing("/bin/orlep"));

    files.CreateFolder(top + "/baked");
    EXPECT_EQ(bakedOf("/bin/orlep"), top + "/baked");
    // An install beside a build tree wins, and each program looks under its own name.
    files.CreateFolder(top + "/share/games/orlep/baked");
    EXPECT_EQ(bakedOf("/bin/orlep"), top + "/share/games/orlep/baked");
    // No share/games/orlep-drive folder exists, so this program falls back to the build tree.
    EXPECT_EQ(bakedOf("/bin/orlep-drive"), top + "/baked");
}

} // namespace
} // namespace Platform
