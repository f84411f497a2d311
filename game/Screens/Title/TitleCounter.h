/*
 * Holds a count in memory only, so a new object starts again from zero.
 */
#pragma once

#include "game/Screens/Common/ITitleCounter.h"

namespace Orlep {

class TitleCounter final : public ITitleCounter {
public:
    int count() const override { return m_Count; }
    void Increase() override { ++m_Count; }

private:
    int m_Count = 0;
};

} // namespace Orlep
