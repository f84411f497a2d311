#pragma once

#include "game/Screens/Developer/Editor/Board/PuzzleEditorPieceImageList.h"
#include "game/Screens/Developer/Editor/EditorViews.h"

namespace Orlep::Editor {

/// The two tools that shape the floor.
class PuzzleEditorFloorChangeSelector final : public EditorComponent {
public:
    using EditorComponent::EditorComponent;

    Stream<> onFloor() { return OnChosen(m_FloorToggle); }
    Stream<> onThroughBlank() { return OnChosen(m_ThroughBlankToggle); }

private:
    ToggleBase& m_FloorToggle = Bind<ToggleBase>("FloorToggle");
    ToggleBase& m_ThroughBlankToggle = Bind<ToggleBase>("FallThroughToggle");
};

/// The tool that adds one kind to a cell's spawn list.
class PuzzleEditorSelectGenerate final : public EditorComponent {
public:
    PuzzleEditorSelectGenerate(Node& node, GenerateType type, std::string_view sprite);

    Stream<GenerateType> onSelect() { return OnChosen(m_Toggle).As(m_GenerateType); }

private:
    GenerateType m_GenerateType;
    ToggleBase& m_Toggle = Bind<ToggleBase>();
};

/// A tool for each kind that can spawn, named as in "Spawn_Daruma".
class PuzzleEditorGenerateTypeSelector final : public EditorComponent {
public:
    PuzzleEditorGenerateTypeSelector(Node& node, const PuzzleEditorPieceImageList& images);

    Stream<GenerateType> onChangeGenerateType() const { return Merge(m_Selections); }

private:
    std::vector<Stream<GenerateType>> m_Selections;
};

} // namespace Orlep::Editor
