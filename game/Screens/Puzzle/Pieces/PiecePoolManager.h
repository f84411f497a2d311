#pragma once

#include "engine/Core/Stream.h"
#include "engine/Scene/Component.h"
#include "game/Data/PieceType.h"
#include "game/Screens/Common/Screens.h"

#include <deque>
#include <map>

namespace Corvane {
class IViewLoader;
}

namespace Orlep::Puzzle {

class PieceComponentBase;
class PuzzleData;

/// Makes the piece views of one board from the templates below its node. The kinds that come and go in numbers are
/// made in the first frames of a stage, a few a frame, and reused; the views of all others are destroyed when they are
/// returned.
class PiecePoolManager final : public Component {
public:
    PiecePoolManager(Node& node, IViewLoader& loader) : Component(node), m_Loader(loader) {}

    /// Once for each view, however many pieces it goes on to show.
    Stream<PieceComponentBase*> onCreate() const { return m_OnCreate; }

    /// Sizes the pools by the board's height and its spawn points. They fill over the next frames, so that the first
    /// builds only the views that the board shows.
    void Init(const PuzzleData& puzzleData);
    /// An inactive view. An empty pool grows; a kind without a template raises std::invalid_argument.
    PieceComponentBase& Get(PieceType type);
    void Return(PieceComponentBase& view);
    /// How many views of that kind wait.
    int CountWaiting(PieceType type) const;

    /// All colours share the template and the pool of the first.
    static PieceType ConvertPieceType(PieceType type) { return IsStandard(type) ? PieceType::Piece01 : type; }

private:
    void OnUpdate() override;
    PieceComponentBase& Create(PieceType type);
    const Node& TemplateOf(PieceType type) const;

    IViewLoader& m_Loader;
    Node& m_Templates = BindNode("PieceTemplates");
    Node& m_PoolParent = BindNode("Waiting");
    std::map<PieceType, std::deque<PieceComponentBase*>> m_PoolDic;
    /// How many views each pooled kind is to have, until it has them; and how many it has.
    std::map<PieceType, int> m_Wanted, m_Made;
    Subject<PieceComponentBase*> m_OnCreate;
};

} // namespace Orlep::Puzzle
