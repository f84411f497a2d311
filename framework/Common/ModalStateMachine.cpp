/*
 * Opens and closes dialogs in strict turn over one shared stack, whose last element is the front
 * dialog. Each operation draws a turn in WaitChanging, runs the pre hooks, does its work through
 * Attempt, and ends in FinishOperation, which lets the next one in. A turn that was drawn but
 * never ended would block all later operations, so every path after the wait must reach EndTurn.
 */
#include "framework/Common/ModalStateMachine.h"

#include "engine/Core/Format.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane {

ModalStateMachine::ModalStateMachine(Deps deps) : Owner(deps.loop), m_Deps(std::move(deps)) {
    Listen(m_Deps.changer.changeIndex(), [this](ScreenIndex index) { return ChangeIndex(index); });
    Listen(m_Deps.changer.pushIndex(), [this](ScreenIndex index) { return PushIndex(index); });
    Listen(m_Deps.changer.popIndex(), [this] { return PopIndex(); });

    // Registered like a real dialog, so that changing to emptyIndex passes Require and simply
    // opens this one after the others have closed.
    m_IndexDic.emplace(m_EmptyModal.selfIndex(), &m_EmptyModal);
    for (IModal* modal : m_Deps.modals) {
        if (!m_IndexDic.emplace(modal->selfIndex(), modal).second)
            throw std::invalid_argument(Format("Two dialogs have the index {0}", modal->selfIndex().value));
    }
}

Task<> ModalStateMachine::ChangeIndex(ScreenIndex nextIndex) {
    // Declared before the finish guard and so destroyed after it: the reserve is freed last. It is
    // also freed when Require throws, which happens before a turn is drawn.
    const ScopeGuard release([this] { ReleaseReserve(); });
    IModal& modal = Require(nextIndex);
    co_await WaitChanging();

    const ScopeGuard finish([this] { FinishOperation(); });
    RunPreHooks();
    co_await CloseEverything();
    co_await OpenOnTop(modal);
}

Task<> ModalStateMachine::PushIndex(ScreenIndex addIndex) {
    const ScopeGuard release([this] { ReleaseReserve(); });
    IModal& modal = Require(addIndex);
    co_await WaitChanging();
    if (IsOpen(modal)) {
        m_Deps.logger.Log(Format("Modal {0}は既に開いています", addIndex.value));
        // The finish guard does not exist yet, so the turn is ended by hand; neither hooks nor the
        // active index are touched.
        co_return EndTurn();
    }

    const ScopeGuard finish([this] { FinishOperation(); });
    RunPreHooks();
    co_await OpenOnTop(modal);
}

Task<> ModalStateMachine::PopIndex() {
    if (m_OpenModalStack.empty()) co_return m_Deps.logger.Log("実行中のModalが存在しません");
    IModal& modal = *m_OpenModalStack.back();
    // Taken off before the wait, so two quick pops on a stack of 1, 2 pick 2 and then 1, not 2
    // twice.
    m_OpenModalStack.pop_back();
    co_await WaitChanging();

    const ScopeGuard finish([this] { FinishOperation(); });
    // An earlier request that was still waiting may have opened it again.
    std::erase(m_OpenModalStack, &modal);
    RunPreHooks();
    co_await Attempt(modal, &IModal::Close);
}

// A tick may open or close dialogs, so it is a copy of the stack that is walked.
void ModalStateMachine::Update(float deltaTime) {
    for (IModal* modal : std::vector(m_OpenModalStack.rbegin(), m_OpenModalStack.rend())) {
        if (IsOpen(*modal)) modal->Tick(deltaTime);
    }
}

std::vector<ScreenIndex> ModalStateMachine::openIndices() const {
    std::vector<ScreenIndex> indices;
    for (const IModal* modal : m_OpenModalStack) {
        if (modal != &m_EmptyModal) indices.push_back(modal->selfIndex());
    }
    return indices;
}

IModal& ModalStateMachine::Require(ScreenIndex index) const {
    const auto found = m_IndexDic.find(index);
    if (found == m_IndexDic.end())
        throw std::invalid_argument(Format("存在しないModal Index {0}を開こうとしています", index.value));
    return *found->second;
}

bool ModalStateMachine::IsOpen(const IModal& modal) const {
    return std::ranges::find(m_OpenModalStack, &modal) != m_OpenModalStack.end();
}

void ModalStateMachine::ReleaseReserve() {
    m_Deps.changer.SetReserveIndex(ModalDefine::emptyIndex);
}

Task<> ModalStateMachine::WaitChanging() {
    // The number is drawn during the call, which fixes the order of arrival. If 3 is being served,
    // the next caller draws 4 and waits until EndTurn raises the count to 4.
    return WaitUntil([this, turn = m_TurnsGiven++] { return m_TurnServed == turn; });
}

void ModalStateMachine::RunPreHooks() {
    for (IPreModalChange* hook : m_Deps.preChangeList) hook->PreProcess();
}

void ModalStateMachine::FinishOperation() {
    for (IPostModalChange* hook : m_Deps.postChangeList) loop().Guard([hook] { hook->PostProcess(); });
    m_Deps.changer.SetActiveIndex(m_OpenModalStack.empty() ? ModalDefine::emptyIndex
                                                           : m_OpenModalStack.back()->selfIndex());
    // Last, so the next operation starts only after the hooks have run and the active index is
    // set.
    EndTurn();
}

Task<> ModalStateMachine::CloseEverything() {
    // Closing dialogs stay on the stack, and are ticked, until all are done. The guard clears it
    // even when a Close fails.
    const ScopeGuard empty([this] { m_OpenModalStack.clear(); });
    std::vector<Task<>> closings;
    for (IModal* modal : std::vector(m_OpenModalStack.rbegin(), m_OpenModalStack.rend()))
        closings.push_back(Attempt(*modal, &IModal::Close));
    co_await WhenAll(std::move(closings));
}

Task<> ModalStateMachine::OpenOnTop(IModal& modal) {
    // On the stack before Begin, so it is ticked and can be popped while it opens. If Begin fails,
    // takeBack removes it again.
    m_OpenModalStack.push_back(&modal);
    ScopeGuard takeBack([this, &modal] { std::erase(m_OpenModalStack, &modal); });
    co_await Attempt(modal, &IModal::Begin);
    takeBack.Dismiss();

    if (&modal == &m_EmptyModal) co_return;
    m_Deps.crashReporter.Log(Format("Active Modal : {0}", modal.selfIndex().value));
    m_Deps.crashReporter.SetCustomKey("ACTIVE_MODAL", std::to_string(modal.selfIndex().value));
}

// A view that stayed behind would keep the dimming mask up, and that swallows every touch.
Task<> ModalStateMachine::Attempt(IModal& modal, Task<> (IModal::*step)()) {
    // C++ forbids co_await inside a catch block, so the error is kept and Withdraw is awaited
    // afterwards. A failure of Withdraw is only logged; the caller gets the first error.
    std::exception_ptr error;
    try {
        co_return co_await (modal.*step)();
    } catch (const std::exception&) {
        error = std::current_exception();
    }
    try {
        co_await modal.Withdraw();
    } catch (const std::exception& another) {
        loop().log().Error(another.what());
    }
    std::rethrow_exception(error);
}

} // namespace Corvane
