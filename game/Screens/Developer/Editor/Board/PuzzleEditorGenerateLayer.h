#pragma once

#include "game/Data/GeneratePattern.h"
#include "game/Screens/Developer/Editor/Board/PuzzleEditorPieceImageList.h"
#include "game/Screens/Developer/Editor/EditorViews.h"

#include <map>

namespace Orlep::Editor {

/// One cell of the overlay: an icon for each kind that it spawns, its rule's letter, and the fall-through mark.
class PuzzleEditorGenerateView final : public EditorComponent {
public:
    using EditorComponent::EditorComponent;

    /// In the order in which they were added.
    std::vector<const Image*> imageList() const;

    /// A kind that is there already changes nothing.
    void AddGenerateType(GenerateType type, std::string_view sprite);
    void DestroyGenerateImageList();
    void ChangeGeneratePattern(GeneratePattern pattern);
    void UpdateFallThrough(bool active) { m_FallThroughMark.SetActive(active); }
    void ActiveGenerateText(bool active) { m_Text.SetActive(active); }

private:
    struct GenerateImageData {
        GenerateType generateType;
        Image* image;
    };

    Node& m_Icons = BindNode("Icons");
    Node& m_IconTemplate = BindNode("IconTemplate");
    Node& m_FallThroughMark = BindNode("FallThroughMark");
    TextBase& m_Text = Bind<TextBase>("Rule");
    std::vector<GenerateImageData> m_GenerateImageList;
};

/// The top grid of the board, which shows where pieces enter and where they fall through holes.
class PuzzleEditorGenerateLayer final : public EditorComponent {
public:
    PuzzleEditorGenerateLayer(Node& node, const PuzzleEditorPieceImageList& images)
        : EditorComponent(node), m_Images(images) {}

    void SetSize(int width, int height);
    /// Adds the kind's icon. Empty removes them all.
    void SetGenerate(PiecePosition position, GenerateType generateType);
    void ChangeGeneratePattern(PiecePosition position, GeneratePattern pattern);
    void SetFallThrough(PiecePosition position, bool active);
    std::vector<const Image*> GetGenerateImageList(PiecePosition position) const;
    /// Shows or hides the letters of all cells.
    void ActiveGenerateText(bool active, bool force);

private:
    const PuzzleEditorPieceImageList& m_Images;
    Node& m_PieceImageTemplate = BindNode("Template");
    std::map<PiecePosition, PuzzleEditorGenerateView*> m_ImageDataList;
    bool m_GenerateTextActive = false;
};

} // namespace Orlep::Editor
