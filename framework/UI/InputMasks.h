/*
 * Blocks touches during a screen change by passing one signal down a chain. PreProcess on the
 * controller reaches the presenter's On, which enables the view's touch area; PostProcess takes
 * the same path to Off. The presenter also remembers the state, which viewMask reports without
 * asking the view.
 */
#pragma once

// While a page or a dialog changes, an invisible mask keeps touches from the screens that close and open.
// The two masks are alike but for the kind of `Screen` whose changes switch them.

#include "engine/Scene/Pointer.h"
#include "framework/Common/Screen.h"

namespace Corvane {

// The parameter is not used in the body. It makes the page mask and the dialog mask distinct
// types, so that one cannot be passed where the other is expected.
template <class Screen>
class IInputMaskView {
public:
    virtual ~IInputMaskView() = default;
    virtual void On() = 0;
    virtual void Off() = 0;
};

template <class Screen>
class InputMaskView final : public Component, public IInputMaskView<Screen> {
public:
    // The area is fetched or added by its member initializer before this body runs, so it can be
    // switched off here. A new mask therefore lets touches through, in step with the presenter's
    // initial false.
    explicit InputMaskView(Node& node) : Component(node) { m_Area.SetEnabled(false); }

    void On() override { m_Area.SetEnabled(true); }
    void Off() override { m_Area.SetEnabled(false); }

private:
    TouchArea& m_Area = node().template GetOrAdd<TouchArea>();
};

template <class Screen>
class IInputMaskPresenter {
public:
    virtual ~IInputMaskPresenter() = default;
    virtual bool viewMask() const = 0;
    virtual void On() = 0;
    virtual void Off() = 0;
};

template <class Screen>
class InputMaskPresenter final : public IInputMaskPresenter<Screen> {
public:
    explicit InputMaskPresenter(IInputMaskView<Screen>& view) : m_View(view) {}

    bool viewMask() const override { return m_IsOn; }
    void On() override {
        m_View.On();
        m_IsOn = true;
    }
    void Off() override {
        m_View.Off();
        m_IsOn = false;
    }

private:
    IInputMaskView<Screen>& m_View;
    // A flag and not a count: after two calls of On, a single Off lifts the mask.
    bool m_IsOn = false;
};

// Joins the hooks before and after a change in one object, so that the same mask is raised and
// lifted. On and Off stay out of this interface.
template <class Screen>
class IInputMaskController : public IPreChange<Screen>, public IPostChange<Screen> {
public:
    virtual bool viewMask() const = 0;
};

template <class Screen>
class InputMaskController final : public IInputMaskController<Screen> {
public:
    explicit InputMaskController(IInputMaskPresenter<Screen>& presenter) : m_Presenter(presenter) {}

    bool viewMask() const override { return m_Presenter.viewMask(); }
    void PreProcess() override { m_Presenter.On(); }
    void PostProcess() override { m_Presenter.Off(); }

private:
    IInputMaskPresenter<Screen>& m_Presenter;
};

using IMenuMaskView = IInputMaskView<IMenu>;
using MenuMaskView = InputMaskView<IMenu>;
using IMenuMaskPresenter = IInputMaskPresenter<IMenu>;
using MenuMaskPresenter = InputMaskPresenter<IMenu>;
using IMenuMaskController = IInputMaskController<IMenu>;
using MenuMaskController = InputMaskController<IMenu>;

using IModalMaskView = IInputMaskView<IModal>;
using ModalMaskView = InputMaskView<IModal>;
using IModalMaskPresenter = IInputMaskPresenter<IModal>;
using ModalMaskPresenter = InputMaskPresenter<IModal>;
using IModalTransitionMaskController = IInputMaskController<IModal>;
using ModalTransitionMaskController = InputMaskController<IModal>;

} // namespace Corvane
