#pragma once

#include "engine/Core/Tickable.h"
#include "engine/Core/TypeName.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Container;
class Owner;

/// A dependency that is looked up when it is used, for the rare two services that need each other.
template <class T>
class Lazy {
public:
    explicit Lazy(Container& container) : m_Container(&container) {}
    T& operator*() const;
    T* operator->() const { return &**this; }

private:
    Container* m_Container;
};

/// A scope of services. Each is made when it is first needed and destroyed with the scope, in reverse order.
/// What a scope lacks it takes from its parent.
///
/// A constructor may ask for `I&`, for `std::vector<I*>` (everything registered as I) and for `Lazy<I>`.
/// A class with many services lists them in a nested `struct Deps` instead and takes that. The container fills
/// every member of a `Deps`, so each must be one of those three: anything else, a member with a default
/// included, fails to compile at the line that registers the class, naming the member's type. So does a
/// constructor that takes anything else.
///
/// A class is registered once in a scope; a second registration of it is refused, naming it, unless Unregister
/// took the first back. Several classes may be registered as one interface, for `std::vector<I*>`, but then
/// asking for that interface alone is refused, naming the interface and two of them. A child scope may register
/// what its parent has: the child's registration holds there, and its vector adds the child's to the parent's.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Registers T as itself and as each of its `Interfaces`.
    template <class T, class... Interfaces>
    void Add();

    /// Like Add, for a class that `make(Container&)` builds and returns as a unique_ptr.
    template <class T, class... Interfaces, class Make>
    void AddFactory(Make make) {
        Register<T, Interfaces...>([make](Container& scope) -> void* { return make(scope).release(); });
    }

    /// Registers an object that outlives the scope. It is neither ticked nor ended.
    template <class T, class... Interfaces>
    void AddInstance(T& instance) {
        Service& service = NewService(TypeName<T>());
        service.object = &instance;
        Expose<T, T, Interfaces...>(service);
    }

    /// Takes back what this scope registered as T, so that a test can register a double in its place. What was made
    /// from the first registration keeps it, and it is destroyed with the scope.
    template <class T>
    void Unregister() {
        Unbind(TypeName<T>());
    }

    /// Has Start make T although nothing asks for it.
    template <class T>
    void CreateAtStart() {
        m_Eager.push_back(TypeName<T>());
    }

    /// Throws, naming T and the class that needs it, when nothing is registered as T.
    template <class T>
    T& Get() {
        return *static_cast<T*>(Require(TypeName<std::remove_const_t<T>>()));
    }
    template <class T>
    T* Find() {
        return static_cast<T*>(Resolve(TypeName<std::remove_const_t<T>>()));
    }
    template <class T>
    std::vector<T*> GetAll() {
        std::vector<T*> all;
        for (void* object : ResolveAll(TypeName<T>())) all.push_back(static_cast<T*>(object));
        return all;
    }

    /// Makes this scope's entry points. Calling it again makes those registered since.
    void Start();
    /// Ticks this scope's entry points in the order of their registration. An Owner's error is logged.
    void Tick();
    /// Ends the tasks and subscriptions of every service, before anything that they use is destroyed.
    void EndTasks();

private:
    using Caster = void* (*)(void*);
    // Untyped, and with plain functions: the game registers hundreds of classes, and each must compile quickly.
    struct Service {
        std::string_view name;
        std::function<void*(Container&)> make;
        void (*destroy)(void*) = nullptr;
        void* object = nullptr;
        Caster asOwner = nullptr;
        Caster asTickable = nullptr;
    };
    struct Binding {
        Service* service;
        Caster cast;
    };

    template <class T, class As>
    static void* Cast(void* object) {
        return static_cast<As*>(static_cast<T*>(object));
    }
    template <class T, class... Interfaces>
    void Register(std::function<void*(Container&)> make) {
        Service& service = NewService(TypeName<T>());
        service.make = std::move(make);
        service.destroy = [](void* object) { delete static_cast<T*>(object); };
        if constexpr (std::is_convertible_v<T*, Owner*>) service.asOwner = &Cast<T, Owner>;
        if constexpr (std::is_convertible_v<T*, ITickable*>) service.asTickable = &Cast<T, ITickable>;
        Expose<T, T, Interfaces...>(service);
    }
    template <class T, class... As>
    void Expose(Service& service) {
        (Bind(TypeName<As>(), {&service, &Cast<T, As>}), ...);
    }

    Service& NewService(std::string_view name);
    void Bind(std::string_view type, Binding binding);
    void Unbind(std::string_view type);
    void* Instantiate(Service& service);
    void* Resolve(std::string_view type);
    void* Require(std::string_view type);
    std::vector<void*> ResolveAll(std::string_view type);

    Container* m_Parent;
    std::vector<std::unique_ptr<Service>> m_Services;
    std::map<std::string_view, std::vector<Binding>> m_Bindings;
    std::vector<std::string_view> m_Eager;
    std::vector<Service*> m_Made;
    std::vector<Service*> m_BeingMade;
};

template <class T>
T& Lazy<T>::operator*() const {
    return m_Container->Get<T>();
}

namespace Detail {

template <class T>
inline constexpr bool PassedByValue = false;
template <class T>
inline constexpr bool PassedByValue<std::vector<T*>> = true;
template <class T>
inline constexpr bool PassedByValue<Lazy<T>> = true;

/// Stands for one parameter of Built's constructor, and becomes whatever that parameter asks for.
template <class Built>
struct Dependency {
    Container& scope;

