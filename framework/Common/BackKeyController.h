/*
 * Turns a press of the back key into an onBack event while it is enabled. Menu and modal changes
 * switch it off through PreProcess and on again through PostProcess. Tick does not look at the key
 * in between, so it publishes nothing and queues nothing for later.
 */
#pragma once

#include "engine/Core/Tickable.h"
#include "engine/Services/IApplication.h"
#include "framework/Common/IBackKeyController.h"
#include "framework/Common/Screen.h"

namespace Corvane {

class BackKeyController final : public IBackKeyController,
                                public IPreMenuChange,
                                public IPostMenuChange,
                                public IPreModalChange,
                                public IPostModalChange,
                                public ITickable {
public:
    explicit BackKeyController(IApplication& application) : m_Application(application) {}

    Stream<> onBack() const override { return m_OnBack; }
    void Enable(bool enable) override { m_IsEnable = enable; }
    void PreProcess() override { Enable(false); }
    void PostProcess() override { Enable(true); }
    void Tick() override {
        if (m_IsEnable && m_Application.wasBackKeyPressed()) m_OnBack.Publish();
    }

private:
    IApplication& m_Application;
    Subject<> m_OnBack;
    // Starts off, so nothing is published before the first PostProcess or Enable(true).
    bool m_IsEnable = false;
};

} // namespace Corvane
