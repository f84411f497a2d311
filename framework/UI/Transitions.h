#pragma once

#include "engine/Scene/Animator.h"
#include "framework/Common/ILogger.h"
#include "framework/UI/ITransition.h"

namespace Corvane {

/// Shows its child "Cover" between the states "MoveIn" and "MoveOut".
class CoverView : public Component {
public:
    explicit CoverView(Node& node) : Component(node) { m_Cover.SetActive(false); }

    Task<> StartView();
    Task<> EndView();

private:
    Animator& m_Animator = Bind<Animator>();
    Node& m_Cover = BindNode("Cover");
};

class TransitionView final : public CoverView {
    using CoverView::CoverView;
};

class PuzzleTransitionView final : public CoverView {
    using CoverView::CoverView;
};

/// Remembers whether its cover is up, so that a repeated Start or End does nothing.
class CoverPresenter : public Owner {
public:
    CoverPresenter(CoverView& view, ILogger& logger) : Owner(view.loop()), m_View(view), m_Logger(logger) {}

    bool isTransitioning() const { return m_IsTransitioning; }
    Task<> Cover();
    Task<> Uncover();

private:
    CoverView& m_View;
    ILogger& m_Logger;
    bool m_IsTransitioning = false;
    /// From the cover's coming to its going, loading included: the player waits for what comes next.
    FullRate m_FullRate;
};

class Transition final : public ITransition {
public:
    Transition(TransitionView& view, ILogger& logger) : m_Presenter(view, logger), m_Logger(logger) {}

    Task<> Start() override;
    Task<> End() override { return m_Presenter.Uncover(); }

private:
    CoverPresenter m_Presenter;
    ILogger& m_Logger;
};

class PuzzleTransition final : public IPuzzleTransition {
public:
    PuzzleTransition(PuzzleTransitionView& view, ILogger& logger) : m_Presenter(view, logger) {}

    Task<> Start() override { return m_Presenter.Cover(); }
    Task<> End() override { return m_Presenter.Uncover(); }

private:
    CoverPresenter m_Presenter;
};

/// For the developer scenes, which have no store to hide.
class MockPuzzleTransition final : public IPuzzleTransition {
public:
    Task<> Start() override { return {}; }
    Task<> End() override { return {}; }
};

} // namespace Corvane