    template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, Built> && !PassedByValue<std::remove_const_t<T>>)
    operator T&() const {
        return scope.Get<T>();
    }
    template <class T>
    operator std::vector<T*>() const {
        return scope.GetAll<T>();
    }
    template <class T>
    operator Lazy<T>() const {
        return Lazy<T>(scope);
    }
    // A copy of a service is never what a class wants, and would silently replace a member's default: a parameter or
    // a Deps member taken by value does not compile, its conversion ambiguous or deleted here. Take a reference, a
    // std::vector of pointers or a Lazy.
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, Built> && !PassedByValue<T>)
    operator T() const = delete;
};

template <class Built, std::size_t>
using DependencyAt = Dependency<Built>;

/// Stands for any member in an aggregate's braces, so that its members can be counted.
struct AnyMember {
    template <class T>
    operator T&() const;
};

template <class Record, std::size_t>
using AnyMemberAt = AnyMember;

/// How many members a plain record has, defaults included: the most initialisers its braces take. Fewer than the
/// members without a default do not fit either, so the count goes on past them.
template <class Record, std::size_t... Index>
consteval std::size_t MemberCount(std::index_sequence<Index...> = {}) {
    constexpr std::size_t MostMembers = 64;
    constexpr bool Fits = requires { Record{AnyMemberAt<Record, Index>{}...}; };
    constexpr bool TakesMore = requires { Record{AnyMemberAt<Record, Index>{}..., AnyMember{}}; };
    if constexpr (Fits && !TakesMore)
        return sizeof...(Index);
    else if constexpr (sizeof...(Index) < MostMembers)
        return MemberCount<Record>(std::make_index_sequence<sizeof...(Index) + 1>());
    else
        static_assert(sizeof...(Index) < MostMembers, "Deps is not a plain record of at most 64 members");
}

template <class Deps>
using MemberIndices = std::make_index_sequence<MemberCount<Deps>()>;

template <class Deps, std::size_t... Index>
consteval bool FillsEach(std::index_sequence<Index...>) {
    return requires(Container& scope) { Deps{DependencyAt<Deps, Index>{scope}...}; };
}

/// The container can fill every member of Deps, not only those before the first default.
template <class Deps>
concept FillableDeps = FillsEach<Deps>(MemberIndices<Deps>{});

/// Says what Deps may hold. A function of its own, so that every compiler goes on to Fill's braces, whose error names
/// the member's type.
template <class Deps>
void CheckFillable() {
    static_assert(FillableDeps<Deps>, "A member of Deps is neither a reference, a std::vector of pointers nor a Lazy");
}

/// Every member of Deps, from the scope. Braces fix the order in which they are made.
template <class Deps, std::size_t... Index>
Deps Fill(Container& scope, std::index_sequence<Index...>) {
    return Deps{DependencyAt<Deps, Index>{scope}...};
}

/// Every member of Deps, from the scope. A member that it cannot fill stops the build at the line that asks for Deps.
template <class Deps>
Deps Fill(Container& scope) {
    CheckFillable<Deps>();
    return Fill<Deps>(scope, MemberIndices<Deps>{});
}

/// Stands for one argument of Built's constructor whatever it takes, so that the arguments can be counted.
template <class Built>
struct AnyArgument {
    template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, Built>)
    operator T&() const;
    template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, Built>)
    operator T&&() const;
};

template <class Built, std::size_t>
using AnyArgumentAt = AnyArgument<Built>;

/// How many arguments the container gives T: the fewest that a constructor takes, or for a plain record the most
/// initialisers that its braces take.
template <class T, std::size_t... Index>
consteval std::size_t ArgumentCount(std::index_sequence<Index...> = {}) {
    constexpr std::size_t MostDependencies = 64;
    constexpr bool Fits = requires { T{AnyArgumentAt<T, Index>{}...}; };
    constexpr bool TakesMore = requires {
        requires std::is_aggregate_v<T>;
        T{AnyArgumentAt<T, Index>{}..., AnyArgument<T>{}};
    };
    static_assert(Fits || sizeof...(Index) < MostDependencies,
                  "The container cannot build this class: is it abstract, or does it take something by value?");
    if constexpr (Fits && !TakesMore)
        return sizeof...(Index);
    else if constexpr (sizeof...(Index) < MostDependencies)
        return ArgumentCount<T>(std::make_index_sequence<sizeof...(Index) + 1>());
    else
        return 0;
}

/// T, built from the scope. A parameter that the container cannot fill stops the build here, naming its type.
/// Braces fix the order in which the dependencies are made.
template <class T, std::size_t... Index>
T Construct(Container& scope, std::index_sequence<Index...>) {
    return T{DependencyAt<T, Index>{scope}...};
}
template <class T>
T Construct(Container& scope) {
    return Construct<T>(scope, std::make_index_sequence<ArgumentCount<T>()>());
}

} // namespace Detail

template <class T, class... Interfaces>
void Container::Add() {
    Register<T, Interfaces...>(+[]([[maybe_unused]] Container& scope) -> void* {
        if constexpr (requires(typename T::Deps deps) { T(deps); })
            return new T(Detail::Fill<typename T::Deps>(scope));
        else if constexpr (std::is_default_constructible_v<T>)
            return new T();
        else
            return new T(Detail::Construct<T>(scope));
    });
}

} // namespace Engine
