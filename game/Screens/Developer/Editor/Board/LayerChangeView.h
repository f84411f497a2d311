/*
 * Connects a list of toggles to the board's layer nodes, so that a layer is active exactly as its
 * toggle reports. The two buttons act on the toggles alone, and the layers follow through the
 * toggles' change events.
 */
#pragma once

#include "game/Screens/Developer/Editor/EditorViews.h"

namespace Orlep::Editor {

/// Shows and hides the board's layers. Each toggle names its layer's node in `param.layer`.
class LayerChangeView final : public EditorComponent {
public:
    LayerChangeView(Node& node, const Node& board) : EditorComponent(node) {
        Listen(m_AllViewButton.onClickObserve(), [this] { SetAll(true); });
        Listen(m_AllHideButton.onClickObserve(), [this] { SetAll(false); });
        for (ToggleBase* toggle : m_LayerToggleList) {
            // Looked up once and captured by reference below, so the layer nodes must live as long
            // as these listeners.
            Node& viewLayer = board.Require(toggle->node().param<std::string>("layer"));
            Listen(toggle->onValueChangedObserve(), [&viewLayer](bool isOn) { viewLayer.SetActive(isOn); });
        }
    }

private:
    void SetAll(bool isOn) {
        for (ToggleBase* toggle : m_LayerToggleList) toggle->SetOn(isOn);
    }

    ButtonBase& m_AllViewButton = Bind<ButtonBase>("ShowAllButton");
    ButtonBase& m_AllHideButton = Bind<ButtonBase>("HideAllButton");
    std::vector<ToggleBase*> m_LayerToggleList = BindChildren<ToggleBase>("LayerToggles");
};

} // namespace Orlep::Editor
