#pragma once

#include "engine/Scene/Key.h"
#include "engine/Scene/Pointer.h"

namespace Engine {

class Text;
struct SpriteInfo;

/// Text that the player types, pastes or composes with an input method. A tap begins the edit; Enter or a press
/// elsewhere ends it. Its parts are the descendants "Value" and "Placeholder", both texts, and "Caret" inside "Value".
class TextField : public Component, public IPointerHandler {
public:
    static constexpr bool comesFromLayout = true;

    /// What may be typed. A password is any text, shown as dots.
    enum class Content { Any, Integer, Digits, Alphanumeric, Password };

    explicit TextField(Node& node);
    void Configure(const LayoutElement& element);
    void Assemble(const LayoutElement& element);

    std::string text() const;
    /// Cut to the character limit.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// 0 is no limit.
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit) { m_CharacterLimit = limit; }
    bool interactable() const override { return m_IsInteractable; }
    void SetInteractable(bool interactable);

    bool isFocused() const { return m_IsFocused; }
    void Focus();
    void Unfocus();

    /// Every change, by the player or by `SetText`.
    Stream<std::string> onValueChanged() { return m_OnValueChanged; }
    Stream<std::string> onEndEdit() { return m_OnEndEdit; }

private:
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override { Unfocus(); }
    void OnLateUpdate() override;

    void OnKey(Key key);
    void Insert(std::string_view typed);
    bool Accepts(char32_t character, const std::u32string& text, std::size_t at) const;
    void Erase(std::size_t at);
    void Edit(std::u32string text, std::size_t caret);
    void MoveCaret(std::size_t caret);
    void ShowText();
    void ShowCaret();
    Vec2 CaretPoint(std::size_t index) const;

    Subject<std::string> m_OnValueChanged;
    Subject<std::string> m_OnEndEdit;
    Subscriptions m_Typing;
    Handle<Text> m_ValueText;
    Handle<Node> m_Placeholder;
    Handle<Node> m_CaretNode;
    const SpriteInfo* m_FocusedSprite = nullptr;

    std::u32string m_Text;
    std::u32string m_Composition;
    std::size_t m_Caret = 0;
    double m_BlinkStart = 0;
    Content m_Content = Content::Any;
    int m_CharacterLimit = 0;
    bool m_IsMultiline = false;
    bool m_IsInteractable = true;
    bool m_IsFocused = false;
    bool m_IsAllSelected = false;
};

} // namespace Engine
