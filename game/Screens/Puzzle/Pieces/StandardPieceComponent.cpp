/*
 * Dresses a shared view for the colour of its piece, from a table of rows in the layout. Set does
 * this when a view is taken into use, and ChangeType when a piece gets a new colour in place. In
 * between, UpdatePieceData hides the picture if the type has changed.
 */
#include "game/Screens/Puzzle/Pieces/StandardPieceComponent.h"

#include "engine/Scene/Emitter.h"
#include "game/Puzzle/Board/Describe.h"

namespace Orlep::Puzzle {

void StandardPieceComponent::Set(const PiecePtr& piece, PiecePosition cell) {
    // Other kinds have no need of a row in the table and keep their template's picture.
    if (piece->isStandard()) SetType(*piece);
    PieceComponentBase::Set(piece, cell);
    m_BeforePieceType = piece->pieceType();
}

void StandardPieceComponent::UpdatePieceData(const PiecePtr& piece) {
    PieceComponentBase::UpdatePieceData(piece);
    // The new type is stored as the old one is compared, so a second update with the same type
    // leaves the picture alone.
    if (std::exchange(m_BeforePieceType, piece->pieceType()) != piece->pieceType()) m_Image.SetActive(false);
}

void StandardPieceComponent::ChangeType(const PiecePtr& piece) {
    SetType(*piece);
    // Has to follow SetType, which gives the node the plain name of the type.
    node().SetName(Describe("GeneratedPiece : {0}", piece->pieceType()));
    m_OnChangePieceType.Publish(piece);
}

void StandardPieceComponent::SetType(IPiece& piece) {
    // Looked up first, so that a type without a row raises before anything of the view has
    // changed.
    const LayoutElement& info = FindImageInfo(piece.pieceType());
    m_BeforePieceType = piece.pieceType();
    m_Image.SetSprite(info.Require<std::string>("sprite"));
    m_Image.SetActive(true);
    Bind<SpriteRenderer>("ReserveRainbowImage").SetSprite(info.Require<std::string>("reserveRainbowSprite"));

    const auto first = info.Require<Color>("eraseColor1");
    const auto second = info.Require<Color>("eraseColor2");
    m_Particle->SetStartColors(first, second);
    Bind<Emitter>("Ring").SetStartColors(first, first);
    Bind<Emitter>("RainbowParticle").SetStartColors(second, Color::White());
    Bind<Emitter>("Debris").SetSprite(info.Require<std::string>("debris"));

    node().SetName(NameOf(piece.pieceType()));
    piece.SetTypeChanging(false);
}

const LayoutElement& StandardPieceComponent::FindImageInfo(PieceType type) const {
    const std::string name = NameOf(type);
    for (const LayoutElement& row : BindNode("ImageInfoList").rows())
        if (row.Require<std::string>("pieceType") == name) return row;
    throw std::invalid_argument(Describe("{0} has no row in the table of standard pieces", type));
}

} // namespace Orlep::Puzzle
