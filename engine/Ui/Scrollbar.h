#pragma once

#include "engine/Scene/Pointer.h"

namespace Engine {

/// A track with a child "Handle" that can be dragged along its longer side. The value is 0 at the left or the bottom.
class Scrollbar : public Component, public IPointerHandler, public IDragHandler {
public:
    static constexpr bool comesFromLayout = true;

    explicit Scrollbar(Node& node);
    void Configure(const LayoutElement& element);
    void Assemble(const LayoutElement& element);

    float value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    Stream<float> onValueChanged() { return m_OnValueChanged; }

    /// With two or more, the value is always one of that many evenly spaced ones.
    int steps() const { return m_Steps; }
    void SetSteps(int steps);
    /// The handle's share of the track.
    float handleSize() const { return m_HandleSize; }
    void SetHandleSize(float share);
    bool isVertical() const;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnResized() override { PlaceHandle(); }

    float handleShare() const;
    float ShareAt(Vec2 screenPoint) const;
    void PlaceHandle();

    Subject<float> m_OnValueChanged;
    Handle<Node> m_Handle;
    float m_Value = 0;
    float m_HandleSize = 0;
    float m_Grip = 0; // Where the finger holds the handle, from its start, as a share of the track.
    int m_Steps = 0;
};

} // namespace Engine
