/*
 * Builds the tweens, each as a pair of nested functions handed to Start, which registers a new
 * TweenState with the node's world. The outer function runs once, when the delay is over, and
 * reads the start value; the inner one keeps that value and sets the node for each progress it is
 * given. Most node changes go through Drive, which pairs a Property with a shape of start and
 * progress, while paths, tints and plain values call Start themselves. Functions that need an even
 * pace replace the default ease with a linear one.
 */
#include "engine/Scene/Graphic.h"
#include "engine/Scene/Keyframes.h"
#include "engine/Scene/TweenState.h"
#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine::Tweens {

namespace {

constexpr int SamplesPerSegment = 10;
constexpr float FullTurn = 360;

Tween Start(Node& node, float seconds, TweenState::Begin begin) {
    const auto state = std::make_shared<TweenState>();
    state->target = node;
    // A negative, infinite or NaN length becomes 0, and such a tween shows its end the first time
    // it is advanced past its delay.
    state->duration = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0;
    state->begin = std::move(begin);
    node.world().tweens().Add(state);
    return Tween(state);
}

/// Lands exactly on the goal, which a plain blend need not.
template <typename T>
T Between(T from, T to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

/// A value of a node.
template <typename T>
struct Property {
    // Plain function pointers, so a property is cheap to copy into the closures and can be a
    // constant.
    T (*get)(const Node&);
    void (*set)(Node&, T);
};

constexpr Property<Vec2> Position{[](const Node& node) { return node.position(); },
                                  [](Node& node, Vec2 value) { node.SetPosition(value); }};
constexpr Property<Vec2> WorldPosition{[](const Node& node) { return node.worldPosition(); },
                                       [](Node& node, Vec2 value) { node.SetWorldPosition(value); }};
constexpr Property<Vec2> Scaling{[](const Node& node) { return node.scale(); },
                                 [](Node& node, Vec2 value) { node.SetScale(value); }};
constexpr Property<Vec2> Size{[](const Node& node) { return node.size(); },
                              [](Node& node, Vec2 value) { node.SetSize(value); }};
constexpr Property<float> Rotation{[](const Node& node) { return node.rotation(); },
                                   [](Node& node, float value) { node.SetRotation(value); }};
constexpr Property<float> Opacity{[](const Node& node) { return node.opacity(); },
                                  [](Node& node, float value) { node.SetOpacity(value); }};

/// Sets the property to `shape(start, progress)`.
template <typename T, typename Shape>
Tween Drive(Node& node, Property<T> property, float seconds, Shape shape) {
    // The node is held by reference. That relies on TweenState, which calls neither function once
    // its target is gone.
    return Start(node, seconds, [&node, property, shape] {
        return [&node, property, shape, start = property.get(node)](float progress) {
            property.set(node, shape(start, progress));
        };
    });
}

template <typename T>
Tween To(Node& node, Property<T> property, T goal, float seconds) {
    return Drive(node, property, seconds, [goal](T start, float progress) { return Between(start, goal, progress); });
}

/// Leaves the other axis to whoever else moves the node.
Tween AxisTo(Node& node, Property<Vec2> property, float Vec2::* axis, float goal, float seconds) {
    // The other axis is read afresh at each step, not taken from the start. With MoveX and MoveY
    // running on one node, each keeps what the other has just written.
    return Drive(node, property, seconds, [&node, property, axis, goal](Vec2 start, float progress) {
        Vec2 value = property.get(node);
        value.*axis = Between(start.*axis, goal, progress);
        return value;
    });
}

Tween JumpTo(Node& node, Property<Vec2> property, Vec2 goal, float height, float seconds, int hops) {
    const auto arc = [goal, height, hops](Vec2 start, float progress) {
        // With 2 hops, progress 0.25 gives hop 0.5, the top of the first arc, where 4 * 0.5 * 0.5
        // makes the rise exactly `height`. At progress 1 the remainder is 0, so nothing is added
        // to the goal. Fewer than one hop counts as one.
        const float hop = std::fmod(Clamp01(progress) * static_cast<float>(std::max(hops, 1)), 1.f);
        return Between(start, goal, progress) + Vec2{0, 4 * height * hop * (1 - hop)};
    };
    return Drive(node, property, seconds, arc).SetEase(Ease::Linear);
}

/// A Catmull-Rom curve through some points, measured so that it can be travelled at an even speed.
class Curve {
public:
    // Adds up the straight distances between neighbouring samples, so that entry n of m_Lengths is
    // the way travelled up to sample n. Four points make 3 segments, 30 samples and 31 entries. A
    // single point makes no samples, only the leading 0.
    explicit Curve(std::vector<Vec2> points) : m_Points(std::move(points)) {
        const int samples = segmentCount() * SamplesPerSegment;
        for (int sample = 1; sample <= samples; ++sample)
            m_Lengths.push_back(m_Lengths.back() + Distance(AtSample(static_cast<float>(sample - 1)),
                                                            AtSample(static_cast<float>(sample))));
    }

    Vec2 At(float progress) const {
        // Finds the first sample beyond the wanted length and blends back from it. If the lengths
        // were 0, 2 and 6, progress 0.5 would ask for 3, which lies a quarter of the way from
        // sample 1 to sample 2, so sample 1.25. The first entry is 0 and never greater than the
        // length, so next[-1] exists, and the divisor is above zero even where points coincide.
        const float length = Clamp01(progress) * m_Lengths.back();
        const auto next = std::ranges::upper_bound(m_Lengths, length);
        // Reached at full progress, and by a curve of one point, which must not get to AtSample:
        // Point needs two points to extend the ends.
        if (next == m_Lengths.end()) return m_Points.back();
        const float within = (length - next[-1]) / (*next - next[-1]);
        return AtSample(static_cast<float>(next - m_Lengths.begin() - 1) + within);
    }

private:
    int segmentCount() const { return static_cast<int>(m_Points.size()) - 1; }

    /// The curve goes straight on beyond its two ends.
    Vec2 Point(int index) const {
        // Mirrors the neighbour through the end point: with 0 and 10 as the first two, the point
        // before them is -10.
        if (index < 0) return Point(0) * 2 - Point(1);
        if (index > segmentCount()) return Point(index - 1) * 2 - Point(index - 2);
        return m_Points[index];
    }

    Vec2 AtSample(float sample) const {
        // The last sample belongs to the end of the last segment, not to one beyond it: with 3
        // segments, sample 30 gives segment 2 and t = 1.
        const int segment = std::min(static_cast<int>(sample) / SamplesPerSegment, segmentCount() - 1);
        const float t = sample / SamplesPerSegment - static_cast<float>(segment);
        const Vec2 a = Point(segment - 1), b = Point(segment), c = Point(segment + 1), d = Point(segment + 2);
        // Gives b at t = 0 and c at t = 1; a and d only bend the way between. The slope at b is
        // half of c - a, which neighbouring segments share, so they join without a kink.
        return b + ((c - a) + ((2 * a - 5 * b + 4 * c - d) + (3 * (b - c) + d - a) * t) * t) * t / 2;
    }

    std::vector<Vec2> m_Points;
    // Begins with 0 so that the constructor has a last entry to add to.
    std::vector<float> m_Lengths{0};
};

Tween Follow(Node& node, Property<Vec2> property, std::vector<Vec2> points, float seconds) {
    const auto begin = [&node, property, points = std::move(points)] {
        std::vector<Vec2> all = points;
        // The start is put in front unless the path already begins there. An empty path becomes
        // that one point, and the node stays where it is.
        if (const Vec2 start = property.get(node); all.empty() || all.front() != start) all.insert(all.begin(), start);
        return [&node, property, curve = Curve(std::move(all))](float progress) {
            property.set(node, curve.At(progress));
        };
    };
    return Start(node, seconds, begin).SetEase(Ease::Linear);
}

/// The swings of a punch over its progress: to 1, to the other side, and so on, ever smaller and slower, to 0.
Keyframes<float> Swings(float seconds, int vibrato, float elasticity) {
    constexpr float MostSwings = 200;
    const float wanted = std::isfinite(seconds) ? static_cast<float>(vibrato) * seconds : 0;
    // Clamped before the conversion, so a huge product cannot overflow the int. A vibrato of 10
    // over 0.5 seconds makes 5 swings.
    const auto count = static_cast<int>(std::clamp(wanted, 2.f, MostSwings));
    Keyframes<float> swings{.keys = {{0, 0}}};
    for (int swing = 1; swing <= count; ++swing) {
        // With 4 swings the keys fall at 0.1, 0.3, 0.6 and 1, each gap longer than the last. At
        // full elasticity their strengths are 1, -0.75, 0.5 and 0; elasticity scales only the
        // negative ones.
        const float time = static_cast<float>(swing * (swing + 1)) / static_cast<float>(count * (count + 1));
        const float strength = swing == count ? 0 : 1 - static_cast<float>(swing - 1) / static_cast<float>(count);
        swings.keys.push_back({time, swing % 2 == 1 ? strength : -strength * Clamp01(elasticity), Ease::InOutSine});
    }
    return swings;
}

template <typename T>
Tween Punch(Node& node, Property<T> property, T amount, float seconds, int vibrato, float elasticity) {
    // The swings are worked out when the tween is made, but are added to the value read when it
    // begins. Their last key is 0, which brings the property back to that value.
    const auto swing = [amount, swings = Swings(seconds, vibrato, elasticity)](T start, float progress) {
        return start + amount * swings.At(progress);
    };
    return Drive(node, property, seconds, swing);
}

} // namespace

Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start(owner, seconds, [from, to, apply = std::move(apply)] {
        return [from, to, apply](float progress) { apply(Between(from, to, progress)); };
    });
}

