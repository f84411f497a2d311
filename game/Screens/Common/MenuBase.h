/*
 * Gives a page its index and an Update that does nothing unless the page overrides it. selfIndex
 * is final, so the index that others see is the one isCurrent compares.
 */
#pragma once

#include "game/Screens/Common/ScreenBase.h"

namespace Orlep {

/// A page.
class MenuBase : public ScreenBase, public IMenu {
public:
    ScreenIndex selfIndex() const final { return m_SelfIndex; }
    void Update(float) override {}

protected:
    MenuBase(const ScreenContext& context, MenuIndex selfIndex) : ScreenBase(context), m_SelfIndex(selfIndex) {}

    bool isCurrent() const { return menus().activeIndex() == m_SelfIndex; }

private:
    MenuIndex m_SelfIndex;
};

} // namespace Orlep
