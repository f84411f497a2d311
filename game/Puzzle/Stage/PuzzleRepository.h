/*
 * Holds one stage at a time behind a shared pointer to const. Loading or setting a stage swaps the
 * pointer, so a caller that kept the earlier one still has its stage; before either has happened,
 * the getter returns null.
 */
#pragma once

#include "engine/Core/Owner.h"
#include "game/Puzzle/Stage/IPuzzleRepository.h"

#include <string>

namespace Engine {
class IAssets;
}

namespace Orlep::Puzzle {

/// The asset that holds a stage.
std::string StageAddress(int stageId);

class PuzzleRepository final : public Engine::Owner, public IPuzzleRepository {
public:
    PuzzleRepository(Engine::FrameLoop& loop, const Engine::IAssets& assets) : Owner(loop), m_Assets(assets) {}

    Engine::Task<> Load(const PuzzlePlayData& playData) override;
    std::shared_ptr<const StageData> Get() const override { return m_StageData; }
    void Set(std::shared_ptr<const StageData> stage) override { m_StageData = std::move(stage); }

private:
    Engine::Task<> LoadStage(int stageId);

    const Engine::IAssets& m_Assets;
    std::shared_ptr<const StageData> m_StageData;
};

} // namespace Orlep::Puzzle
