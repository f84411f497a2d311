#pragma once

#include "engine/Core/Time.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

/// Counts an offer's hours and minutes down in the text "LimitText". At the end it stays at zero.
class TimeLimitView final : public Component {
public:
    TimeLimitView(Node& node, const IClock& clock) : Component(node), m_Clock(clock) {}

    void Setup(int limitSeconds);

private:
    /// Whole days are not counted.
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
    LocalTime m_LimitTime;
    RemainTime m_Shown;
};

} // namespace Orlep
