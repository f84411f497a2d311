#pragma once

#include "engine/Scene/Pointer.h"

namespace Engine {

class Image;
struct SpriteInfo;

/// What buttons, toggles and drop-downs share: the node catches touches, dips under a finger, and looks grey and
/// ignores clicks while it is not interactable. A child named "Face" sinks with the pressed picture.
class Pressable : public Component, public IPointerHandler {
public:
    static constexpr bool comesFromLayout = true;

    void Configure(const LayoutElement& element);
    void Assemble(const LayoutElement& element);

    bool interactable() const override { return m_IsInteractable; }
    void SetInteractable(bool interactable);
    bool isPressed() const { return m_IsHeld && m_IsPointerInside; }
    /// The picture on the widget's own node, or null.
    Image* image() const;

    /// Only while interactable; a press that has begun always ends.
    Stream<PointerEvent> onPointerDown() { return m_OnPointerDown; }
    Stream<PointerEvent> onPointerUp() { return m_OnPointerUp; }

protected:
    explicit Pressable(Node& node);

    virtual void OnClicked() = 0;
    void ListSprites(std::vector<const SpriteInfo*>& sprites) const override { sprites.push_back(m_DisabledSprite); }
    /// The sprite that an attribute names, or null.
    const SpriteInfo* ReadSprite(const LayoutElement& element, std::string_view attribute) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void ShowPress();
    void ShowInteractable();

    Subject<PointerEvent> m_OnPointerDown;
    Subject<PointerEvent> m_OnPointerUp;
    Handle<Node> m_Face;
    const SpriteInfo* m_DisabledSprite = nullptr;
    float m_DipScale = 1;
    float m_Dip = 0; // From 0, at rest, to 1.
    bool m_IsInteractable = true;
    bool m_IsHeld = false;
    bool m_IsPointerInside = false;
};

} // namespace Engine
