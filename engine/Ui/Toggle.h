#pragma once

#include "engine/Ui/Pressable.h"

namespace Engine {

class ToggleGroup;

/// On or off, and switched by a click. Descendants named "On" and "Off" show in that state only, and one named "Knob"
/// slides. It starts in the nearest `ToggleGroup` above it, if there is one.
class Toggle : public Pressable {
public:
    explicit Toggle(Node& node) : Pressable(node) {}
    void Configure(const LayoutElement& element);
    void Assemble(const LayoutElement& element);

    bool isOn() const { return m_IsOn; }
    /// In a group, the others go off, and say so, before this one says that it is on.
    void SetOn(bool on) { Switch(on, true); }
    /// Nobody hears of it, nor of the others going off.
    void SetOnWithoutNotify(bool on) { Switch(on, false); }

    ToggleGroup* group() const { return m_Group.get(); }
    void SetGroup(ToggleGroup* group);

    /// Every change, by a click or by code.
    Stream<bool> onValueChanged() { return m_OnValueChanged; }
    /// Every click, with the state after it, and after any `onValueChanged`.
    Stream<bool> onClick() { return m_OnClick; }

protected:
    void OnClicked() override;
    void OnLateUpdate() override;
    void ListSprites(std::vector<const SpriteInfo*>& sprites) const override {
        Pressable::ListSprites(sprites);
        sprites.insert(sprites.end(), {m_OnSprite, m_OffSprite});
    }

private:
    friend class ToggleGroup;

    void Switch(bool on, bool notify);
    void ShowState();

    Subject<bool> m_OnValueChanged;
    Subject<bool> m_OnClick;
    Handle<ToggleGroup> m_Group;
    Handle<Node> m_OnPart;
    Handle<Node> m_OffPart;
    Handle<Node> m_Knob;
    const SpriteInfo* m_OnSprite = nullptr;
    const SpriteInfo* m_OffSprite = nullptr;
    float m_KnobTravel = 0;
    bool m_IsKnobSliding = false;
    bool m_IsOn = false;
};

/// Toggles of which at most one is on. Unless it allows none, a click on that one leaves it on.
class ToggleGroup : public Component {
public:
    explicit ToggleGroup(Node& node) : Component(node) {}
    void Configure(const LayoutElement& element);

    bool allowsNone() const { return m_AllowsNone; }
    void SetAllowsNone(bool allows) { m_AllowsNone = allows; }
    /// In the order in which they joined.
    std::vector<Toggle*> toggles() const;
    /// Null if all are off.
    Toggle* selected() const;
    void SetAllOff(bool notify = true) { SwitchOffAllBut(nullptr, notify); }

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Handle<Toggle>> m_Toggles;
    bool m_AllowsNone = false;
};

} // namespace Engine