Tween Delay(Node& owner, float seconds, std::function<void()> action) {
    // The wait is the tween's duration, not its `delay`, and with no begin function nothing is
    // shown meanwhile; only the completion acts.
    return Start(owner, seconds, nullptr).OnComplete(std::move(action));
}

Tween Sequence(Node& owner) {
    // The ease of a sequence bends the time its parts are given, so a linear one lets them run at
    // their own pace.
    return Start(owner, 0, nullptr).SetEase(Ease::Linear);
}

Tween Move(Node& node, Vec2 goal, float seconds) {
    return To(node, Position, goal, seconds);
}

Tween MoveX(Node& node, float goal, float seconds) {
    return AxisTo(node, Position, &Vec2::x, goal, seconds);
}

Tween MoveY(Node& node, float goal, float seconds) {
    return AxisTo(node, Position, &Vec2::y, goal, seconds);
}

Tween MoveWorld(Node& node, Vec2 goal, float seconds) {
    return To(node, WorldPosition, goal, seconds);
}

Tween MoveWorldX(Node& node, float goal, float seconds) {
    return AxisTo(node, WorldPosition, &Vec2::x, goal, seconds);
}

Tween MoveWorldY(Node& node, float goal, float seconds) {
    return AxisTo(node, WorldPosition, &Vec2::y, goal, seconds);
}

