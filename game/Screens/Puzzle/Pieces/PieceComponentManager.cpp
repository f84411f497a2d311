/*
 * Keeps one map of views for each layer, keyed by the id that the piece has when its view is
 * added. Lookups by id use the map, while lookups by cell walk a layer and compare each piece's
 * endPosition, so a moving piece needs no update here. The maps hold plain pointers, so an entry
 * has to go before its view is destroyed.
 */
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"

namespace Orlep::Puzzle {

void PieceComponentManager::Add(PieceLayer layer, PieceComponentBase& view) {
    const IPiece& piece = *view.pieceData();
    if (layer == PieceLayer::None)
        throw std::invalid_argument(Describe("{0} {1} にレイヤーが設定されていません", piece.pieceType(), piece.id()));
    // A refused emplace changes nothing: the view that was there first stays registered.
    if (!MapOf(layer).emplace(piece.id(), &view).second)
        throw std::invalid_argument(Describe("{0} {1} has a view already", piece.pieceType(), piece.id()));
}

void PieceComponentManager::RemoveAll(const Views& views) {
    // Layer and id are read from the piece that the view shows now, so this has to run before the
    // view is given another one.
    for (const PieceComponentBase* view : views) Remove(view->pieceData()->layer(), view->pieceData()->id());
}

PieceComponentManager::Views PieceComponentManager::Values(PieceLayer layer) const {
    Views views;
    views.reserve(MapOf(layer).size());
    for (const auto& [id, view] : MapOf(layer)) views.push_back(view);
    return views;
}

PieceComponentBase* PieceComponentManager::Get(PieceLayer layer, PieceId id) const {
    const auto found = MapOf(layer).find(id);
    return found == MapOf(layer).end() ? nullptr : found->second;
}

PieceComponentBase* PieceComponentManager::Get(PieceId id) const {
    for (const PieceLayer layer : AllPieceLayers)
        if (PieceComponentBase* view = Get(layer, id)) return view;
    return nullptr;
}

PieceComponentBase* PieceComponentManager::Get(PieceLayer layer, PiecePosition position) const {
    // If two pieces of the layer end in one cell, the one with the lower id is found.
    for (const auto& [id, view] : MapOf(layer))
        if (view->pieceData()->endPosition == position) return view;
    return nullptr;
}

PieceComponentManager::Views PieceComponentManager::GetAll(PiecePosition position) const {
    Views views;
    for (const Map& layer : m_LayerList)
        for (const auto& [id, view] : layer)
            if (view->pieceData()->endPosition == position) views.push_back(view);
    return views;
}

} // namespace Orlep::Puzzle
