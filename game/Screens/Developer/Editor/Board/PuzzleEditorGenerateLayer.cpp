/*
 * Keeps one overlay view for each board cell and forwards changes to the view at the given
 * position. A view pairs each spawn kind with its icon, so that a kind appears once, and shows a
 * letter for the spawn rule. SetSize must run before any call that takes a position, because those
 * use a checked lookup that throws for an unknown cell.
 */
#include "game/Screens/Developer/Editor/Board/PuzzleEditorGenerateLayer.h"

#include "game/Puzzle/Board/PieceData.h"
#include "game/Screens/Developer/Editor/Board/PuzzleEditorUtil.h"

namespace Orlep::Editor {

// The pointers are borrowed from the live icons and must not be used after the cell is cleared or
// the grid is resized.
std::vector<const Image*> PuzzleEditorGenerateView::imageList() const {
    std::vector<const Image*> images;
    for (const GenerateImageData& icon : m_GenerateImageList) images.push_back(icon.image);
    return images;
}

void PuzzleEditorGenerateView::AddGenerateType(GenerateType type, std::string_view sprite) {
    // Empty is a command here and not a kind: it clears the cell, and its sprite goes unused.
    if (type == GenerateType::Empty) return DestroyGenerateImageList();
    if (std::ranges::count(m_GenerateImageList, type, &GenerateImageData::generateType) > 0) return;

    Image& icon = *m_IconTemplate.Instantiate(m_Icons).Get<Image>();
    icon.SetSprite(sprite);
    m_GenerateImageList.push_back({type, &icon});
    m_Icons.SetActive(true);
    // Each new kind puts the letter back to "A". To show another rule, set the pattern after the
    // last kind is added.
    ChangeGeneratePattern(GeneratePattern::Random);
}

void PuzzleEditorGenerateView::DestroyGenerateImageList() {
    // The entries go first, because they point to the icons destroyed next.
    m_GenerateImageList.clear();
    m_Icons.DestroyChildren();
    m_Icons.SetActive(false);
    m_Text.SetText("");
}

void PuzzleEditorGenerateView::ChangeGeneratePattern(GeneratePattern pattern) {
    switch (pattern) {
    case GeneratePattern::Half: return m_Text.SetText("C");
    case GeneratePattern::Target: return m_Text.SetText("B");
    default: return m_Text.SetText("A");
    }
}

void PuzzleEditorGenerateLayer::SetSize(int width, int height) {
    for (const auto& [cell, view] : std::exchange(m_ImageDataList, {})) view->node().Destroy();

    const PiecePosition size{width, height};
    for (const PiecePosition cell : Puzzle::CellRange({}, size)) {
        Node& marks = PuzzleEditorUtil::CreateCell(m_PieceImageTemplate, "Marks", cell, size);
        m_ImageDataList[cell] = &marks.Add<PuzzleEditorGenerateView>();
    }
    // Forced, because the flag may be false already while the new views still have the state of
    // their template.
    ActiveGenerateText(false, true);
}

void PuzzleEditorGenerateLayer::SetGenerate(PiecePosition position, GenerateType generateType) {
    m_ImageDataList.at(position)->AddGenerateType(generateType, m_Images.Get(generateType));
}

void PuzzleEditorGenerateLayer::ChangeGeneratePattern(PiecePosition position, GeneratePattern pattern) {
    m_ImageDataList.at(position)->ChangeGeneratePattern(pattern);
}

void PuzzleEditorGenerateLayer::SetFallThrough(PiecePosition position, bool active) {
    m_ImageDataList.at(position)->UpdateFallThrough(active);
}

std::vector<const Image*> PuzzleEditorGenerateLayer::GetGenerateImageList(PiecePosition position) const {
    return m_ImageDataList.at(position)->imageList();
}

void PuzzleEditorGenerateLayer::ActiveGenerateText(bool active, bool force) {
    // The exchange stores the new state even when the call then returns early. Without force, a
    // repeated state skips the walk over all cells.
    if (std::exchange(m_GenerateTextActive, active) == active && !force) return;
    for (const auto& [cell, view] : m_ImageDataList) view->ActiveGenerateText(active);
}

} // namespace Orlep::Editor
