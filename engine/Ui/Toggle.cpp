/*
 * Keeps an on/off state in step with its visible parts and with the other toggles of a group.
 * Clicks and code both end in `Switch`, which sets the state, shows it, has the group put the
 * others out and then publishes. Toggle and group refer to each other by handles, so the group's
 * list may hold dead entries until the next one joins.
 */
#include "engine/Ui/Toggle.h"

#include "engine/Ui/Image.h"

namespace Engine {
namespace {

constexpr float KnobSeconds = 0.1f;

} // namespace

void Toggle::Configure(const LayoutElement& element) {
    Pressable::Configure(element);
    m_OffSprite = ReadSprite(element, "sprite");
    m_OnSprite = ReadSprite(element, "onSprite");
    m_KnobTravel = element.Get("knobTravel", 0.0f);
    m_IsOn = element.Get("on", false);
    // Comes after `m_IsOn` is read, since a toggle that joins while on puts out those already
    // there: of two that start on, the later to join stays on.
    if (element.Get("grouped", true)) SetGroup(node().GetInParents<ToggleGroup>());
}

void Toggle::Assemble(const LayoutElement& element) {
    Pressable::Assemble(element);
    m_OnPart = node().Find("On");
    m_OffPart = node().Find("Off");
    m_Knob = node().Find("Knob");
    ShowState();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group) std::erase(m_Group->m_Toggles, Handle<Toggle>(this));
    m_Group = group;
    if (!group) return;
    std::erase_if(group->m_Toggles, [](const Handle<Toggle>& toggle) { return !toggle; });
    group->m_Toggles.emplace_back(this);
    if (m_IsOn) group->SwitchOffAllBut(this, true);
}

void Toggle::Switch(bool on, bool notify) {
    // Also ends the round through a group, as those already off do nothing.
    if (on == m_IsOn) return;
    m_IsOn = on;
    ShowState();
    if (on && m_Group) m_Group->SwitchOffAllBut(this, notify);
    // A subscriber to another toggle's change may have switched this one back meanwhile; the
    // outdated state is then not published.
    if (notify && m_IsOn == on) m_OnValueChanged.Publish(on);
}

void Toggle::OnClicked() {
    const bool mustStayOn = m_IsOn && m_Group && !m_Group->allowsNone();
    // Set before `SetOn`, or `ShowState` would put the knob at its new end at once.
    m_IsKnobSliding = static_cast<bool>(m_Knob);
    if (!mustStayOn) SetOn(!m_IsOn);
    m_OnClick.Publish(bool{m_IsOn});
}

void Toggle::ShowState() {
    if (m_OnPart) m_OnPart->SetActive(m_IsOn);
    if (m_OffPart) m_OffPart->SetActive(!m_IsOn);
    if (m_OnSprite && image()) image()->SetSprite(m_IsOn ? m_OnSprite : m_OffSprite);
    if (m_Knob && !m_IsKnobSliding)
        m_Knob->EditPose([&](Pose& pose) { pose.offset.x = m_IsOn ? m_KnobTravel : -m_KnobTravel; });
}

void Toggle::OnLateUpdate() {
    Pressable::OnLateUpdate();
    if (!m_IsKnobSliding || !m_Knob) return;
    const Vec2 target{m_IsOn ? m_KnobTravel : -m_KnobTravel, 0};
    m_Knob->EditPose([&](Pose& pose) {
        // The whole way is twice the travel and takes `KnobSeconds`: with a travel of 20 and
        // frames of 0.02 s, each step is 40 * 0.02 / 0.1 = 8, so five frames.
        pose.offset = MoveTowards(pose.offset, target, 2 * m_KnobTravel * loop().deltaTime() / KnobSeconds);
        m_IsKnobSliding = pose.offset != target;
    });
}

void ToggleGroup::Configure(const LayoutElement& element) {
    m_AllowsNone = element.Get("allowNone", false);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    // A copy, so that a toggle joining or leaving during `SwitchOffAllBut` does not upset its
    // loop.
    std::vector<Toggle*> alive;
    for (const Handle<Toggle>& toggle : m_Toggles)
        if (toggle) alive.push_back(toggle.get());
    return alive;
}

Toggle* ToggleGroup::selected() const {
    for (Toggle* toggle : toggles())
        if (toggle->isOn()) return toggle;
    return nullptr;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    for (Toggle* toggle : toggles())
        if (toggle != kept) toggle->Switch(false, notify);
}

} // namespace Engine
