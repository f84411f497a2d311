#pragma once

#include "engine/Core/Time.h"
#include "framework/UI/TextBase.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// Counts an offer's hours and minutes down in its text "LimitText". Whole days are not shown.
class TimeLimitView final : public Component {
public:
    TimeLimitView(Node& node, const IClock& clock) : Component(node), m_Clock(clock) {}

    void Setup(int limitSeconds);

private:
    struct RemainTime {
        int hours = 0;
        int minutes = 0;
        bool operator==(const RemainTime&) const = default;
    };

    void OnUpdate() override;
    RemainTime CalcRemainTime() const;
    void SetRemainTimeText(RemainTime time);

    const IClock& m_Clock;
    TextBase& m_LimitText = Bind<TextBase>("LimitText");
    std::optional<LocalTime> m_LimitTime;
    RemainTime m_Shown;
};

} // namespace Orlep
