#pragma once

#include "engine/Ui/Pressable.h"

namespace Engine {

/// One choice from a list that opens on a click. Its parts are the text "Label" and the inactive template "Popup": a
/// button that covers the screen, with a "List" that holds a scroll view whose content has the toggle "Option".
/// While the list is open, its rows are named "Option0", "Option1" and so on.
class Dropdown : public Pressable {
public:
    explicit Dropdown(Node& node) : Pressable(node) {}
    void Configure(const LayoutElement& element);
    void Assemble(const LayoutElement& element);

    const std::vector<std::string>& options() const { return m_Options; }
    /// The value stays, as far as the new options reach.
    void SetOptions(std::vector<std::string> options);

    /// The chosen option's index. It is clamped to the options.
    int value() const { return m_Value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Stream<int> onValueChanged() { return m_OnValueChanged; }

    bool isOpen() const { return static_cast<bool>(m_Popup); }
    void Open();
    void Close();

private:
    void OnClicked() override { Open(); }
    void OnDisable() override;

    void AddRows(Node& rowTemplate);
    void PlaceList(Node& list, float contentHeight) const;

    Subject<int> m_OnValueChanged;
    Subscriptions m_PopupClicks;
    Handle<Node> m_Popup;
    std::vector<std::string> m_Options;
    int m_Value = 0;
};

} // namespace Engine
