#pragma once

#include "game/Data/PieceLayer.h"
#include "game/Data/PiecePosition.h"
#include "game/Puzzle/Board/PieceId.h"

#include <map>
#include <vector>

namespace Orlep::Puzzle {

class PieceComponentBase;

/// The views of the pieces on the board, by layer and id. A view is here from its creation until its erasure starts.
/// The lists are copies, so views may be erased while one is walked. Lookups give null for what is not there.
class PieceComponentManager {
public:
    using Views = std::vector<PieceComponentBase*>;

    /// Raises std::invalid_argument for the layer None, and for an id that the layer holds already.
    void Add(PieceLayer layer, PieceComponentBase& view);
    void Remove(PieceLayer layer, PieceId id) { MapOf(layer).erase(id); }
    void RemoveAll(const Views& views);
    void Clear() { m_LayerList = {}; }

    Views Values(PieceLayer layer) const;
    PieceComponentBase* Get(PieceLayer layer, PieceId id) const;
    /// From the rearmost layer that has the id.
    PieceComponentBase* Get(PieceId id) const;
    /// The view whose piece ends in that cell, wherever it is drawn now.
    PieceComponentBase* Get(PieceLayer layer, PiecePosition position) const;
    /// The same for all layers, from the back to the front.
    Views GetAll(PiecePosition position) const;

private:
    // Ordered by id, which the seed decides, so that a game replays.
    using Map = std::map<PieceId, PieceComponentBase*>;

    Map& MapOf(PieceLayer layer) { return m_LayerList.at(static_cast<std::size_t>(layer)); }
    const Map& MapOf(PieceLayer layer) const { return m_LayerList.at(static_cast<std::size_t>(layer)); }

    std::array<Map, AllPieceLayers.size()> m_LayerList;
};

} // namespace Orlep::Puzzle
