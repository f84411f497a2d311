#include "engine/Core/Container.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Trace = std::vector<std::string>;

struct ISweet {
    virtual ~ISweet() = default;
};
struct Toffee : ISweet {};
struct Jelly : ISweet {
    explicit Jelly(Trace& trace) : trace(trace) {}
    ~Jelly() override { trace.push_back("jelly gone"); }
    Trace& trace;
};

struct Shelf : ITickable {
    struct Deps {
        Trace& trace;
        const ISweet& favourite;
        Lazy<Shelf> self;
        std::vector<ISweet*> sweets;
    };
    explicit Shelf(Deps deps) : deps(std::move(deps)) {}
    ~Shelf() override { deps.trace.push_back("shelf gone"); }
    void Tick() override { deps.trace.push_back("tick"); }
    Deps deps;
};

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    Egg(Hen&, std::vector<ISweet*>) {}
};

TEST(Container, BuildsTicksAndDestroysANestedScope) {
    Trace trace;
    Container root;
    root.AddInstance(trace);
    root.Add<Toffee, ISweet>();
    {
        Container scene(&root);
        scene.Add<Shelf>();
        scene.Add<Jelly, ISweet>();
        scene.Start();
        scene.Tick();
        const Shelf& shelf = scene.Get<Shelf>();
        EXPECT_EQ(&shelf.deps.favourite, &scene.Get<Jelly>());
        EXPECT_EQ(&*shelf.deps.self, &shelf);
        EXPECT_THAT(shelf.deps.sweets, ElementsAre(&root.Get<ISweet>(), &scene.Get<Jelly>()));
    }
    EXPECT_THAT(trace, ElementsAre("tick", "shelf gone", "jelly gone"));
}

TEST(Container, NamesBothEndsOfAMissingOrCircularDependency) {
    Container scope;
    const auto namesBoth = ThrowsMessage<std::logic_error>(AllOf(HasSubstr("Hen needs"), HasSubstr("Egg")));
    scope.Add<Hen>();
    EXPECT_THAT([&] { scope.Get<Hen>(); }, namesBoth);
    scope.Add<Egg>();
    EXPECT_THAT([&] { scope.Get<Hen>(); }, namesBoth);
}

} // namespace
} // namespace Engine
