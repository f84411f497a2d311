/*
 * Pictures obstacles that cover several cells, in two ways. Where each cell draws its own share,
 * the piece's neighbour flags become a pattern, and each quarter of the cell picks a sprite from
 * the three neighbours around its corner. The curtain instead stretches one image from the head of
 * the group and switches the other views off. Set-up runs once per piece through the base class,
 * and throws std::invalid_argument when the piece is of another kind or a required sprite is
 * missing.
 */
#include "game/Screens/Puzzle/Pieces/ConnectedComponents.h"

#include "engine/Scene/Emitter.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"
#include "engine/Ui/Text.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/ConnectedPieces.h"
#include "game/Screens/Puzzle/Board/BoardGeometry.h"

namespace Orlep::Puzzle {
namespace {

// The diagonal counts only when both straight neighbours are set. For the corner {-1, 1}, left and
// upper alone give "Inner"; with the upper left one as well they give "Full".
std::string_view GroundShape(const ConnectionPattern& pattern, PiecePosition corner) {
    const bool beside = pattern.Has({corner.x, 0});
    const bool aboveOrBelow = pattern.Has({0, corner.y});
    if (beside && aboveOrBelow) return pattern.Has(corner) ? "Full" : "Inner";
    if (beside) return "Horizontal";
    return aboveOrBelow ? "Vertical" : "Corner";
}

} // namespace

std::string ConnectGimmickImageController::SpriteName(PieceType type, const ConnectionPattern& pattern,
                                                      const Quarter& quarter) {
    return Describe("{0}Bg_{1}_{2}", type, quarter.name, GroundShape(pattern, quarter.corner));
}

void ConnectGimmickImageController::SetupGimmickImage(const IPiece& piece) {
    const PieceType type = piece.pieceType();
    const auto* connected = piece.As<IConnectPiece>();
    if (!connected) throw std::invalid_argument(Describe("想定外の種類のピースを設定しようとしています : {0}", type));
    const ConnectionPattern pattern{connected->connectInfoList()};
    LogDebug(loop().log(), "{0} - Type:{1} - {2}", node().name(), type, pattern);

    for (const Quarter& quarter : Quarters) {
        const SpriteInfo* sprite = world().sprites().Find(SpriteName(type, pattern, quarter));
        if (!sprite)
            throw std::invalid_argument(
                Describe("{0}: No sprite found for type {1}, pattern {2}", node().name(), type, pattern));
        Bind<SpriteRenderer>(quarter.name).SetSprite(sprite);
    }
}

void GroundedPieceComponent::RefreshImage() {
    // A null from FindLevelImage is handed on here, whereas GimmickPieceComponent keeps its last
    // picture.
    m_Image.SetSprite(FindLevelImage());
}

void CurtainPieceComponent::SetUp() {
    const auto* curtain = pieceData()->As<CurtainPiece>();
    if (!curtain)
        throw std::invalid_argument(
            Describe("{0}に想定と異なるピースが設定されています : {1}", node().name(), pieceData()->pieceType()));
    // Both switches are written for heads and others alike, because a pooled view may have had the
    // other role before.
    m_Offset.SetActive(curtain->IsParent());
    m_Collider.SetEnabled(curtain->IsParent());
    if (!curtain->IsParent()) return;

    m_Image.SetSprite(&RequireColourImage("Curtain"));
    Bind<SpriteRenderer>("CountImage").SetSprite(NameOf(colour()));
    Stretch(curtain->size());
}

/// `extent` leads from this cell to the far corner.
void CurtainPieceComponent::Stretch(PiecePosition extent) {
    // `extent` counts steps, not cells: {2, 1} means 3 by 2 cells, so the size needs the extra {1,
    // 1}, while the centre is half the span of {2, 1} away.
    const Vec2 size = BoardGeometry::Span(extent + PiecePosition{1, 1});
    m_Offset.SetPosition(BoardGeometry::Span(extent) / 2);
    m_Image.SetSize(size * PixelsPerUnit);
    m_Collider.SetSize(size);
    m_Collider.SetOffset(m_Offset.position());
    Bind<Emitter>("Debris").node().SetSize(size);
    // A curtain of one column is narrower than the plate.
    if (extent.x == 0) BindNode("Plate").SetScale(node().param<float>("narrowPlate"));
}

void CurtainPieceComponent::OnHit() {
    // The active node marks the head, so the other views stay silent when their hit points change.
    if (m_Offset.activeSelf()) PlayHit(SoundNameKeys::seCurtainCounts, "Damage1");
}

void CurtainPieceComponent::RefreshImage() {
    Bind<Text>("HpText").SetText(std::to_string(hp()));
}

} // namespace Orlep::Puzzle
