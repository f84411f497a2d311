/*
 * Checks what a dependency container builds, in which order, and what it refuses. The stub types
 * write ticks and destruction into a shared Trace, so one comparison of strings shows both the
 * lifetime and the order of objects. The static_asserts settle which constructors and Deps structs
 * can be filled; the tests compare addresses and error texts at run time. The Trace is declared
 * before the containers, so it outlives the objects that log into it.
 */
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
        // Stands for the shelf itself, which is still being built when its Deps are filled and so
        // could not be passed as a plain reference.
        Lazy<Shelf> self;
        std::vector<ISweet*> sweets;
    };
    explicit Shelf(Deps deps) : deps(std::move(deps)) {}
    ~Shelf() override { deps.trace.push_back("shelf gone"); }
    void Tick() override { deps.trace.push_back("tick"); }
    Deps deps;
};

// A member taken by value, after the references, with a default or without: a copy of a service would silently replace
// the default, so the container refuses each at compile time.
struct Counter {
    struct Deps {
        Trace& trace;
        const ISweet& sweet;
        int start = 3;
    };
    explicit Counter(Deps) {}
};
struct Label {
    struct Deps {
        Trace& trace;
        std::string text;
        Lazy<Shelf> shelf;
    };
};
struct Tally {
    Tally(Trace&, int) {}
};

static_assert(Detail::FillableDeps<Shelf::Deps>);
static_assert(!Detail::FillableDeps<Counter::Deps>);
static_assert(!Detail::FillableDeps<Label::Deps>);
template <class T, class... From>
constexpr bool Builds = requires(From... from) { T{from...}; };
// The int of Tally cannot be made from a Dependency, so two of them do not build it; Jelly below
// shows that the same check accepts a Trace reference.
static_assert(!Builds<Tally, Detail::Dependency<Tally>, Detail::Dependency<Tally>>);
static_assert(Builds<Jelly, Detail::Dependency<Jelly>>);

// tests/CMakeLists.txt compiles this file alone with one of these defined, and expects the build to stop here, naming
// int.
#ifdef ORLEP_REFUSED_DEPS
void RegisterCounter(Container& scope) {
    scope.Add<Counter>();
}
#endif
#ifdef ORLEP_REFUSED_PARAMETER
void RegisterTally(Container& scope) {
    scope.Add<Tally>();
}
#endif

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
        // Registered before the Jelly it needs, so the expected trace shows that destruction
        // follows dependencies: the shelf goes first, then the jelly it refers to.
        scene.Add<Shelf>();
        scene.Add<Jelly, ISweet>();
        scene.Start();
        scene.Tick();
        const Shelf& shelf = scene.Get<Shelf>();
        EXPECT_EQ(&shelf.deps.favourite, &scene.Get<Jelly>());
        EXPECT_EQ(&*shelf.deps.self, &shelf);
        // Outer scope first: the root's Toffee, then the scene's Jelly. The single favourite above
        // took the nearer one.
        EXPECT_THAT(shelf.deps.sweets, ElementsAre(&root.Get<ISweet>(), &scene.Get<Jelly>()));
    }
    EXPECT_THAT(trace, ElementsAre("tick", "shelf gone", "jelly gone"));
}

TEST(Container, NamesBothEndsOfAMissingOrCircularDependency) {
    Container scope;
    const auto namesBoth = ThrowsMessage<std::logic_error>(AllOf(HasSubstr("Hen needs"), HasSubstr("Egg")));
    scope.Add<Hen>();
    EXPECT_THAT([&] { scope.Get<Hen>(); }, namesBoth);
    // With Egg known, the failure changes from a missing type to the circle Hen, Egg, Hen, and the
    // message must still name both ends.
    scope.Add<Egg>();
    EXPECT_THAT([&] { scope.Get<Hen>(); }, namesBoth);
}

TEST(Container, RefusesATypeRegisteredTwiceAndOneOfSeveralAskedForAlone) {
    Trace trace;
    Container root;
    root.AddInstance(trace);
    root.Add<Toffee, ISweet>();
    EXPECT_THAT([&] { root.Add<Toffee>(); }, ThrowsMessage<std::logic_error>(HasSubstr(
                                                 "Engine::(anonymous namespace)::Toffee is registered twice")));
    EXPECT_THAT([&] { root.AddInstance(trace); }, ThrowsMessage<std::logic_error>(HasSubstr("registered twice")));

    root.Add<Jelly, ISweet>();
    // Two types behind one interface are allowed; asking for a single one is what fails.
    EXPECT_THAT([&] { root.Get<ISweet>(); },
                ThrowsMessage<std::logic_error>(
                    AllOf(HasSubstr("ISweet is registered as both"), HasSubstr("Toffee"), HasSubstr("Jelly"))));
    EXPECT_THAT(root.GetAll<ISweet>(), ElementsAre(&root.Get<Toffee>(), &root.Get<Jelly>()));

    Container scene(&root);
    scene.Add<Toffee, ISweet>();
    // The scene has one ISweet of its own, so the two in root do not make this lookup ambiguous.
    EXPECT_EQ(&scene.Get<ISweet>(), &scene.Get<Toffee>());
    EXPECT_NE(&scene.Get<Toffee>(), &root.Get<Toffee>());
}

TEST(Container, TakesARegistrationBackForADoubleInItsPlace) {
    Trace trace;
    Container scope;
    scope.AddInstance(trace);
    scope.Add<Toffee, ISweet>();
    ISweet& first = scope.Get<ISweet>();
    scope.Unregister<ISweet>();
    EXPECT_EQ(scope.Find<ISweet>(), nullptr);
    scope.Add<Jelly, ISweet>();
    EXPECT_EQ(&scope.Get<ISweet>(), &scope.Get<Jelly>());
    // Only the interface was given back: Toffee is still registered and is the same object.
    EXPECT_EQ(&first, &scope.Get<Toffee>());
    EXPECT_THAT([&] { scope.Unregister<Lazy<Toffee>>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Nothing")));
}

} // namespace
} // namespace Engine
