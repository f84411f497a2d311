#include "tests/game/Player/PlayerTest.h"

#include "engine/Services/IBackend.h"
#include "engine/Services/MemoryPreferences.h"
#include "engine/Services/StringTables.h"
#include "framework/Common/ApplicationBackgroundObserver.h"
#include "framework/Common/EngineLogger.h"
#include "framework/Common/StateChangers.h"
#include "framework/Common/Timer.h"
#include "game/Data/RegisterData.h"
#include "game/Economy/Registration.h"
#include "game/Player/RegisterPlayer.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Save/RegisterSave.h"
#include "game/Server/Registration.h"
#include "game/Services/RegisterServices.h"
#include "platform/Headless/FakeDevice.h"
#include "platform/Headless/SeededSecureRandom.h"

namespace Orlep {

namespace {

using namespace Engine;

// Drops each callback without calling it, so a request stays unanswered, as if the reply were
// still on its way.
struct SilentBackend : IBackend {
    void Login(BackendLoginRequest, BackendCallback<BackendLogin>) override {}
    void UpdateUserData(BackendData, UserDataPermission, BackendCallback<UserDataWritten>) override {}
    void GetTitleData(BackendCallback<BackendData>) override {}
    void ExecuteFunction(std::string, std::optional<std::string>, BackendCallback<std::string>) override {}
};

// Claims a suspended stage until Clear is called, but has none to give: Load returns null even
// while Exists is true, and Save keeps nothing.
struct SuspendedStage : Puzzle::IPuzzleSaveDataManager {
    bool exists = true;

    bool Save(const Puzzle::PuzzleData&) override { return true; }
    std::unique_ptr<Puzzle::PuzzleData> Load() override { return nullptr; }
    void Clear() override { exists = false; }
    bool Exists() override { return exists; }
};

// These live as long as the process, so what they hold survives ReenterScene but not Restart. The
// assets and the log that the factory asks for are added by Restart itself.
void RegisterStandIns(Container& root) {
    root.Add<Corvane::EngineLogger, Corvane::ILogger>();
    root.Add<MemoryPreferences, IPreferences>();
    root.AddFactory<StringTables, IStringTables>([](Container& scope) {
        return std::make_unique<StringTables>(scope.Get<IAssets>(), scope.Get<IPreferences>(), scope.Get<ILog>());
    });
    // A fixed seed makes the random values the same in every run.
    root.AddFactory<Platform::SeededSecureRandom, ISecureRandom>(
        [](Container&) { return std::make_unique<Platform::SeededSecureRandom>(1); });
    root.Add<Platform::FakeDevice, IDevice>();
    root.Add<SilentBackend, IBackend>();
    root.Add<FakeReminders, ILocalPushNotification>();
    root.Add<SuspendedStage, Puzzle::IPuzzleSaveDataManager>();
}

// These are new in each scene, so whatever a fake has recorded is gone after ReenterScene or
// Restart.
void RegisterScreenStandIns(Container& scene) {
    scene.Add<Corvane::Timer, Corvane::ITimer>();
    scene.Add<Corvane::ApplicationBackgroundObserver, Corvane::IApplicationBackgroundObserver>();
    scene.Add<Corvane::ModalStateChanger, Corvane::IModalStateChanger>();
    scene.Add<FakeTicker, IGameInformationController>();
    scene.Add<FakeCandyStore, ICandyStoreManager>();
    scene.Add<FakeShelves, IFacilityManager>();
    scene.Add<FakeCustomers, ICustomerManager>();
    scene.Add<FakeCustomerSpan, ICustomerSpanManager>();
    // One object behind both interfaces, so what the repository side holds is seen by the player
    // side.
    scene.Add<FakeStory, IStoryRepository, IStoryPlayer>();
    scene.Add<FakeConfirm, IConfirmRepository>();
}

} // namespace

void PlayerTest::Restart() {
    // The scene goes first because it refers to the root as its parent, which is replaced below.
    EndScene();
    faults.Clear();
    files.SetKilled(false);

    m_Root = std::make_unique<Container>();
    m_Root->AddInstance(loop);
    m_Root->AddInstance(crypt);
    m_Root->AddInstance(m_Random);
    m_Root->AddInstance<ILog>(log);
    m_Root->AddInstance<IClock>(clock);
    // Decided once for each start: setting queued later changes nothing until the next Restart.
    // The cast gives both branches the same type.
    m_Root->AddInstance<IFileSystem>(queued ? static_cast<IFileSystem&>(*queued) : files);
    m_Root->AddInstance<IApplication>(application);
    m_Root->AddInstance<IAssets>(m_Assets);
    RegisterStandIns(*m_Root);
    RegisterData(*m_Root);
    RegisterServer(*m_Root);
    RegisterEconomy(*m_Root);
    RegisterSaveFile(*m_Root);

    // The story's content changes; these tests should not.
    UseTable<TaskMasterData>({});
    UseTable<GachaMasterData>({});
    // Registered after RegisterData, whose table this replaces. The ids 12 and 7 stand out of
    // order and the server ids differ from the ids, so a mix-up of either shows.
    UseTable<CollectionMasterData>({{.id = 1, .category = CollectionCategory::Customer, .serverId = 0},
                                    {.id = 5, .category = CollectionCategory::Gacha, .serverId = 3},
                                    {.id = 12, .category = CollectionCategory::Letter, .serverId = 1},
                                    {.id = 7, .category = CollectionCategory::Letter, .serverId = 40}});
    ReenterScene();
}

void PlayerTest::ReenterScene() {
    EndScene();
    m_Scene = std::make_unique<Container>(m_Root.get());
    RegisterScreenStandIns(*m_Scene);
    RegisterSceneServices(*m_Scene);
    RegisterPlayer(*m_Scene);
    RegisterPurchases(*m_Scene);
    RegisterSave(*m_Scene);
    // Only once everything is registered, so that whatever starts can find the services it needs.
    m_Scene->Start();
}

void PlayerTest::EndScene() {
    // Tasks are ended while the services they may be using still exist. On the very first start
    // there is no scene yet.
    if (m_Scene) m_Scene->EndTasks();
    m_Scene.reset();
}

void PlayerTest::Play(int frames, std::chrono::milliseconds each) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves before the loop and the scene, so both see the frame's new time.
        clock.Advance(each);
        loop.Advance(std::chrono::duration<float>(each).count());
        m_Scene->Tick();
    }
}

std::vector<std::string> PlayerTest::LoggedValues(LogDataId id) {
    std::vector<std::string> values;
    for (const LogUpdateData& record : Logged<LogUpdateData>()) {
        // The marker keeps a record without a value apart from one whose value is an empty string.
        if (record.logDataId == id) values.push_back(record.value.value_or("(absent)"));
    }
    return values;
}

std::optional<ModalIndex> PlayerTest::TakeRequestedDialog() {
    auto& modals = Get<Corvane::IModalStateChanger>();
    if (!modals.isReserved()) return std::nullopt;
    const auto index = static_cast<ModalIndex>(modals.reserveIndex().value);
    // Without this the same request would be returned by the next call too.
    modals.SetReserveIndex(Corvane::ModalDefine::emptyIndex);
    return index;
}

} // namespace Orlep
