/*
 * Fits the camera and two kinds of node to the screen. The camera's size is worked out anew on
 * each fit, while the node adjusters set anchors on their own node.
 */
#include "framework/UI/Adjusters.h"

#include "engine/Scene/World.h"

namespace Corvane {

void CameraAdjuster::SetPixelsPerUnit(float pixels) {
    m_PexelPerUnit = pixels;
    Fit();
}

float CameraAdjuster::OrthographicSizeFor(Vec2 screen) const {
    // A screen narrower than the reference widens the view until the full width fits. With a
    // 1000x2000 reference at 100 pixels per unit, a 500x2000 screen shows 4000 pixels of height,
    // so the size is 20; a wider screen keeps 2000 and gets 10.
    const bool isNarrow = screen.x / screen.y < m_Width / m_Height;
    const float visiblePixels = isNarrow ? m_Width * screen.y / screen.x : m_Height;
    return visiblePixels / m_PexelPerUnit / 2;
}

void CameraAdjuster::Fit() {
    world().camera().SetOrthographicSize(OrthographicSizeFor(ScreenSize));
}

void FullScreenAdjuster::OnStart() {
    constexpr Vec2 Middle{0.5f, 0.5f};
    const Node* canvas = node().rootCanvas();
    if (!canvas) return;
    node().SetAnchors(Middle, Middle);
    node().SetPivot(Middle);
    node().SetSize(canvas->size());
    node().SetWorldPosition(canvas->worldPosition());
}

void SafeAreaAdjuster::Fit(Rect safeArea, Vec2 screen) {
    // An edge follows the safe area unless its parameter says otherwise; one that does not stays
    // at 0 or 1.
    const auto follows = [this](std::string_view edge) { return node().param<bool>(edge, true); };
    node().Fill();
    node().SetAnchors(
        {follows("left") ? safeArea.x / screen.x : 0, follows("bottom") ? safeArea.y / screen.y : 0},
        {follows("right") ? safeArea.max().x / screen.x : 1, follows("top") ? safeArea.max().y / screen.y : 1});
}

} // namespace Corvane
