#pragma once

#include "engine/Ui/Button.h"
#include "framework/Common/Corvane.h"

namespace Corvane {

/// What a layout's `<Button>` is in this game: a flurry of taps counts as one. It plays no sound of its own.
class ButtonBase : public Button {
public:
    static constexpr int DefaultEnableSpan = 100;

    explicit ButtonBase(Node& node) : Button(node) {}

    /// At most one click in every `enableSpan`.
    Stream<> onClickObserve() { return onClick(); }

    /// In milliseconds. It is read once, at start-up; a layout sets it as `param.enableSpan`.
    int enableSpan() const { return m_EnableSpan; }
    void SetEnableSpan(int milliseconds) { m_EnableSpan = milliseconds; }

    Color baseColor() const { return m_BaseColor; }
    void SetBaseColor(Color color) { m_BaseColor = color; }

protected:
    void OnStart() override;
    void OnClicked() override;

private:
    int m_EnableSpan = node().param<int>("enableSpan", DefaultEnableSpan);
    Seconds m_Window = std::chrono::milliseconds(m_EnableSpan);
    double m_NextClickTime = 0;
    Color m_BaseColor;
};

} // namespace Corvane
