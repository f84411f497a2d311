#pragma once

#include "framework/Common/Corvane.h"

namespace Corvane {

/// The number of a page or a dialog. The game's enumerations convert to it and compare with it.
struct ScreenIndex {
    int value;

    constexpr ScreenIndex(int number = 0) : value(number) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    constexpr ScreenIndex(Enum member) : value(static_cast<int>(member)) {}

    constexpr auto operator<=>(const ScreenIndex&) const = default;
};

namespace MenuDefine {
/// No page.
inline constexpr ScreenIndex emptyIndex = -1;
} // namespace MenuDefine

namespace ModalDefine {
/// No dialog. Changing to it closes them all.
inline constexpr ScreenIndex emptyIndex = -1;
} // namespace ModalDefine

/// A full-screen page. A scene shows one at a time.
class IMenu {
public:
    virtual ~IMenu() = default;

    virtual ScreenIndex selfIndex() const = 0;
    /// As soon as the page is asked for, while the page before it still closes: it names what it will build, which is
    /// then read on another thread meanwhile.
    virtual void Foresee() {}
    virtual Task<> Begin() = 0;
    /// Every frame while the page is current, in seconds.
    virtual void Update(float deltaTime) = 0;
    virtual Task<> Close() = 0;
};

/// A dialog. Those that are open form a stack above the page.
class IModal {
public:
    virtual ~IModal() = default;

    virtual ScreenIndex selfIndex() const = 0;
    virtual Task<> Begin() = 0;
    /// Every frame while the dialog is on the stack, in seconds; also while Begin still runs.
    virtual void Tick(float deltaTime) = 0;
    virtual Task<> Close() = 0;
    /// After Begin or Close has failed: takes away whatever is still shown, with none of Close's consequences.
    virtual Task<> Withdraw() { return {}; }
};

/// Stands between a page or dialog and its view.
class IPresenter {
public:
    virtual ~IPresenter() = default;

    virtual Task<> Open() = 0;
    virtual Task<> Close() = 0;
};

/// Runs before every change of a `Screen`.
template <class Screen>
class IPreChange {
public:
    virtual ~IPreChange() = default;
    virtual void PreProcess() = 0;
};

/// Runs after every change of a `Screen`, also after one that failed.
template <class Screen>
class IPostChange {
public:
    virtual ~IPostChange() = default;
    virtual void PostProcess() = 0;
};

using IPreMenuChange = IPreChange<IMenu>;
using IPostMenuChange = IPostChange<IMenu>;
using IPreModalChange = IPreChange<IModal>;
using IPostModalChange = IPostChange<IModal>;

} // namespace Corvane
