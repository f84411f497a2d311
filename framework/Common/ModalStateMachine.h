#pragma once

#include "engine/Core/Tickable.h"
#include "engine/Services/ICrashReporter.h"
#include "framework/Common/ILogger.h"
#include "framework/Common/IModalStateChanger.h"
#include "framework/Common/IModalStateMachine.h"

#include <map>

namespace Corvane {

/// What is in front after all dialogs have been closed.
class EmptyModal final : public IModal {
public:
    explicit EmptyModal(Owner& owner) : m_Owner(owner) {}

    ScreenIndex selfIndex() const override { return ModalDefine::emptyIndex; }
    // Takes a frame, so closing everything does not finish within the call even when no dialog was
    // open.
    Task<> Begin() override { return m_Owner.NextFrame(); }
    void Tick(float) override {}
    Task<> Close() override { return m_Owner.NextFrame(); }

private:
    Owner& m_Owner;
};

/// Operations run one at a time, first come, first served. A dialog that fails to open or close leaves the stack.
class ModalStateMachine final : public Owner, public IModalStateMachine, public ITickable {
public:
    struct Deps {
        FrameLoop& loop;
        ILogger& logger;
        ICrashReporter& crashReporter;
        std::vector<IModal*> modals;
        std::vector<IPreModalChange*> preChangeList;
        std::vector<IPostModalChange*> postChangeList;
        IModalStateChanger& changer;
    };
    explicit ModalStateMachine(Deps deps);

    Task<> ChangeIndex(ScreenIndex nextIndex) override;
    Task<> PushIndex(ScreenIndex addIndex) override;
    Task<> PopIndex() override;
    void Update(float deltaTime) override;
    std::vector<ScreenIndex> openIndices() const override;
    void Tick() override { Update(loop().deltaTime()); }

private:
    IModal& Require(ScreenIndex index) const;
    bool IsOpen(const IModal& modal) const;
    void ReleaseReserve();

    Task<> WaitChanging();
    void EndTurn() { ++m_TurnServed; }
    void RunPreHooks();
    void FinishOperation();

    Task<> CloseEverything();
    Task<> OpenOnTop(IModal& modal);
    Task<> Attempt(IModal& modal, Task<> (IModal::*step)());

    Deps m_Deps;
    EmptyModal m_EmptyModal{*this};
    std::map<ScreenIndex, IModal*> m_IndexDic;
    // Back to front. It may hold the EmptyModal, which openIndices leaves out.
    std::vector<IModal*> m_OpenModalStack;
    // The next turn to hand out; equal to m_TurnServed when nothing runs or waits.
    unsigned m_TurnsGiven = 0;
    // The turn that may run now. Compared only for equality, so wrapping round to 0 does no harm.
    unsigned m_TurnServed = 0;
};

} // namespace Corvane
