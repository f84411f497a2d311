/*
 * Changes the wallet first and publishes the snapshot afterwards, so subscribers receive the new
 * totals. The number shown for the coins is a separate field, coinViewNum, which either jumps to
 * the total with the change or follows it in Tick.
 */
#include "game/Player/PlayerDataController.h"

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

PlayerDataController::PlayerDataController(ILogDataManager& actionLog, Corvane::ILogger& logger)
    : m_ActionLog(actionLog), m_Logger(logger), m_PlayerData(SaveDataUtility::CreateInitialPlayerData()) {}

void PlayerDataController::SetPlayerData(const PlayerData& data) {
    // Assigned in place, which keeps references from playerData() valid.
    m_PlayerData = data;
    m_OnUpdate.Publish(CreateViewData());
}

void PlayerDataController::GenerateCoin(const CustomerPaymentResultData& payment) {
    m_OnGenerateCoin.Publish(payment);
    m_Logger.Log(Engine::Format("PlayerDataContoller.GenerateCoin: お客GUID={0}, マスタID={1}, Pos=({2}, {3})",
                                payment.customerGuid, payment.masterId, payment.coinGeneratePosition.x,
                                payment.coinGeneratePosition.y));
}

void PlayerDataController::AddPaidCoin(int coin) {
    m_PlayerData.AddPaidCoin(coin);
    ShowTotalCoin();
}

void PlayerDataController::AddFreeCoin(int coin) {
    m_PlayerData.AddFreeCoin(coin);
    // With the automatic update off, the shown number stays behind so that a screen can count the
    // gain up. AddPaidCoin and the spending methods move it at once either way.
    if (m_EnableAutoUpdate) m_PlayerData.coinViewNum = m_PlayerData.totalCoin();
    m_OnUpdate.Publish(CreateViewData());
}

bool PlayerDataController::SubCoin(int price) {
    // A free purchase succeeds without touching the wallet or publishing a snapshot.
    if (price == 0) return true;
    if (!m_PlayerData.Pay(price)) return false;
    ShowTotalCoin();
    return true;
}

bool PlayerDataController::SubFreeCoin(int price) {
    if (!m_PlayerData.PayWithFreeCoins(price)) return false;
    ShowTotalCoin();
    return true;
}

void PlayerDataController::UseSP(int num, LogAction logAction) {
    m_PlayerData.UseStoryPoints(num);
    // Logged after the spend, because the entry carries the points that remain.
    m_ActionLog.AppendUpdateDataInt(LogDataId::StoryPoint, m_PlayerData.storyPoint, logAction);
}

void PlayerDataController::Tick() {
    if (m_EnableAutoUpdate) m_PlayerData.UpdateView();
}

void PlayerDataController::ShowTotalCoin() {
    m_PlayerData.coinViewNum = m_PlayerData.totalCoin();
    m_OnUpdate.Publish(CreateViewData());
}

} // namespace Orlep
