#include "game/Screens/CandyStore/Customer/CustomerMotion.h"

#include "engine/Scene/World.h"

namespace Orlep {
namespace {

constexpr int s_OrderDefault = 250;
constexpr int s_OrderMax = 50;
constexpr float PointSpread = 20;
constexpr float MoveOnPercent = 3;
/// A target can lie where the figure stands, and an endless wobble must still take some time.
constexpr float ShortestWobble = 0.01f;

} // namespace

CustomerMotion::CustomerMotion(Node& node, CustomerMasterData kind, const CustomerArea& area, IParameter& parameter)
    : Component(node), m_Kind(std::move(kind)), m_Area(area), m_Parameter(parameter) {
    node.SetWorldPosition(GetMovePoint(area.createPoints));
    UpdateScale(position().y);
}

Task<> CustomerMotion::Visit() {
    co_await NextFrame();
    co_await Arrive();
    co_await Linger();
    node().SetRotation(0);
    m_ScaleMoveStop = false;
    for (;;) {
        co_await Stroll();
        co_await Linger();
    }
}

void CustomerMotion::Stop() {
    EndCurrentWork();
    Tweens::KillAll(node());
    node().SetRotation(0);
}

void CustomerMotion::OnUpdate() {
    if (!m_ScaleMoveStop) UpdateScale(position().y);
}

Task<> CustomerMotion::Hop(Vec2 goal, float height, float seconds) {
    return Tweens::JumpWorld(node(), goal, height, seconds).Wait();
}

Task<> CustomerMotion::Waddle(Vec2 goal, float seconds) {
    return WhileWobbling(Wobble(WaddleDegrees, WaddleSeconds, Ease::InOutCubic),
                         Tweens::MoveWorld(node(), goal, seconds).SetEase(Ease::Linear));
}

Task<> CustomerMotion::WhileWobbling(Tween wobble, Tween motion) {
    co_await motion.Wait();
    wobble.Kill();
    node().SetRotation(0);
}

Tween CustomerMotion::Wobble(float degrees, float seconds, Ease ease, int count) {
    return Tweens::PunchRotation(node(), degrees, std::max(seconds, ShortestWobble), 0).SetEase(ease).SetLoops(count);
}

Tween CustomerMotion::FollowOffsets(std::span<const Vec2> offsets, float mirror, float seconds) {
    std::vector<Vec2> points;
    for (const Vec2 offset : offsets) points.push_back(position() + Vec2{Units(offset.x * mirror), Units(offset.y)});
    return Tweens::PathWorld(node(), std::move(points), seconds);
}

// The offsets count in full towards the time, but are scaled once more for the path: a meander mostly dawdles.
CustomerMotion::Route CustomerMotion::PlanMeander(Vec2 target, Meander meander, float speed) {
    const Vec2 start = position();
    Route route;
    float length = Distance(start, target);
    for (int step = meander.firstStep; step < meander.steps; ++step) {
        const Vec2 offset = GetRandomOffset(meander.offsetRange);
        const float share = static_cast<float>(step) / static_cast<float>(meander.steps);
        route.points.push_back(Lerp(start, target, share) + offset * m_Parameter.customerWorldScale);
        length += std::abs(offset.x) + std::abs(offset.y);
    }
    route.points.push_back(target);
    route.seconds = length / speed;
    return route;
}

Task<> CustomerMotion::Linger() {
    co_await NextFrame();
    co_await WaitUntil([this] { return Chance(MoveOnPercent); });
}

void CustomerMotion::UpdateScale(float posY) {
    const float nearness = Clamp01(1 - (posY - s_MoveMinY) / (s_MoveMaxY - s_MoveMinY));
    const float size = Lerp(m_Parameter.customerScaleMin, 1.f, nearness);
    node().SetScale({m_FaceDirc * size, size});
    node().SetSortingOrder(s_OrderDefault + static_cast<int>(s_OrderMax * nearness));
}

void CustomerMotion::Freeze(float posY) {
    UpdateScale(posY);
    m_ScaleMoveStop = true;
}

bool CustomerMotion::isOnRightHalf() const {
    return position().x > world().camera().position().x;
}

bool CustomerMotion::Chance(float percent) {
    return world().random().Range(0.f, 100.f) < percent;
}

Vec2 CustomerMotion::GetRandomOffset(float range) {
    Random& random = world().random();
    return {Units(random.Range(-range, range)), Units(random.Range(-range, range))};
}

Vec2 CustomerMotion::GetMovePoint(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    const Vec2 point = world().random().Pick(points);
    return point + GetRandomOffset(PointSpread);
}

} // namespace Orlep
