#pragma once

#include "engine/Scene/Pointer.h"
#include "game/Screens/Developer/Editor/EditorViews.h"

#include <span>

namespace Orlep::Editor {

/// Lists what the cell under the pointer spawns, larger than the cell can.
class GenerateInfoModalView final : public EditorComponent {
public:
    explicit GenerateInfoModalView(Node& node) : EditorComponent(node) {
        Listen(Bind<PointerEvents>().onClick(), [this] { SetActive(false); });
    }

    /// Without images it hides.
    void Set(std::span<const Image* const> images) {
        Clear();
        for (const Image* image : images)
            m_GenerateTemplate.Instantiate(m_LayoutGroup).Get<Image>()->SetSprite(image->sprite());
        SetActive(!images.empty());
    }

    void Clear() { m_LayoutGroup.DestroyChildren(); }

private:
    Node& m_LayoutGroup = BindNode("Icons");
    Node& m_GenerateTemplate = BindNode("IconTemplate");
};

} // namespace Orlep::Editor