Tween Jump(Node& node, Vec2 goal, float height, float seconds, int hops) {
    return JumpTo(node, Position, goal, height, seconds, hops);
}

Tween JumpWorld(Node& node, Vec2 goal, float height, float seconds, int hops) {
    return JumpTo(node, WorldPosition, goal, height, seconds, hops);
}

Tween Path(Node& node, std::vector<Vec2> points, float seconds) {
    return Follow(node, Position, std::move(points), seconds);
}

Tween PathWorld(Node& node, std::vector<Vec2> points, float seconds) {
    return Follow(node, WorldPosition, std::move(points), seconds);
}

Tween Scale(Node& node, Vec2 goal, float seconds) {
    return To(node, Scaling, goal, seconds);
}

Tween Scale(Node& node, float goal, float seconds) {
    return Scale(node, {goal, goal}, seconds);
}

Tween Resize(Node& node, Vec2 goal, float seconds) {
    return To(node, Size, goal, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
    // Blends the raw angles and wraps only the result into -180 to 180. From 0 to 360, progress
    // 0.75 is 270 and is set as -90; wrapping the goal first would make it 0 and lose the turn.
    return Drive(node, Rotation, seconds, [degrees](float start, float progress) {
        return std::remainder(Between(start, degrees, progress), FullTurn);
    });
}

Tween Fade(Node& node, float opacity, float seconds) {
    return To(node, Opacity, opacity, seconds);
}

Tween Tint(Graphic& graphic, Color goal, float seconds) {
    // The tween watches the graphic's node, not the graphic, which must therefore last as long as
    // the tween can run.
    return Start(graphic.node(), seconds, [&graphic, goal] {
        return [&graphic, goal, start = graphic.color()](float progress) {
            graphic.SetColor(Between(start, goal, progress));
        };
    });
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(node, Rotation, degrees, seconds, vibrato, elasticity);
}

Tween PunchScale(Node& node, Vec2 amount, float seconds, int vibrato, float elasticity) {
    return Punch(node, Scaling, amount, seconds, vibrato, elasticity);
}

Tween PunchPosition(Node& node, Vec2 amount, float seconds, int vibrato, float elasticity) {
    return Punch(node, Position, amount, seconds, vibrato, elasticity);
}

void KillAll(Node& node) {
    // Only marks the tweens as killed; they leave the list, and those waiting hear of it, at the
    // next DropFinished. Tweens of child nodes go on, as do parts on this node that belong to
    // another node's sequence.
    node.world().tweens().KillAll(node);
}

} // namespace Engine::Tweens
