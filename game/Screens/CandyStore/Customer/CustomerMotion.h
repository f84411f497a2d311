#pragma once

#include "engine/Scene/Tween.h"
#include "game/Data/MasterData.h"
#include "game/Data/Parameter.h"
#include "game/Screens/CandyStore/Customer/CustomerAreaProvider.h"
#include "game/Screens/Common/Screens.h"

#include <span>

namespace Orlep {

/// Moves a customer's figure. Each kind of customer has one of seven patterns for arriving, for strolling and for
/// walking out. The figure is sized and layered by its height on the screen, so that the lower one looks nearer.
///
/// The patterns give lengths in customer units, which `Units` turns into those of the world.
class CustomerMotion final : public Component {
public:
    /// The front and the back edge of the floor.
    static constexpr float s_MoveMinY = -6;
    static constexpr float s_MoveMaxY = -2;

    /// Puts the figure at one of the area's create points.
    CustomerMotion(Node& node, CustomerMasterData kind, const CustomerArea& area, IParameter& parameter);

    /// Arrives, and then strolls until it is stopped.
    Task<> Visit();
    /// Drops whatever it is doing, and stands upright.
    void Stop();
    Task<> GoOut();

private:
    /// How a meander differs from a straight line.
    struct Meander {
        int steps;         ///< The path is cut into so many parts.
        int firstStep;     ///< The first cut that gets a point.
        float offsetRange; ///< In customer units.
    };
    /// How a meandering figure rocks.
    struct Sway {
        float lean;      ///< The angle that it starts from.
        float degrees;   ///< How far it swings from there.
        float timeShare; ///< One swing, as a share of the walk.
    };
    struct Route {
        std::vector<Vec2> points;
        float seconds = 0;
    };

    void OnUpdate() override;

    Task<> Arrive();
    Task<> ArriveHopping();
    Task<> ArriveInOneHop();
    Task<> ArriveSomersaulting();
    Task<> ArriveWalking();
    Task<> ArriveDropping();
    Task<> ArriveGliding();
    Task<> ArriveTumbling();
    float StepInwards(float units);
    float ArrivalTime(Vec2 goal) const { return TravelTime(goal, m_Kind.createMoveSpeed); }

    Task<> Stroll();
    Task<> StrollAndHop(Vec2 target);
    Task<> StrollAndLoop(Vec2 target);
    Task<> StrollDashing(Vec2 target);
    Task<> StrollMeandering(Vec2 target, Sway sway);
    float StrollTime(Vec2 goal) const { return TravelTime(goal, m_Kind.normalMoveSpeed); }

    Task<> WalkOut(Ease ease);
    Task<> FlyOut();
    Task<> HopAndWalkOut();
    Task<> SomersaultOut();
    Task<> WanderOut(float offsetRange, float lean);

    // What the patterns are made of.
    Task<> Hop(Vec2 goal, float height, float seconds);
    Task<> Waddle(Vec2 goal, float seconds);
    /// Runs a motion while the wobble goes on, and then stands upright.
    Task<> WhileWobbling(Tween wobble, Tween motion);
    Tween Wobble(float degrees, float seconds, Ease ease, int count = Tween::Forever);
    Tween FollowOffsets(std::span<const Vec2> offsets, float mirror, float seconds);
    Route PlanMeander(Vec2 target, Meander meander, float speed);
    Task<> Linger();

    void UpdateScale(float posY);
    /// Keeps the size of that height, so that a jump does not look like a walk to the back.
    void Freeze(float posY);
    void FaceTowards(Vec2 target) { m_FaceDirc = target.x > position().x ? FacingRight : FacingLeft; }
    void TurnRound() { m_FaceDirc = -m_FaceDirc; }

    Vec2 position() const { return node().worldPosition(); }
    bool isOnRightHalf() const;
    float Units(float customerUnits) const { return customerUnits * m_Parameter.customerWorldScale; }
    float TravelTime(Vec2 goal, float speed) const { return Distance(position(), goal) / speed; }
    bool Chance(float percent);
    Vec2 GetRandomOffset(float range);
    /// Near one of the points; the origin if there are none.
    Vec2 GetMovePoint(const std::vector<Vec2>& points);

    // The figures are drawn facing left.
    static constexpr float FacingLeft = 1;
    static constexpr float FacingRight = -1;
    static constexpr float FullTurn = 360;
    static constexpr float WaddleDegrees = 10;
    static constexpr float WaddleSeconds = 0.2f;

    CustomerMasterData m_Kind;
    const CustomerArea& m_Area;
    IParameter& m_Parameter;
    float m_FaceDirc = FacingLeft;
    bool m_ScaleMoveStop = false;
};

} // namespace Orlep
