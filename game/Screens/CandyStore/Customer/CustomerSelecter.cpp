#include "game/Screens/CandyStore/Customer/CustomerSelecter.h"

#include "engine/Core/Format.h"
#include "game/Data/RandomEntry.h"
#include "game/Player/ITaskController.h"

namespace Orlep {

CustomerMasterData CustomerSelecter::Select(Season season, int remainingCoin) {
    const int chapter = m_Deps.tasks.currentChapter();
    RandomEntry candidates;
    for (const CustomerMasterData& kind : m_Deps.kinds) {
        if (kind.chapter <= chapter && std::ranges::count(kind.seasonList, season) > 0)
            candidates.Add(kind.id, kind.weight);
    }

    const int id = candidates.Get(m_Deps.random);
    if (const CustomerMasterData* kind = m_Deps.kinds.Find(&CustomerMasterData::id, id))
        return kind->CreateTempWithCoin(std::min(kind->coin, remainingCoin));
    m_Deps.logger.Log(Engine::Format("お客抽選エラー:{0}", id));
    return m_Deps.kinds.dataList().at(0);
}

} // namespace Orlep
