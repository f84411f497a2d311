/*
 * Changes the wallet's balances through Changed, which keeps them between 0 and the largest int;
 * both paying methods check the funds before touching a balance.
 */
#include "game/Data/PlayerData.h"

namespace Orlep {

namespace {

int Changed(int balance, std::int64_t change) {
    return std::max(0, AddSaturated(balance, change));
}

} // namespace

void PlayerData::AddPaidCoin(int coin) {
    paidCoin = Changed(paidCoin, coin);
}

void PlayerData::AddFreeCoin(int coin) {
    freeCoin = Changed(freeCoin, coin);
}

bool PlayerData::Pay(int price) {
    if (totalCoin() < price) return false;
    // With 30 paid, 50 free and a price of 40, paidLeft is -10: free drops to 40, paid to 0.
    const std::int64_t paidLeft = std::int64_t{paidCoin} - price;
    if (paidLeft < 0) freeCoin = Changed(freeCoin, paidLeft);
    paidCoin = Changed(0, paidLeft);
    return true;
}

bool PlayerData::PayWithFreeCoins(int price) {
    if (freeCoin < price) return false;
    freeCoin = Changed(freeCoin, -std::int64_t{price});
    return true;
}

void PlayerData::UseStoryPoints(int num) {
    storyPoint = Changed(storyPoint, -std::int64_t{num});
    spViewNum = storyPoint;
}

} // namespace Orlep
