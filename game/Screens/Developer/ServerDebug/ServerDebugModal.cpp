/*
 * Connects the dialog's buttons to the server, the log, the save and the lottery. Saving turns the
 * player's state into log records and has the server process them; loading goes the other way,
 * puts the server's data into the save and then changes scene. The remaining three actions first
 * set stored times back to resetTime() and then start the matching routine.
 */
#include "game/Screens/Developer/ServerDebug/ServerDebugModal.h"

#include "game/Data/LotteryUserData.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Screens/CandyStore/TitleExit.h"
#include "game/Screens/Developer/ServerDebug/PlayerSnapshot.h"
#include "game/Screens/Developer/ServerDebug/ServerDebugPresenter.h"
#include "game/Server/IServerController.h"

namespace Orlep {

ServerDebugModal::ServerDebugModal(Deps deps)
    : ModalBase(deps.context, ModalIndex::ServerDebug, deps.presenter), m_Deps(deps) {
    Listen(deps.presenter.onClose(), [this] { modals().Pop(); });
    // This listener and the next hand their task back to Listen; the others finish within the
    // call.
    Listen(deps.presenter.onSaveToServer(), [this] { return SaveToServer(); });
    Listen(deps.presenter.onLoadFromServer(), [this] { return LoadFromServer(); });
    Listen(deps.presenter.onProcessLog(), [this] { ProcessLog(); });
    Listen(deps.presenter.onLotteryBargain(), [this] { LotteryBargain(); });
    Listen(deps.presenter.onLotteryRecommend(), [this] { LotteryRecommend(); });
}

Task<> ServerDebugModal::Begin() {
    const std::string& id = m_Deps.server.serverData()->playerId;
    return m_Deps.presenter.Open(id.empty() ? "--" : id);
}

Task<> ServerDebugModal::SaveToServer() {
    m_Deps.snapshot.ReplaceLog();
    co_await m_Deps.server.ProcessLog();
}

Task<> ServerDebugModal::LoadFromServer() {
    const auto answer = co_await m_Deps.server.LoadUserData();
    // A failed call, an empty result or missing user data ends here, with log, save and dialog as
    // they were.
    if (!answer.isOk() || !answer.result || !answer.result->userData) co_return;

    // Waiting records tell of the state about to be replaced, so they go first. Save() follows
    // SetServerSaveData so that the new data is what gets written.
    m_Deps.log.Clear();
    m_Deps.save.SetServerSaveData(answer.result->userData);
    m_Deps.save.Save();
    modals().CloseAll();
    co_await m_Deps.titleExit.MoveScene(TitleExit::Music::Keep);
}

void ServerDebugModal::ProcessLog() {
    const std::shared_ptr<ServerData> data = m_Deps.server.serverData();
    data->SetProcessLogTime(resetTime());
    m_Deps.server.Load(data);
}

void ServerDebugModal::LotteryBargain() {
    LotteryUserData& offers = *m_Deps.lottery.lotteryUserData();
    // The stored offer and its view time are reset first, so that the lottery, called with the
    // present time, meets old times and not recent ones.
    offers.UpdateBargain(0, resetTime());
    offers.UpdateBargainViewTime(resetTime());
    m_Deps.lottery.LotteryBargain(m_Deps.clock.Now());
}

void ServerDebugModal::LotteryRecommend() {
    LotteryUserData& offers = *m_Deps.lottery.lotteryUserData();
    offers.UpdateRecommend(0, resetTime());
    offers.UpdateRecommendViewTime(resetTime());
    m_Deps.lottery.LotteryRecommend(m_Deps.clock.Now());
}

// As long ago as the last upload of a player who never made one.
LocalTime ServerDebugModal::resetTime() const {
    // A default-built ServerData supplies the time, so this follows that class's own idea of no
    // upload.
    return ServerData().processLogTime(m_Deps.clock);
}

} // namespace Orlep
