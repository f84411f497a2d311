#pragma once

// The parts of the header bar.

#include "game/Data/StaminaData.h"
#include "game/Screens/Common/TimeLimitView.h"

namespace Orlep {

struct HeaderBannerViewData {
    bool enableBargain = false;
    bool enableRecommend = false;
    int bargainRemainSeconds = 0;
};

/// Brings in, or sends away, what has the states "Empty", "In", "Loop" and "Out". False if it was so already.
bool ShowAnim(Animator& animator, bool show);

/// The hearts, and the time until they are full or until their unlimited period ends.
class HeaderStaminaView final : public ViewBase {
public:
    explicit HeaderStaminaView(Node& node) : ViewBase(node) {}

    void UpdateStamina(const StaminaViewData& data);

private:
    TextBase& m_Stamina = Bind<TextBase>("StaminaCount");
    TextBase& m_StaminaTime = Bind<TextBase>("StaminaTime");
    Node& m_PlusIcon = BindNode("PlusIcon");
};

/// Advertises one timed offer: the bargain while its time runs, or else the recommended bundle.
class HeaderBannerView final : public Component {
public:
    HeaderBannerView(Node& node, const IClock& clock) : Component(node), m_Clock(clock) {}

    Stream<> onBargain() { return m_BargainButton.onClick(); }
    Stream<> onRecommend() { return m_RecommendButton.onClick(); }

    void Setup(const HeaderBannerViewData& data);

private:
    void OnUpdate() override;

    const IClock& m_Clock;
    ButtonBase& m_BargainButton = Bind<ButtonBase>("BargainButton");
    ButtonBase& m_RecommendButton = Bind<ButtonBase>("RecommendButton");
    TimeLimitView* m_TimeLimit = BindOptional<TimeLimitView>("TimeLimit", m_Clock);
    Animator& m_BannerAnim = Bind<Animator>();
    LocalTime m_LimitTime;
    bool m_IsBargain = false;
};

/// Drifts in from the left, and then to and fro between two markers beside it, for as long as it is shown.
class HeaderBalloonView final : public Component {
public:
    explicit HeaderBalloonView(Node& node) : Component(node) {}

    void SetBalloon(bool enable);

private:
    Task<> Drift(TaskGroup& motion);

    Node& m_Balloon = BindNode("Balloon");
    float m_LeftX = BindNode("BalloonLeftPos").position().x;
    float m_RightX = BindNode("BalloonRightPos").position().x;
    TaskGroup m_Motion{*this};
};

} // namespace Orlep
