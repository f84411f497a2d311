/*
 * Reads the JSON of a stage from the assets by its number, padded to six digits (stage 42 is
 * "PuzzleStage/000042.json"), and keeps the parsed result for later callers.
 */
#include "game/Puzzle/Stage/PuzzleRepository.h"

#include "engine/Core/Format.h"
#include "engine/Services/IAssets.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Puzzle/Stage/PuzzleJson.h"

namespace Orlep::Puzzle {

std::string StageAddress(int stageId) {
    return Engine::Format("PuzzleStage/{0:D6}.json", stageId);
}

Engine::Task<> PuzzleRepository::Load(const PuzzlePlayData& playData) {
    return LoadStage(playData.stageId());
}

Engine::Task<> PuzzleRepository::LoadStage(int stageId) {
    m_StageData = std::make_shared<StageData>(ReadStage(m_Assets.Read(StageAddress(stageId))));
    co_return;
}

} // namespace Orlep::Puzzle
