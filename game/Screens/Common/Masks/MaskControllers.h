#pragma once

#include "framework/Common/IViewLoader.h"
#include "game/Screens/Common/IMaskControllers.h"
#include "game/Screens/Common/Masks/MaskView.h"

namespace Orlep {

template <class Interface>
class MaskController : public Interface {
public:
    bool viewMask() const override { return m_IsOn; }
    void On() override { Show(true); }
    void Off() override { Show(false); }

    void Setup() override {
        if (!m_View) m_View = m_Loader.Create<MaskView>(m_ViewAssetName, m_Slot);
        Show(m_IsOn);
    }

protected:
    MaskController(IViewLoader& loader, std::string_view viewAssetName, SceneSlotIndex slot)
        : m_Loader(loader), m_ViewAssetName(viewAssetName), m_Slot(slot) {}

private:
    void Show(bool isOn) {
        m_IsOn = isOn;
        if (m_View) m_View->Show(isOn);
    }

    IViewLoader& m_Loader;
    std::string m_ViewAssetName;
    SceneSlotIndex m_Slot;
    Handle<MaskView> m_View;
    bool m_IsOn = false;
};

class NetworkMaskController final : public MaskController<INetworkMaskController> {
public:
    explicit NetworkMaskController(IViewLoader& loader)
        : MaskController(loader, "NetworkMaskView", SceneSlotIndex::MaskCanvas) {}
};

class ManualModalMaskController final : public MaskController<IManualModalMaskController> {
public:
    explicit ManualModalMaskController(IViewLoader& loader)
        : MaskController(loader, "ManualModalMaskView", SceneSlotIndex::ModalArea) {}
};

} // namespace Orlep
