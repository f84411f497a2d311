#include "game/Screens/CandyStore/Customer/CustomerMotion.h"

namespace Orlep {

Task<> CustomerMotion::Arrive() {
    switch (m_Kind.createMoveType) {
    case CreateMoveType::A: return ArriveHopping();
    case CreateMoveType::B: return ArriveInOneHop();
    case CreateMoveType::C: return ArriveSomersaulting();
    case CreateMoveType::D: return ArriveWalking();
    case CreateMoveType::E: return ArriveDropping();
    case CreateMoveType::F: return ArriveGliding();
    case CreateMoveType::G: return ArriveTumbling();
    }
    return {};
}

/// Faces the middle of the screen, at the size of the front edge, and gives a step of that length towards it.
float CustomerMotion::StepInwards(float units) {
    m_FaceDirc = isOnRightHalf() ? FacingLeft : FacingRight;
    Freeze(s_MoveMinY);
    return -m_FaceDirc * Units(units);
}

Task<> CustomerMotion::ArriveHopping() {
    constexpr float FirstWidth = 150;
    constexpr float FirstHeight = 180;
    float step = StepInwards(FirstWidth);
    float height = Units(FirstHeight);
    for (const float slowness : {1.f, 1.5f, 3.f}) {
        const Vec2 goal{position().x + step, s_MoveMinY};
        co_await Hop(goal, height, ArrivalTime(goal) * slowness);
        step /= 2;
        height /= 2;
    }
}

Task<> CustomerMotion::ArriveInOneHop() {
    constexpr float Width = 160;
    constexpr float Height = 200;
    const Vec2 goal{position().x + StepInwards(Width), s_MoveMinY};
    return Hop(goal, Units(Height), ArrivalTime(goal));
}

Task<> CustomerMotion::ArriveSomersaulting() {
    constexpr float Width = 250;
    constexpr float Height = 400;
    constexpr float SpinSeconds = 0.5f;
    const Vec2 goal{position().x + StepInwards(Width), s_MoveMinY};
    const float seconds = ArrivalTime(goal);
    Tweens::Rotate(node(), FullTurn * m_FaceDirc, SpinSeconds).SetDelay(seconds / 2);
    co_await Hop(goal, Units(Height), seconds);
    co_await Hop(goal, Units(Height) / 3, seconds);
}

Task<> CustomerMotion::ArriveWalking() {
    constexpr float Width = 160;
    node().SetWorldPosition({position().x, s_MoveMinY});
    const Vec2 goal{position().x + StepInwards(Width), s_MoveMinY};
    m_ScaleMoveStop = false;
    return Waddle(goal, ArrivalTime(goal));
}

Task<> CustomerMotion::ArriveDropping() {
    constexpr float Width = 200;
    constexpr float Height = 100;
    constexpr float Drop = 200;
    constexpr float DropTimeShare = 0.1f;
    const Vec2 landing{position().x + StepInwards(Width), s_MoveMinY};
    const Vec2 top = landing + Vec2{0, Units(Drop)};
    const float dropSeconds = ArrivalTime(landing) * DropTimeShare;
    co_await Hop(top, Units(Height), ArrivalTime(top));
    co_await Tweens::MoveWorld(node(), landing, dropSeconds).Wait();
}

// This pattern reads the speed as a time.
Task<> CustomerMotion::ArriveGliding() {
    static constexpr Vec2 Leftwards[] = {{-120, 37},   {-159, -15.7f}, {-212, -10},
                                         {-259, -113}, {-289, -140},   {-350, -300}};
    const float seconds = m_Kind.createMoveSpeed / 2;
    StepInwards(0);
    return WhileWobbling(Wobble(WaddleDegrees * m_FaceDirc, seconds, Ease::InOutCubic),
                         FollowOffsets(Leftwards, m_FaceDirc, seconds));
}

Task<> CustomerMotion::ArriveTumbling() {
    constexpr float Width = 280;
    constexpr float Height = 180;
    constexpr float BounceShare = 0.2f;
    constexpr float BounceSlowness = 2.5f;
    constexpr float StandUpSeconds = 3.5f;
    node().SetWorldPosition({position().x, s_MoveMinY});
    const float step = StepInwards(Width);

    const Vec2 fall = position() + Vec2{step, 0};
    Tweens::Rotate(node(), FullTurn / 4, ArrivalTime(fall));
    co_await Hop(fall, Units(Height), ArrivalTime(fall));

    const Vec2 bounce = fall + Vec2{step * BounceShare, 0};
    const float bounceSeconds = ArrivalTime(bounce) * BounceSlowness;
    Tweens::PunchRotation(node(), WaddleDegrees, bounceSeconds);
    co_await Hop(bounce, Units(Height) * BounceShare, bounceSeconds);

    co_await NextFrame();
    co_await Tweens::Rotate(node(), 0, StandUpSeconds).SetEase(Ease::InOutBounce).Wait();
}

} // namespace Orlep
