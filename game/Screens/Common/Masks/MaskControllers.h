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
    /// With a loop, frames keep the full rate while the mask is on: the player waits for what it waits for.
    MaskController(IViewLoader& loader, std::string_view viewAssetName, SceneSlotIndex slot,
                   const FrameLoop* loop = nullptr)
        : m_Loader(loader), m_ViewAssetName(viewAssetName), m_Slot(slot), m_Loop(loop) {}

private:
    void Show(bool isOn) {
        m_IsOn = isOn;
        if (m_View) m_View->Show(isOn);
        if (m_Loop) m_FullRate = isOn ? m_Loop->HoldFullRate() : FullRate{};
    }

    IViewLoader& m_Loader;
    std::string m_ViewAssetName;
    SceneSlotIndex m_Slot;
    const FrameLoop* m_Loop;
    Handle<MaskView> m_View;
    bool m_IsOn = false;
    FullRate m_FullRate;
};

/// Its spinner turns while a call to the back end is answered.
class NetworkMaskController final : public MaskController<INetworkMaskController> {
public:
    NetworkMaskController(IViewLoader& loader, const FrameLoop& loop)
        : MaskController(loader, "NetworkMaskView", SceneSlotIndex::MaskCanvas, &loop) {}
};

class ManualModalMaskController final : public MaskController<IManualModalMaskController> {
public:
    explicit ManualModalMaskController(IViewLoader& loader)
        : MaskController(loader, "ManualModalMaskView", SceneSlotIndex::ModalArea) {}
};

} // namespace Orlep
