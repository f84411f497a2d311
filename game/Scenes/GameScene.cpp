#include "game/Scenes/GameScene.h"

#include "engine/Services/IApplication.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Save/SaveDataWriter.h"
#include "game/Screens/CandyStore/TitleExit.h"
#include "game/Server/IServerController.h"
#include "game/Services/ILocalPushNotification.h"
#include "game/Services/ILocalizeController.h"

namespace Orlep {
namespace {

struct Reminder {
    int id;
    std::chrono::seconds delay;
};

constexpr Reminder Reminders[] = {{300001, 8h}, {300002, 24h}, {300003, 72h}};
constexpr int BadgeCount = 1;

} // namespace

GameScene::GameScene(Deps deps) : SceneBase(deps.context, "GameScene"), m_Deps(deps) {
    Listen(deps.background.isBackground().changes(),
           [this](bool isBackground) { isBackground ? OnEnterBackground() : OnEnterForeground(); });
    Listen(deps.application.onQuit(), [this] { OnQuit(); });
}

GameScene::~GameScene() {
    m_Deps.context.logger.Log("GameScene has ended");
}

Task<> GameScene::Init() {
    co_await SceneBase::Init();
    co_await m_Deps.sounds.Preload();
    m_Deps.save.Load();
    if (!co_await Login()) co_return co_await m_Deps.titleExit.MoveScene();

    const LocalTime now = m_Deps.clock.Now();
    m_Deps.lottery.LotteryBargain(now);
    m_Deps.lottery.LotteryRecommend(now);
    co_await menuStateMachine().ChangeIndex(MenuIndex::CandyStore);
}

Task<bool> GameScene::Login() {
    const ServerData before = *m_Deps.server.serverData();
    const LoginApi::Result login = co_await m_Deps.server.Login();
    // An account made here, after a title that was offline, is kept like one that the title made.
    if (login.resultCode == LoginApi::Result::ResultCode::Create && m_Deps.save.Save()) m_Deps.server.KeepIdentity();
    if (!login.isTakenAway()) co_return true;

    // The login has dropped the ids. With them back, the title's login finds the same, and clears this device.
    m_Deps.server.serverData()->playerId = before.playerId;
    m_Deps.server.serverData()->deviceId = before.deviceId;
    co_return false;
}

// A save that fails is shown. Quitting then would take the message away unread, and the progress with it, so the
// window stays open once; a second close ends the game all the same. The quit waits for the disk to take the save.
void GameScene::OnQuit() {
    const bool isSaved = m_Deps.save.Save() && m_Deps.writer.Settle();
    if (isSaved || std::exchange(m_HasKeptOpen, true)) return;
    m_Deps.application.KeepOpen();
}

void GameScene::OnEnterBackground() {
    m_Deps.save.Save();
    const std::string title = m_Deps.localize.GetEntry("UI", "APP_NAME");
    const std::string text = m_Deps.localize.GetEntry("UI", "STR_PUSH_03");
    for (const Reminder& reminder : Reminders) {
        m_Deps.notifications.AddSchedule(title, text, BadgeCount, static_cast<int>(reminder.delay.count()),
                                         ILocalPushNotification::s_CHANNEL_ID, reminder.id);
    }
}

void GameScene::OnEnterForeground() {
    for (const Reminder& reminder : Reminders) m_Deps.notifications.RemoveSchedule(reminder.id);
}

} // namespace Orlep
