/*
 * Declares the page machine and the plain store for the two indices it shares with others. The
 * machine holds pointers and references to the pages, hooks and services in Deps and owns none of
 * them, so they must outlive it. Tick feeds the frame's time to the current page.
 */
#pragma once

#include "engine/Core/Tickable.h"
#include "framework/Common/ILogger.h"
#include "framework/Common/IMenuStateChanger.h"
#include "framework/Common/IMenuStateMachine.h"

#include <map>

namespace Corvane {

class MenuStateRepository final : public IMenuStateRepository {
public:
    ScreenIndex baseIndex() const override { return m_BaseIndex; }
    ScreenIndex prevIndex() const override { return m_PrevIndex; }
    void SetBaseIndex(ScreenIndex index) override { m_BaseIndex = index; }
    void SetPrevIndex(ScreenIndex index) override { m_PrevIndex = index; }

private:
    // Both start at 0, the default of ScreenIndex, and not at MenuDefine::emptyIndex, which is -1.
    ScreenIndex m_BaseIndex;
    ScreenIndex m_PrevIndex;
};

/// A move that fails leaves no page current, and the machine ready for the next.
class MenuStateMachine final : public Owner, public IMenuStateMachine, public ITickable {
public:
    struct Deps {
        FrameLoop& loop;
        ILogger& logger;
        std::vector<IMenu*> menus;
        std::vector<IPreMenuChange*> preChangeList;
        std::vector<IPostMenuChange*> postChangeList;
        IMenuStateRepository& repository;
        IMenuStateChanger& changer;
    };
    explicit MenuStateMachine(Deps deps);

    Task<> ChangeIndex(ScreenIndex index) override;
    Task<> NextIndex(ScreenIndex nextIndex) override;
    Task<> PrevIndex() override;
    ScreenIndex GetPrevIndex() const override;
    void Update(float deltaTime) override;
    void Tick() override { Update(loop().deltaTime()); }

private:
    void AddMenu(IMenu& menu);
    bool CheckCanMoveIndex(ScreenIndex index) const;
    void RecordStepTo(ScreenIndex nextIndex);
    Task<> MoveIndex(ScreenIndex index);
    Task<> SwapPages(IMenu& next);

    Deps m_Deps;
    std::map<ScreenIndex, IMenu*> m_MenuIndexDic;
    // Pages to go back to, oldest first; the current page is not among them.
    std::vector<ScreenIndex> m_MenuIndexHistoryList;
    IMenu* m_NowMenu = nullptr;
    // The target of the running move. Anything but emptyIndex makes CheckCanMoveIndex refuse
    // further moves.
    ScreenIndex m_MovingMenuIndex = MenuDefine::emptyIndex;
};

} // namespace Corvane
