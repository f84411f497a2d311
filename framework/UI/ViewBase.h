#pragma once

#include "framework/UI/AnimationUtility.h"
#include "framework/UI/Widgets.h"

namespace Corvane {

/// The visible half of a page, a dialog or an overlay, as its presenter sees it.
class IView {
public:
    virtual ~IView() = default;

    /// Shows the view, and finishes with its opening animation.
    virtual Task<> Open() = 0;
    /// Finishes when the view is hidden, or gone.
    virtual Task<> Close() = 0;
    /// Destroys the view.
    virtual void Dispose() = 0;
};

/// A view is hidden until it is opened, and plays the states "MoveIn" and "MoveOut" of its layout's root, if that has
/// any. A view that overrides Open or Close calls this one within its own.
class ViewBase : public Component, public IView {
public:
    explicit ViewBase(Node& node);

    Task<> Open() override;
    Task<> Close() override;
    void Dispose() override { node().Destroy(); }

protected:
    void OnStart() override;
    /// Plays one state on every animator of the list.
    Task<> PlayAnimation(std::string_view animationName);
    /// Shows the state's first pose on every animator of the list, and keeps it until something is played.
    void HoldFirstPose(std::string_view animationName);
    /// Leaves a line and a key for the crash reporter.
    void Trace(std::string_view prefix, std::string_view key) const;

    std::vector<Handle<Animator>> m_AnimatorList;

private:
    Task<> MoveOut();

    bool m_WasOpened = false;
};

} // namespace Corvane
