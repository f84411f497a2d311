#include "game/Puzzle/Rules/PieceSpawner.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"

#include <algorithm>
#include <stdexcept>

namespace Orlep::Puzzle {

PieceType PieceSpawner::ChooseFor(PiecePosition feedCell) {
    ++m_Puzzle.moveSpawnCount;
    if (Kinds& queue = m_Puzzle.reserveGeneratePieceList; !queue.empty()) {
        const PieceType next = queue.front();
        queue.erase(queue.begin());
        return next;
    }

    const GenerateData& definition = m_Puzzle.pieceList.Get(feedCell).generateData();
    Kinds kinds = CreateGenerateList(definition);
    if (kinds.empty() || CheckEveryColour(kinds)) return m_Util.GetRandomStandardPiece(m_Puzzle);
    switch (definition.pattern) {
    case GeneratePattern::Random: return GenerateRandom(std::move(kinds));
    case GeneratePattern::Half: return GenerateHalf(kinds);
    case GeneratePattern::Target: return GenerateTarget(kinds);
    default:
        throw std::runtime_error(
            Describe("{0} の座標の生成パターンが不正です : {1}", feedCell + BoardStep::Up, definition.pattern));
    }
}

/// A target stops spawning while the board holds as many as the stage still asks for.
PieceSpawner::Kinds PieceSpawner::CreateGenerateList(const GenerateData& definition) const {
    Kinds kinds = definition.pieceList;
    std::erase_if(kinds, [this](PieceType type) {
        const StageTarget* target = m_Puzzle.FindTarget(type);
        return target && m_Puzzle.pieceList.CountOf(type) >= target->count;
    });
    return kinds;
}

/// After the clear, or in a cascade that will not end, a list that may give a colour gives any of the six.
bool PieceSpawner::CheckEveryColour(const Kinds& kinds) const {
    const bool isEveryColour =
        PuzzleUtil::CheckAfterClearGenerate(m_Puzzle) || PuzzleUtil::CheckRunawayCascade(m_Puzzle);
    return isEveryColour &&
           std::ranges::any_of(kinds, [](PieceType type) { return type == PieceType::Random || IsStandard(type); });
}

/// Random stands for the stage's whole list, so each of its kinds is as likely as any other entry.
PieceType PieceSpawner::GenerateRandom(Kinds kinds) {
    if (std::erase(kinds, PieceType::Random) > 0)
        kinds.insert(kinds.end(), m_Puzzle.generatePieceList.begin(), m_Puzzle.generatePieceList.end());
    return m_Puzzle.random().Pick(kinds);
}

/// Random has one half of the chance, and the other entries share the rest.
PieceType PieceSpawner::GenerateHalf(const Kinds& kinds) {
    Engine::Random& random = m_Puzzle.random();
    Kinds others = kinds;
    const bool hasRandom = std::erase(others, PieceType::Random) > 0;
    if (!hasRandom || others.empty()) return GenerateRandom(kinds);
    return random.Range(0, 2) == 1 ? random.Pick(m_Puzzle.generatePieceList) : random.Pick(others);
}

PieceType PieceSpawner::GenerateTarget(const Kinds& kinds) {
    Kinds targets = kinds;
    std::erase_if(targets, [this](PieceType type) { return !m_Puzzle.FindTarget(type); });
    return GenerateRandom(targets.empty() ? kinds : targets);
}

} // namespace Orlep::Puzzle
