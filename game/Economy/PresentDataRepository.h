/*
 * Declares the store of the two present lists, each loaded and replaced on its own.
 */
#pragma once

#include "game/Server/IPresentDataRepository.h"

namespace Engine {
class ILog;
}

namespace Orlep {

class PresentDataRepository : public IPresentDataRepository {
public:
    explicit PresentDataRepository(Engine::ILog& log) : m_Log(log) {}

    void LoadData(std::string_view json, LogPresentType type) override;
    // The reference follows later loads, so do not hold on to its elements across a `LoadData`.
    const std::vector<PresentData>& Get(LogPresentType type) const override;
    std::vector<PresentData> DeserializeTest(std::string_view json) const override;

private:
    Engine::ILog& m_Log;
    std::vector<PresentData> m_ForAll;
    std::vector<PresentData> m_ForUser;
};

} // namespace Orlep
