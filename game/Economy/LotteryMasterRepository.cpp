/*
 * Holds the three offer masters and fills them from the title data. `Load` hands each master its
 * text by key, and offers are enabled only if all three were read.
 */
#include "game/Economy/LotteryMasterRepository.h"

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Core/Log.h"
#include "game/Server/CloudRecords.h"

namespace Orlep {
namespace {

LotteryMasterManager EmptyMaster(const char* key, const LotteryMasterRepository::Deps& deps) {
    return {key, {deps.clock, deps.random, deps.shop, deps.bundles}};
}

} // namespace

LotteryMasterRepository::LotteryMasterRepository(Deps deps)
    : m_Log(deps.log),
      m_Bargain(EmptyMaster(TitleDataKey::BargainMaster, deps)),
      m_Recommend(EmptyMaster(TitleDataKey::RecommendMaster, deps)),
      m_AdReward(EmptyMaster(TitleDataKey::AdRewardMaster, deps)) {}

void LotteryMasterRepository::Load(const Engine::BackendData& titleData) {
    m_Enable = true;
    // There is no early exit: after one master fails, the others are still loaded and their errors
    // logged.
    for (LotteryMasterManager* master : {&m_Bargain, &m_Recommend, &m_AdReward}) {
        if (!LoadMaster(*master, titleData)) m_Enable = false;
    }
}

bool LotteryMasterRepository::LoadMaster(LotteryMasterManager& master, const Engine::BackendData& titleData) {
    const auto text = titleData.find(master.key());
    // A missing key disables the offers without a warning.
    if (text == titleData.end()) return false;
    try {
        master.Load(text->second);
        return true;
    } catch (const Engine::JsonError& error) {
        // The master keeps its earlier rows, but `enable()` turns false, and the draws check that
        // first.
        m_Log.Warning(Engine::Format("{0} cannot be read, so there are no offers: {1}", master.key(), error.what()));
        return false;
    }
}

} // namespace Orlep
