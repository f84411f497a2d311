#include "game/Screens/CandyStore/Customer/CustomerMotion.h"

namespace Orlep {
namespace {

constexpr float EvenChance = 50;

} // namespace

// Patterns C, D and E read the speed as a time.
Task<> CustomerMotion::GoOut() {
    switch (m_Kind.outMoveType) {
    case OutMoveType::A: return WalkOut(Ease::InCubic);
    case OutMoveType::B: return WalkOut(Ease::InBack);
    case OutMoveType::C: return FlyOut();
    case OutMoveType::D: return HopAndWalkOut();
    case OutMoveType::E: return SomersaultOut();
    case OutMoveType::F: return WanderOut(/*offsetRange=*/20, /*lean=*/-4);
    case OutMoveType::G: return WanderOut(/*offsetRange=*/10, /*lean=*/-5);
    }
    return {};
}

Task<> CustomerMotion::WalkOut(Ease ease) {
    const Vec2 exit = GetMovePoint(m_Area.leavePoints);
    FaceTowards(exit);
    Wobble(2 * WaddleDegrees, WaddleSeconds, Ease::InQuint);
    return Tweens::MoveWorld(node(), exit, TravelTime(exit, m_Kind.outMoveSpeed)).SetEase(ease).Wait();
}

Task<> CustomerMotion::FlyOut() {
    static constexpr Vec2 Leftwards[] = {
        {-60, -80}, {-120, 0}, {-152.2f, 58}, {-197, 144}, {-230, 250.2f}, {-364.33f, 486.931f}, {-447.1f, 1123.5f}};
    constexpr float SpinSeconds = 1;
    m_FaceDirc = Chance(EvenChance) ? FacingLeft : FacingRight;
    Tweens::Rotate(node(), FullTurn * m_FaceDirc, SpinSeconds);
    Freeze(position().y);
    // The flight ends within the screen.
    Tweens::Fade(node(), 0, m_Kind.outMoveSpeed).SetEase(Ease::InQuint);
    return FollowOffsets(Leftwards, m_FaceDirc, m_Kind.outMoveSpeed).Wait();
}

Task<> CustomerMotion::HopAndWalkOut() {
    constexpr float HopSize = 80;
    constexpr float HopTimeShare = 0.8f;
    const bool hopsLeft = Chance(EvenChance);
    if (hopsLeft) TurnRound();
    Freeze(position().y);
    const Vec2 aside = position() + Vec2{Units(hopsLeft ? -HopSize : HopSize), 0};
    co_await Hop(aside, Units(HopSize), m_Kind.outMoveSpeed * HopTimeShare);

    const Vec2 exit = GetMovePoint(m_Area.leavePoints);
    FaceTowards(exit);
    UpdateScale(position().y);
    Wobble(WaddleDegrees, WaddleSeconds, Ease::InQuint);
    co_await Tweens::MoveWorld(node(), exit, m_Kind.outMoveSpeed).SetEase(Ease::InCubic).Wait();
}

Task<> CustomerMotion::SomersaultOut() {
    constexpr float Height = 600;
    const Vec2 exit = GetMovePoint(m_Area.leavePoints);
    const bool goesRight = exit.x > position().x;
    if (goesRight) TurnRound();
    Tweens::Rotate(node(), goesRight ? -FullTurn : FullTurn, m_Kind.outMoveSpeed / 2);
    Freeze(position().y);
    return Hop(exit, Units(Height), m_Kind.outMoveSpeed);
}

Task<> CustomerMotion::WanderOut(float offsetRange, float lean) {
    const Vec2 exit = GetMovePoint(m_Area.leavePoints);
    FaceTowards(exit);
    Route route = PlanMeander(exit, {.steps = 20, .firstStep = 2, .offsetRange = offsetRange}, m_Kind.outMoveSpeed);
    node().SetRotation(lean);
    return Tweens::PathWorld(node(), std::move(route.points), route.seconds).Wait();
}

} // namespace Orlep
