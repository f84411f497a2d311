/*
 * Creates one spawn tool for each member of the generate enum and collects their selection
 * streams, which the selector merges into one. Each tool names its node, shows its picture and
 * logs its changes.
 */
#include "game/Screens/Developer/Editor/Palette/ModeSelectors.h"

#include "engine/Core/Format.h"
#include "game/Data/EnumName.h"

namespace Orlep::Editor {

PuzzleEditorSelectGenerate::PuzzleEditorSelectGenerate(Node& node, GenerateType type, std::string_view sprite)
    : EditorComponent(node), m_GenerateType(type) {
    node.SetName("Spawn_" + NameOf(type));
    Bind<Image>("Picture").SetSprite(sprite);
    Listen(m_Toggle.onValueChangedObserve(), [this](bool isOn) {
        Log(Format("PuzzleEditorSelectGenerate {0} Select {1}", NameOf(m_GenerateType), isOn));
    });
}

PuzzleEditorGenerateTypeSelector::PuzzleEditorGenerateTypeSelector(Node& node, const PuzzleEditorPieceImageList& images)
    : EditorComponent(node) {
    const Node& toggle = BindNode("Template");
    // Empty is a member too, so it gets a tool with the cross icon, and choosing it sends Empty
    // like any other kind.
    for (const std::string_view name : MemberNames(GenerateType{})) {
        const GenerateType type = MemberNamed<GenerateType>(name).value();
        auto& tool = toggle.Instantiate(node).Add<PuzzleEditorSelectGenerate>(type, images.Get(type));
        // Collected here, because the merged stream covers just the tools in this list.
        m_Selections.push_back(tool.onSelect());
    }
}

} // namespace Orlep::Editor
