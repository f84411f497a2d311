#include "tools/Drive/Driver.h"

#include "engine/Scene/World.h"

namespace Orlep {

using namespace Engine;

namespace {

enum class Antic { TapNode, DragNode, TapAnywhere, DragAnywhere, Back, Type, Idle };

// Each appears as often as it should be chosen.
constexpr std::array Antics{Antic::TapNode,     Antic::TapNode,      Antic::TapNode, Antic::TapNode,  Antic::TapNode,
                            Antic::TapNode,     Antic::TapNode,      Antic::TapNode, Antic::DragNode, Antic::DragNode,
                            Antic::TapAnywhere, Antic::DragAnywhere, Antic::Back,    Antic::Type,     Antic::Idle};
constexpr std::array Words{"7", "123456789", "DELETE", "あめ", "<b>{0}", " "};

// Each as long as a cell of the board is wide.
constexpr std::array<Vec2, 4> Swipes{{{120, 0}, {-120, 0}, {0, 120}, {0, -120}}};
constexpr float LongestIdleSeconds = 2;

Vec2 AnyPoint(Random& random) {
    return {random.Range(0.0f, ScreenSize.x), random.Range(0.0f, ScreenSize.y)};
}

} // namespace

void Driver::Monkey(int inputs) {
    Random random(seed());
    for (int done = 0; done < inputs; ++done) MonkeyAround(random);
}

void Driver::MonkeyAround(Random& random) {
    std::vector<Node*> touchable;
    WaitUntil([&] { return !(touchable = input().TouchableNodes()).empty(); }, "anything to be touchable");
    const Vec2 onNode = PointOf(*random.Pick(touchable));
    const Vec2 anywhere = AnyPoint(random);

    switch (random.Pick(Antics)) {
    case Antic::TapNode: return Tap(onNode);
    case Antic::DragNode: return Drag(onNode, onNode + random.Pick(Swipes));
    case Antic::TapAnywhere: return Tap(anywhere);
    case Antic::DragAnywhere: return Drag(anywhere, AnyPoint(random));
    case Antic::Back: return Back();
    case Antic::Type: return Type(random.Pick(Words));
    case Antic::Idle: return PassSeconds(random.Range(0.0f, LongestIdleSeconds));
    }
}

} // namespace Orlep
