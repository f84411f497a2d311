/*
 * Turns pointer events into two flags, held and inside, and derives the look of a widget from them
 * and from whether it is interactable. The handlers update the flags first and then call
 * ShowPress, which picks the picture and places the face. The late update eases the scale on its
 * own, reading the same flags. Assemble relies on what Configure has read.
 */
#include "engine/Ui/Pressable.h"

#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Engine {
namespace {

constexpr float DefaultDipScale = 0.94f;
constexpr float DipSeconds = 0.06f;
constexpr float RiseSeconds = 0.12f;
constexpr float FaceSink = 6;
constexpr Color DisabledTint{0.72f, 0.72f, 0.72f, 0.75f};
constexpr float DisabledFaceOpacity = 0.8f;

} // namespace

Pressable::Pressable(Node& node) : Component(node) {
    node.GetOrAdd<TouchArea>();
}

void Pressable::Configure(const LayoutElement& element) {
    if (element.Has("sprite")) node().Add<Image>().Configure(element);
    m_DisabledSprite = ReadSprite(element, "disabledSprite");
    m_DipScale = element.Get("dip", DefaultDipScale);
    m_IsInteractable = element.Get("interactable", true);
    node().Get<TouchArea>()->SetMinimumSize(element.Get("minTouchSize", Vec2{}));
}

void Pressable::Assemble(const LayoutElement&) {
    for (Node* child : node().children())
        if (child->name() == "Face") m_Face = child;
    // A widget that starts out interactable keeps the pose it came with.
    if (!m_IsInteractable) ShowInteractable();
}

const SpriteInfo* Pressable::ReadSprite(const LayoutElement& element, std::string_view attribute) const {
    const auto name = element.Find<std::string>(attribute);
    return name ? &world().sprites().Get(*name) : nullptr;
}

Image* Pressable::image() const {
    return node().Get<Image>();
}

void Pressable::SetInteractable(bool interactable) {
    // Setting the same value again changes nothing, so a tint set elsewhere survives it.
    if (std::exchange(m_IsInteractable, interactable) != interactable) ShowInteractable();
}

void Pressable::ShowInteractable() {
    ShowPress();
    // Without a disabled sprite the whole node is tinted. With one, ShowPress has already swapped
    // the picture, and just the face and the texts are toned down.
    if (!m_DisabledSprite) {
        node().EditPose([&](Pose& pose) { pose.tint = m_IsInteractable ? Color::White() : DisabledTint; });
        return;
    }
    if (m_Face) m_Face->EditPose([&](Pose& pose) { pose.opacity = m_IsInteractable ? 1 : DisabledFaceOpacity; });
    for (Text* text : node().GetAll<Text>()) text->SetMuted(!m_IsInteractable);
}

void Pressable::ShowPress() {
    Image* picture = image();
    if (!picture) return;
    const bool isDown = isPressed() && m_IsInteractable;
    // A picture "Blue" looks for "Blue_Pressed". If there is none, the face stays up and the press
    // shows in the scale alone.
    const SpriteInfo* pressed =
        isDown ? world().sprites().Find(std::string(picture->spriteName()) + "_Pressed") : nullptr;
    picture->SetOverrideSprite(m_IsInteractable ? pressed : m_DisabledSprite);
    if (m_Face) m_Face->EditPose([&](Pose& pose) { pose.offset.y = pressed ? -FaceSink : 0; });
}

void Pressable::OnPointerDown(const PointerEvent& event) {
    if (!m_IsInteractable) return;
    m_IsHeld = m_IsPointerInside = true;
    ShowPress();
    m_OnPointerDown.Publish(event);
}

void Pressable::OnPointerUp(const PointerEvent& event) {
    // Interactability is not checked here, so a press still ends if the widget was disabled under
    // the finger. The flag falls before ShowPress reads it.
    if (!std::exchange(m_IsHeld, false)) return;
    ShowPress();
    m_OnPointerUp.Publish(event);
}

void Pressable::OnPointerClick(const PointerEvent&) {
    if (m_IsInteractable) OnClicked();
}

void Pressable::OnPointerEnter(const PointerEvent&) {
    m_IsPointerInside = true;
    if (m_IsHeld) ShowPress();
}

void Pressable::OnPointerExit(const PointerEvent& event) {
    if (event.pointerId == HoverPointer) return;
    m_IsPointerInside = false;
    if (m_IsHeld) ShowPress();
}

void Pressable::OnDisable() {
    if (std::exchange(m_Dip, 0.0f) > 0) node().EditPose([](Pose& pose) { pose.scale = {1, 1}; });
    // A hidden node hears no more of the finger, so the press ends here.
    Pressable::OnPointerUp({});
}

void Pressable::OnLateUpdate() {
    const bool isDown = isPressed() && m_IsInteractable;
    // At rest the pose is left to any animation that plays on the node.
    if (!isDown && m_Dip == 0) return;
    // A frame of 0.03 s adds a half on the way down and takes off a quarter on the way up. The
    // clamp lands on exactly 0, which the check above needs to let go of the pose.
    m_Dip = Clamp01(m_Dip + loop().deltaTime() / (isDown ? DipSeconds : -RiseSeconds));
    const float scale = Lerp(1.0f, m_DipScale, m_Dip);
    node().EditPose([&](Pose& pose) { pose.scale = {scale, scale}; });
}

} // namespace Engine
