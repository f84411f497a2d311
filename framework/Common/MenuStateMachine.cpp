/*
 * Moves the game from page to page and keeps the history that PrevIndex walks back. Requests from
 * the changer's three streams and direct calls run the same methods, which check the target,
 * update the history and leave the move itself to MoveIndex. One move runs at a time: a request
 * that comes during another is logged and dropped, not queued.
 */
#include "framework/Common/MenuStateMachine.h"

#include "engine/Core/Format.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane {

MenuStateMachine::MenuStateMachine(Deps deps) : Owner(deps.loop), m_Deps(std::move(deps)) {
    Listen(m_Deps.changer.changeIndex(), [this](ScreenIndex index) { return ChangeIndex(index); });
    Listen(m_Deps.changer.nextIndex(), [this](ScreenIndex index) { return NextIndex(index); });
    Listen(m_Deps.changer.prevIndex(), [this] { return PrevIndex(); });
    for (IMenu* menu : m_Deps.menus) AddMenu(*menu);
}

void MenuStateMachine::AddMenu(IMenu& menu) {
    if (!m_MenuIndexDic.emplace(menu.selfIndex(), &menu).second)
        throw std::invalid_argument(Format("Index {0}は既に登録されています", menu.selfIndex().value));
    m_Deps.logger.Log(Format("AddMenu : {0}", menu.selfIndex().value));
}

Task<> MenuStateMachine::ChangeIndex(ScreenIndex index) {
    // The check comes first, so a refused change leaves the history and the base index untouched.
    if (!CheckCanMoveIndex(index)) co_return;
    m_Deps.logger.Log(Format("ChangeIndex : {0}", index.value));
    m_MenuIndexHistoryList.clear();
    m_Deps.repository.SetBaseIndex(index);
    co_await MoveIndex(index);
}

Task<> MenuStateMachine::NextIndex(ScreenIndex nextIndex) {
    if (!CheckCanMoveIndex(nextIndex)) co_return;
    if (m_NowMenu) RecordStepTo(nextIndex);
    co_await MoveIndex(nextIndex);
}

Task<> MenuStateMachine::PrevIndex() {
    if (m_MenuIndexHistoryList.empty()) throw std::logic_error("戻るMenu Indexが存在しません");
    if (!CheckCanMoveIndex(GetPrevIndex())) co_return;
    co_await MoveIndex(GetPrevIndex());
    // Popped only after the move, so a failed one throws past this line and keeps its target for
    // another try.
    m_MenuIndexHistoryList.pop_back();
}

ScreenIndex MenuStateMachine::GetPrevIndex() const {
    return m_MenuIndexHistoryList.empty() ? MenuDefine::emptyIndex : m_MenuIndexHistoryList.back();
}

void MenuStateMachine::Update(float deltaTime) {
    if (m_NowMenu) m_NowMenu->Update(deltaTime);
}

bool MenuStateMachine::CheckCanMoveIndex(ScreenIndex index) const {
    if (!m_MenuIndexDic.contains(index))
        throw std::invalid_argument(Format("存在しないMenu Index {0}を開こうとしています", index.value));
    if (m_NowMenu && m_NowMenu->selfIndex() == index) {
        m_Deps.logger.Log(Format("Menu Index {0}は既に開いています", index.value));
        return false;
    }
    if (m_MovingMenuIndex != MenuDefine::emptyIndex) {
        m_Deps.logger.Log(Format("{0}に遷移中です", m_MovingMenuIndex.value));
        return false;
    }
    return true;
}

// A target already in the history cuts it from there on. On page 3 with history 1, 2, a step to 1
// leaves it empty, while a step to 4 makes it 1, 2, 3.
void MenuStateMachine::RecordStepTo(ScreenIndex nextIndex) {
    auto& history = m_MenuIndexHistoryList;
    if (const auto visited = std::ranges::find(history, nextIndex); visited != history.end())
        history.erase(visited, history.end());
    else
        history.push_back(m_NowMenu->selfIndex());
    m_Deps.repository.SetPrevIndex(GetPrevIndex());
}

Task<> MenuStateMachine::MoveIndex(ScreenIndex index) {
    m_MovingMenuIndex = index;
    m_Deps.changer.SetActiveIndex(MenuDefine::emptyIndex);
    // Runs on failure too. The moving index is cleared after the hooks, so a move that a hook asks
    // for is still refused. With no current page the active index stays empty.
    const ScopeGuard finish([this] {
        for (IPostMenuChange* hook : m_Deps.postChangeList) loop().Guard([hook] { hook->PostProcess(); });
        m_MovingMenuIndex = MenuDefine::emptyIndex;
        if (m_NowMenu) m_Deps.changer.SetActiveIndex(m_NowMenu->selfIndex());
    });
    IMenu& next = *m_MenuIndexDic.at(index);
    next.Foresee();
    for (IPreMenuChange* hook : m_Deps.preChangeList) hook->PreProcess();
    co_await SwapPages(next);
}

Task<> MenuStateMachine::SwapPages(IMenu& next) {
    // No page is current until the new one has finished Begin, so Update reaches neither page
    // meanwhile, and a throw from Close or Begin leaves the pointer null.
    IMenu* before = std::exchange(m_NowMenu, nullptr);
    m_Deps.logger.Log(Format("Before Menu : {0}", before ? std::to_string(before->selfIndex().value) : ""));
    m_Deps.logger.Log(Format("After Menu : {0}", next.selfIndex().value));
    if (before) co_await before->Close();
    co_await next.Begin();
    m_NowMenu = &next;
}

} // namespace Corvane
