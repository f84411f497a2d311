/*
 * Keeps one chosen index within a list of options and shows that option's text in the label.
 * Opening instantiates the popup template on the root canvas, clones a row for each option, fits
 * the list into the room on screen and scrolls to the current choice. A click beside the list
 * closes the popup, while a click on a row also sets the value. The click subscriptions are kept
 * together so that closing drops them all at once.
 */
#include "engine/Ui/Dropdown.h"

#include "engine/Ui/Button.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"

namespace Engine {

void Dropdown::Configure(const LayoutElement& element) {
    Pressable::Configure(element);
    m_Options = element.Get("options", m_Options);
    m_Value = element.Get("value", 0);
}

void Dropdown::Assemble(const LayoutElement& element) {
    Pressable::Assemble(element);
    SetValueWithoutNotify(m_Value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list hold indices into the old options, so the list goes before they are
    // replaced.
    Close();
    m_Options = std::move(options);
    SetValueWithoutNotify(m_Value);
}

void Dropdown::SetValue(int value) {
    const int before = m_Value;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and 2 chosen, a call with 9 publishes nothing.
    if (m_Value != before) m_OnValueChanged.Publish(int{m_Value});
}

void Dropdown::SetValueWithoutNotify(int value) {
    // Without options the upper bound is -1 and the outer max lifts it to 0, which is why the
    // label tests for an empty list before indexing.
    m_Value = std::max(0, std::min(value, static_cast<int>(m_Options.size()) - 1));
    Bind<Text>("Label").SetText(m_Options.empty() ? "" : m_Options[m_Value]);
}

void Dropdown::Open() {
    if (isOpen() || m_Options.empty() || !node().rootCanvas()) return;
    // On the canvas the list is in front of everything, and no scroll view around the drop-down cuts it off.
    m_Popup = node().Require("Popup").Instantiate(*node().rootCanvas());
    m_PopupClicks.Add(Watch(m_Popup->Get<Button>()->onClick(), [this] { Close(); }));

    Node& list = m_Popup->Require("List");
    Node& rowTemplate = list.Require("Option");
    AddRows(rowTemplate);
    ScrollView& scroll = *rowTemplate.GetInParents<ScrollView>();
    scroll.SetVerticalPosition(1);
    // List height less viewport height is the frame around the rows: 400 of content in a list of
    // 300 with a viewport of 280 asks for 420.
    PlaceList(list, scroll.content().size().y + list.size().y - scroll.viewportSize().y);
    scroll.CenterOn(list.Require(Format("Option{0}", m_Value)));
}

void Dropdown::AddRows(Node& rowTemplate) {
    for (int index = 0; index < std::ssize(m_Options); ++index) {
        Node& row = rowTemplate.Instantiate(*rowTemplate.parent());
        row.SetName(Format("Option{0}", index));
        for (Text* label : row.GetAll<Text>()) label->SetText(m_Options[index]);
        Toggle& toggle = *row.Get<Toggle>();
        toggle.SetOnWithoutNotify(index == m_Value);
        m_PopupClicks.Add(Watch(toggle.onClick(), [this, index] {
            Close();
            SetValue(index);
        }));
    }
}

/// Below the drop-down if there is more room there, and no taller than its layout made it.
void Dropdown::PlaceList(Node& list, float contentHeight) const {
    node().EditPose([](Pose& pose) { pose.scale = {1, 1}; }); // It is still dipped from the click.
    const Rect owner = node().screenRect();
    const float roomBelow = owner.y, roomAbove = ScreenSize.y - owner.max().y;
    const float wanted = std::min(contentHeight, list.size().y);
    // With 300 wanted, 200 below and 500 above, it opens upwards. With only 150 above, it opens
    // downwards and is cut to 200.
    const bool opensDown = roomBelow >= std::min(wanted, roomAbove);
    const Vec2 size{std::max(owner.width, list.size().x), std::min(wanted, opensDown ? roomBelow : roomAbove)};
    list.SetSize(size);
    // Clamps the centre so that the list stays within the screen's sides. If it is wider than the
    // screen, the outer max wins and the left edge stays at 0.
    list.SetScreenPosition({std::max(size.x / 2, std::min(owner.center().x, ScreenSize.x - size.x / 2)),
                            opensDown ? owner.y - size.y / 2 : owner.max().y + size.y / 2});
}

void Dropdown::Close() {
    m_PopupClicks.Clear();
    if (m_Popup) m_Popup->Destroy();
}

void Dropdown::OnDisable() {
    Pressable::OnDisable();
    Close();
}

} // namespace Engine
