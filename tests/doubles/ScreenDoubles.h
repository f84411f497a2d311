#pragma once

#include "engine/Core/Time.h"
#include "engine/Scene/World.h"
#include "framework/Common/IApplicationBackgroundObserver.h"
#include "framework/Common/IBackKeyController.h"
#include "framework/Common/ISceneSlotSelector.h"
#include "framework/Common/ITimer.h"
#include "framework/UI/InputMasks.h"

namespace Corvane::Mock {

/// A page or dialog that takes a few frames to open and to close.
template <class Screen, int Frames>
class ScreenMock : public Owner, public Screen {
public:
    ScreenMock(FrameLoop& loop, ScreenIndex index) : Owner(loop), index(index) {}

    ScreenIndex selfIndex() const override { return index; }
    Task<> Begin() override { return Become(true); }
    Task<> Close() override { return Become(false); }

    ScreenIndex index;
    bool isOpen = false;
    bool fails = false;
    // The sum of all deltas received, not the last one: two updates of 0.5 leave 1.
    float updateTime = 0;

private:
    Task<> Become(bool open) {
        co_await DelayFrames(Frames);
        // Read after the delay, so setting the flag while a change is under way still makes it
        // fail. The throw skips the assignment, so isOpen keeps its old value.
        if (fails) throw std::runtime_error("The screen failed");
        isOpen = open;
    }
};

// The numbered names below are aliases of this one type, so they differ by the index given to each
// object and not by type.
struct MenuMock : ScreenMock<IMenu, 5> {
    using ScreenMock::ScreenMock;
    void Foresee() override { ++foreseen; }
    void Update(float deltaTime) override { updateTime += deltaTime; }

    int foreseen = 0;
};
using MenuMock2 = MenuMock;
using MenuMock3 = MenuMock;

struct ModalMockBase : ScreenMock<IModal, 3> {
    using ScreenMock::ScreenMock;
    void Tick(float deltaTime) override { updateTime += deltaTime; }
};
using ModalMock1 = ModalMockBase;
using ModalMock2 = ModalMockBase;
using ModalMock3 = ModalMockBase;

template <class Screen>
struct PrePostProcessMock : IPreChange<Screen>, IPostChange<Screen> {
    void PreProcess() override { ++preCount; }
    void PostProcess() override { ++postCount; }

    int preCount = 0;
    int postCount = 0;
};
using MenuPrePostProcessMock = PrePostProcessMock<IMenu>;
using ModalPrePostProcessMock = PrePostProcessMock<IModal>;

/// Runs the hooks of a change without a state machine.
template <class Screen>
struct MockChange {
    // The hooks are not owned and must outlive their use here. They run in list order, and null
    // entries are not allowed.
    std::vector<IPreChange<Screen>*> preChangeList;
    std::vector<IPostChange<Screen>*> postChangeList;

    void DoPreChange() const {
        for (auto* hook : preChangeList) hook->PreProcess();
    }
    void DoPostChange() const {
        for (auto* hook : postChangeList) hook->PostProcess();
    }
};
using MockMenuChange = MockChange<IMenu>;
using MockModalChange = MockChange<IModal>;

template <class Screen>
struct MockMaskView : IInputMaskView<Screen> {
    void On() override {}
    void Off() override {}
};
using MockMenuMaskView = MockMaskView<IMenu>;
using MockModalMaskView = MockMaskView<IModal>;

struct MockBackKeyController : IBackKeyController {
    Stream<> onBack() const override { return {}; }
    void Enable(bool) override {}
};

class MockApplicationBackgroundObserver : public IApplicationBackgroundObserver {
public:
    const ReactiveProperty<bool>& isBackground() const override { return m_IsBackground; }

private:
    ReactiveProperty<bool> m_IsBackground;
};

/// Measures frames by the wall clock.
class MockTimer : public Owner, public ITimer {
public:
    // The body runs after the members are set, so Sample finds its clock, and the delta reads 0
    // until a first frame has been measured.
    MockTimer(FrameLoop& loop, const IClock& clock) : Owner(loop), m_Clock(clock) { Sample().Forget(); }

    float deltaTimeMillisecond() const override { return std::chrono::duration<float, std::milli>(m_Span).count(); }

private:
    Task<> Sample() {
        // Adding the span moves `before` to the time just read, without asking the clock again, so
        // no time is lost between frames. From 100 ms to 116 ms the span is 16, and the next frame
        // counts from 116.
        for (UtcTime before = m_Clock.UtcNow();; before += m_Span) {
            co_await NextFrame();
            m_Span = m_Clock.UtcNow() - before;
        }
    }

    const IClock& m_Clock;
    TimeSpan m_Span{};
};

class MockSceneSlotSelector : public ISceneSlotSelector {
public:
    explicit MockSceneSlotSelector(World& world) : m_Node(world.root().AddChild("mockGo")) {}
    // Every slot index leads to the one node that the constructor added under the root.
    Node* Get(SceneSlotIndex) const override { return &m_Node; }

private:
    Node& m_Node;
};

} // namespace Corvane::Mock
