#include "game/Screens/CandyStore/Customer/CustomerMotion.h"

namespace Orlep {

Task<> CustomerMotion::Stroll() {
    const Vec2 target = GetMovePoint(m_Area.movePoints);
    FaceTowards(target);
    switch (m_Kind.normalMoveType) {
    case NormalMoveType::A: return StrollAndHop(target);
    case NormalMoveType::B: return Waddle(target, StrollTime(target));
    case NormalMoveType::C: return StrollAndLoop(target);
    case NormalMoveType::D: return StrollDashing(target);
    case NormalMoveType::E: return StrollMeandering(target, {.lean = 0, .degrees = 10, .timeShare = 0.5f});
    case NormalMoveType::F: return StrollMeandering(target, {.lean = -30, .degrees = 60, .timeShare = 0.2f});
    case NormalMoveType::G: return StrollMeandering(target, {.lean = -25, .degrees = 50, .timeShare = 0.5f});
    }
    return {};
}

Task<> CustomerMotion::StrollAndHop(Vec2 target) {
    constexpr float Height = 40;
    const float seconds = StrollTime(target);
    co_await Waddle(target, seconds);

    m_ScaleMoveStop = true;
    co_await Hop(target, Units(Height), seconds / 2);
    m_ScaleMoveStop = false;
}

Task<> CustomerMotion::StrollAndLoop(Vec2 target) {
    static constexpr Vec2 FigureOfEight[] = {{2.5f, 2.5f},  {5, 0},  {2.5f, -2.5f},  {0, 0},
                                             {-2.5f, 2.5f}, {-5, 0}, {-2.5f, -2.5f}, {0, 0}};
    constexpr float LoopSlowness = 3;
    constexpr float JumpWorldHeight = 1;
    constexpr float JumpSeconds = 1;
    const float seconds = StrollTime(target);
    co_await Waddle(target, seconds);

    auto faceTheWayItMoves = [this, oldX = target.x]() mutable {
        m_FaceDirc = position().x < oldX ? FacingLeft : FacingRight;
        oldX = position().x;
    };
    co_await FollowOffsets(FigureOfEight, 1, seconds * LoopSlowness).OnUpdate(faceTheWayItMoves).Wait();

    m_ScaleMoveStop = true;
    co_await Hop(target, JumpWorldHeight, JumpSeconds);
    m_ScaleMoveStop = false;
}

Task<> CustomerMotion::StrollDashing(Vec2 target) {
    constexpr float RunUp = 20;
    constexpr float RunUpWobbleShare = 0.25f;
    constexpr float DashWobbleShare = 0.4f;
    const float seconds = StrollTime(target);
    const Vec2 back = position() - (target - position()).normalized() * Units(RunUp);
    co_await WhileWobbling(Wobble(WaddleDegrees, seconds * RunUpWobbleShare, Ease::InOutCubic, 2),
                           Tweens::MoveWorld(node(), back, seconds).SetEase(Ease::OutQuint));
    co_await WhileWobbling(Wobble(WaddleDegrees, seconds * DashWobbleShare, Ease::InOutCubic),
                           Tweens::MoveWorld(node(), target, seconds).SetEase(Ease::OutCirc));
}

Task<> CustomerMotion::StrollMeandering(Vec2 target, Sway sway) {
    Route route = PlanMeander(target, {.steps = 10, .firstStep = 1, .offsetRange = 10}, m_Kind.normalMoveSpeed);
    node().SetRotation(sway.lean);
    return WhileWobbling(Wobble(sway.degrees, route.seconds * sway.timeShare, Ease::Linear),
                         Tweens::PathWorld(node(), std::move(route.points), route.seconds));
}

} // namespace Orlep
