#pragma once

#include "engine/Scene/Component.h"
#include "framework/Common/Corvane.h"

namespace Corvane {

/// Keeps the whole reference screen in the camera's view: `<CameraAdjuster param.pixelsPerUnit="89"/>`.
class CameraAdjuster final : public Component {
public:
    explicit CameraAdjuster(Node& node) : Component(node) {}

    void SetPixelsPerUnit(float pixels);
    /// Half the visible height in units, on a screen of that size.
    float OrthographicSizeFor(Vec2 screen) const;

private:
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void Fit();

    float m_Width = node().param<float>("width", ScreenSize.x);
    float m_Height = node().param<float>("height", ScreenSize.y);
    float m_PexelPerUnit = node().param<float>("pixelsPerUnit", PixelsPerUnit);
};

/// Covers the whole canvas, wherever in it the node stands: `<FullScreen>`.
class FullScreenAdjuster final : public Component {
public:
    explicit FullScreenAdjuster(Node& node) : Component(node) {}

private:
    void OnStart() override;
};

/// Keeps a rectangle inside the screen's safe area: `<SafeArea>`, with `param.top="false"` for an edge that may leave
/// it.
class SafeAreaAdjuster final : public Component {
public:
    explicit SafeAreaAdjuster(Node& node) : Component(node) {}

    void Fit(Rect safeArea, Vec2 screen);

private:
    // A window has no notch: all of it is safe.
    void OnStart() override { Fit(Rect::FromCorners({}, ScreenSize), ScreenSize); }
};

} // namespace Corvane
