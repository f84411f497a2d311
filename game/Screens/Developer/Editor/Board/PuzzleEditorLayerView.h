#pragma once

#include "game/Data/SelectPieceData.h"
#include "game/Screens/Developer/Editor/EditorViews.h"

#include <map>

namespace Orlep::Puzzle {
class IPiece;
} // namespace Orlep::Puzzle

namespace Orlep::Editor {

/// The picture that starts in one cell of a layer, with the texts of a grouped obstacle.
class LayerPieceImage final : public EditorComponent {
public:
    LayerPieceImage(Node& node, PiecePosition position, PiecePosition floorSize)
        : EditorComponent(node), m_Position(position), m_FloorSize(floorSize) {}

    /// Whether it shows a sprite.
    bool Check() const { return m_Image.sprite() != nullptr; }
    /// Whether its footprint overlaps that rectangle.
    bool CheckInner(PiecePosition position, PiecePosition size) const;

    void SetSprite(std::string_view sprite) { ShowSprite(m_Image, sprite); }
    void SetFootprint(PiecePosition size);
    void SetTexts(const std::string& number, const std::string& curtainId);
    void Reset();

private:
    Image& m_Image = Bind<Image>();
    TextBase& m_IdText = Bind<TextBase>("IdText");
    TextBase& m_CurtainIdText = Bind<TextBase>("CurtainIdText");
    PiecePosition m_Position;
    PiecePosition m_FloorSize;
    PiecePosition m_Size{1, 1};
};

/// Draws one layer of the board, a picture for each cell. A block's picture is stretched from its lower-left cell.
class PuzzleEditorLayerView final : public EditorComponent {
public:
    using EditorComponent::EditorComponent;

    void SetSize(int width, int height);

    /// A piece of the stage.
    void SetPiece(PiecePosition position, const Puzzle::IPiece& piece, PiecePosition size, std::string_view sprite);
    /// A piece that has just been placed.
    void SetPiece(PiecePosition position, const SelectPieceData& data);
    /// Changes only the sprite.
    void SetPiece(PieceType pieceType, PiecePosition position, std::string_view sprite);
    /// Clears every picture that overlaps the rectangle.
    void ResetPiece(PiecePosition position, PiecePosition size = {1, 1});
    bool CheckAlreadySet(PiecePosition position) const;

private:
    LayerPieceImage& Cover(PiecePosition position, PiecePosition size, std::string_view sprite);

    Node& m_PieceImageTemplate = BindNode("Template");
    std::map<PiecePosition, LayerPieceImage*> m_ImageDataList;
};

} // namespace Orlep::Editor
