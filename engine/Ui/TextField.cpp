/*
 * Edits a line or a block of text held as code points, so that the caret and the limit count
 * characters and not bytes; UTF-8 is used only towards the value's Text and the listeners. Focus
 * subscribes to the input, whose keys and typed text pass through OnKey, Insert and Erase to Edit,
 * which stores, shows and publishes the result. An unfinished composition is shown at the caret
 * but stays out of the text until it arrives through Insert. Assemble must have bound the parts
 * before text is set or the field is focused.
 */
#include "engine/Ui/TextField.h"

#include "engine/Core/Utf8.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Engine {
namespace {

constexpr double BlinkSeconds = 1;
constexpr float CaretWidth = 4;
constexpr float CaretHeight = 1.15f; // In ems.
constexpr float SelectionOpacity = 0.3f;
constexpr float DisabledOpacity = 0.6f;

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool IsLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

/// An input method that is left switched on types wide digits and letters.
char32_t Narrowed(char32_t character) {
    // Both ranges run in the same order, so the distance from the first wide character carries
    // over: U+FF21 is 0x20 past U+FF01, and 0x21 + 0x20 gives 0x41, a plain A.
    return character >= U'！' && character <= U'～' ? character - U'！' + U'!' : character;
}

} // namespace

TextField::TextField(Node& node) : Component(node) {
    node.GetOrAdd<TouchArea>();
}

void TextField::Configure(const LayoutElement& element) {
    Image::AddBackground(node(), element);
    if (const auto name = element.Find<std::string>("focusedSprite")) m_FocusedSprite = &world().sprites().Get(*name);
    m_Content = element.Choose<Content>("content",
                                        {{"any", Content::Any},
                                         {"integer", Content::Integer},
                                         {"digits", Content::Digits},
                                         {"alphanumeric", Content::Alphanumeric},
                                         {"password", Content::Password}},
                                        Content::Any);
    m_CharacterLimit = element.Get("limit", 0);
    m_IsMultiline = element.Get("multiline", false);
    SetInteractable(element.Get("interactable", true));
}

void TextField::Assemble(const LayoutElement& element) {
    m_ValueText = Bind<Text>("Value");
    m_Placeholder = node().Find("Placeholder");
    m_CaretNode = node().Require("Value/Caret");
    m_CaretNode->SetActive(false);

    TextFormat format = m_ValueText->format();
    // A minimum of 0 turns shrinking off in the typesetter, so a long text keeps its size and
    // ShowCaret slides it instead.
    format.minSize = 0;
    format.wraps = m_IsMultiline;
    if (m_IsMultiline) format.verticalAlign = TextAlign::Start;
    m_ValueText->SetFormat(format);
    // Besides showing tags as typed, this keeps one laid-out character for each one in the field,
    // which CaretPoint needs to look them up by index.
    m_ValueText->SetRich(false);
    SetTextWithoutNotify(element.Get<std::string>("text", ""));
}

std::string TextField::text() const {
    return Utf8::Encode(m_Text);
}

void TextField::SetText(std::string_view text) {
    const std::u32string before = m_Text;
    SetTextWithoutNotify(text);
    // Compared after the cut to the limit: with a limit of 3 and "abc" in place, setting "abcd"
    // publishes nothing.
    if (m_Text != before) m_OnValueChanged.Publish(this->text());
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    if (m_CharacterLimit > 0 && std::ssize(characters) > m_CharacterLimit) characters.resize(m_CharacterLimit);
    // A listener that writes back what was typed must not move the caret.
    if (characters != m_Text) MoveCaret(characters.size());
    m_Text = std::move(characters);
    ShowText();
}

void TextField::SetInteractable(bool interactable) {
    m_IsInteractable = interactable;
    node().EditPose([&](Pose& pose) { pose.opacity = interactable ? 1 : DisabledOpacity; });
    if (!interactable) Unfocus();
}

void TextField::Focus() {
    if (m_IsFocused || !m_IsInteractable || !activeAndEnabled()) return;
    // Must come before SetTypingArea below, because the field that loses the focus resets the
    // typing area.
    for (TextField* other : world().root().GetAll<TextField>()) other->Unfocus();
    m_IsFocused = true;
    MoveCaret(m_Text.size());
    if (Image* frame = node().Get<Image>()) frame->SetOverrideSprite(m_FocusedSprite);

    Input& input = world().input();
    m_Typing.Add(Watch(input.onKeyDown(), [this](Key key) { OnKey(key); }));
    m_Typing.Add(Watch(input.onText(), [this](const std::string& typed) { Insert(typed); }));
    m_Typing.Add(Watch(input.onComposition(), [this](const std::string& unfinished) {
        m_Composition = Utf8::Decode(unfinished);
        ShowText();
    }));
    m_Typing.Add(Watch(input.onPointerDown(), [this](const PointerEvent& event) {
        const Node* hit = world().input().HitTest(event.position);
        if (!hit || !hit->IsInside(node())) Unfocus();
    }));
    input.SetTypingArea(node().screenRect());
}

void TextField::Unfocus() {
    // Clearing the flag first makes a second call return at once, so an edit ends only once even
    // if a listener calls back in here.
    if (!std::exchange(m_IsFocused, false)) return;
    m_Typing.Clear();
    world().input().SetTypingArea(std::nullopt);
    // The input is let go in any case, but a destroyed field neither touches its parts nor
    // publishes the end of the edit.
    if (destroyed()) return;

    m_Composition.clear();
    m_CaretNode->SetActive(false);
    m_ValueText->node().EditPose([](Pose& pose) { pose.offset = {}; });
    if (Image* frame = node().Get<Image>()) frame->SetOverrideSprite(nullptr);
    ShowText();
    m_OnEndEdit.Publish(text());
}

void TextField::OnPointerClick(const PointerEvent& event) {
    Focus();
    // Focus may have refused. During a composition the shown text holds more characters than the
    // field's own, so indices into the two would not match.
    if (!m_IsFocused || !m_Composition.empty()) return;
    const Vec2 point = m_ValueText->node().ScreenToLocal(event.position);
    std::size_t nearest = 0;
    for (std::size_t i = 1; i <= m_Text.size(); ++i)
        if (Distance(CaretPoint(i), point) < Distance(CaretPoint(nearest), point)) nearest = i;
    MoveCaret(nearest);
}

void TextField::OnKey(Key key) {
    // While a word is being composed, the keys are the input method's.
    if (!m_Composition.empty()) return;
    const Input& input = world().input();
    switch (key) {
    case Key::Enter: m_IsMultiline ? Insert("\n") : Unfocus(); break;
    case Key::Tab:
    case Key::Escape: Unfocus(); break;
    // At the start of the text this wraps round to the largest index, which Erase ignores as out
    // of range. With everything selected the index does not matter and the whole text goes.
    case Key::Backspace: Erase(m_Caret - 1); break;
    case Key::Delete: Erase(m_Caret); break;
    case Key::Left: MoveCaret(m_Caret > 0 ? m_Caret - 1 : 0); break;
    case Key::Right: MoveCaret(std::min(m_Caret + 1, m_Text.size())); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(m_Text.size()); break;
    case Key::A: m_IsAllSelected |= input.IsHeld(Key::Control) || input.IsHeld(Key::Command); break;
    default: break;
    }
}

void TextField::Insert(std::string_view typed) {
    m_Composition.clear();
    std::u32string text = m_IsAllSelected ? U"" : m_Text;
    std::size_t caret = m_IsAllSelected ? 0 : m_Caret;
    const bool takesAnything = m_Content == Content::Any || m_Content == Content::Password;
    for (const char32_t raw : Utf8::Decode(typed)) {
        const char32_t character = takesAnything ? raw : Narrowed(raw);
        // Each character is judged against the text as it has grown so far, so a paste is taken in
        // part: with a limit of 4, "456" typed after "123" adds only the 4.
        if (Accepts(character, text, caret)) text.insert(caret++, 1, character);
    }
    Edit(std::move(text), caret);
}

bool TextField::Accepts(char32_t character, const std::u32string& text, std::size_t at) const {
    if (m_CharacterLimit > 0 && std::ssize(text) >= m_CharacterLimit) return false;
    switch (m_Content) {
    case Content::Integer:
        // Nothing may go in front of a leading minus, and a minus may only go first, so typing
        // cannot produce a second one.
        return !(at == 0 && text.starts_with(U'-')) && (IsDigit(character) || (character == U'-' && at == 0));
    case Content::Digits: return IsDigit(character);
    case Content::Alphanumeric: return IsDigit(character) || IsLetter(character);
    // Control characters are dropped, so a pasted "\r\n" becomes "\n" in a multiline field and
    // nothing in a single line.
    default: return character >= U' ' || (character == U'\n' && m_IsMultiline);
    }
}

void TextField::Erase(std::size_t at) {
    if (m_IsAllSelected)
        Edit(U"", 0);
    else if (at < m_Text.size())
        Edit(std::u32string(m_Text).erase(at, 1), at);
}

void TextField::Edit(std::u32string text, std::size_t caret) {
    const bool hasChanged = text != m_Text;
    // Text, caret and display are all up to date before the listeners hear of it, so one that
    // calls SetText starts from a finished edit.
    m_Text = std::move(text);
    MoveCaret(caret);
    ShowText();
    if (hasChanged) m_OnValueChanged.Publish(this->text());
}

// Ends any selection and restarts the blink, so that the caret shows right after a move. The range
// is not checked here: a caret past the end of the text would make the insertion in ShowText
// throw.
void TextField::MoveCaret(std::size_t caret) {
    m_Caret = caret;
    m_IsAllSelected = false;
    m_BlinkStart = loop().time();
}

void TextField::ShowText() {
    std::u32string shown = std::u32string(m_Text).insert(m_Caret, m_Composition);
    // One dot for each character, so caret indices stay valid.
    if (m_Content == Content::Password) shown.assign(shown.size(), U'●');
    m_ValueText->SetText(Utf8::Encode(shown));
    if (m_Placeholder) m_Placeholder->SetActive(shown.empty());
}

/// The middle of the caret before that character, in the space of the value's node.
Vec2 TextField::CaretPoint(std::size_t index) const {
    const TextFormat& format = m_ValueText->format();
    const Rect box = m_ValueText->node().rect();
    const auto& characters = m_ValueText->layout().characters;
    const float lineStart = format.align == TextAlign::Start ? box.x
                            : format.align == TextAlign::End ? box.max().x
                                                             : box.center().x;
    if (characters.empty())
        return {lineStart, m_IsMultiline ? box.max().y - format.size * CaretHeight / 2 : box.center().y};

    const PlacedCharacter& next = characters[std::min(index, characters.size() - 1)];
    // The pen counts down from the top of the box while the node's y grows upwards, hence the
    // subtraction; Midline then lifts the point from the baseline to the middle of the character.
    const Vec2 point{box.x + next.pen.x, box.max().y - next.pen.y + TextLayout::Midline * next.size};
    if (index < characters.size()) return point;
    // A final line break has no character after it to stand at, so the caret goes one line lower:
    // at size 40 and a line height of 1.5, by 60.
    if (m_ValueText->text().ends_with('\n')) return {lineStart, point.y - format.lineHeight * format.size};
    return point + Vec2{next.width, 0};
}

void TextField::OnLateUpdate() {
    if (m_IsFocused) ShowCaret();
}

void TextField::ShowCaret() {
    const float height = m_ValueText->fontSize() * CaretHeight;
    const Vec2 caret = CaretPoint(m_Caret + m_Composition.size());
    if (m_IsAllSelected) {
        const Vec2 extent = m_ValueText->layout().extent, first = CaretPoint(0);
        m_CaretNode->SetSize(extent);
        // The caret doubles as the highlight. From the middle of the first caret to the middle of
        // the text: with a height of 46 and an extent of 200 x 106, 100 to the right and 30 down.
        m_CaretNode->SetLocalPosition(first + Vec2{extent.x, height - extent.y} / 2);
    } else {
        m_CaretNode->SetSize({CaretWidth, height});
        m_CaretNode->SetLocalPosition(caret);
    }
    m_CaretNode->SetOpacity(m_IsAllSelected ? SelectionOpacity : 1);
    // Shown for the first half of each cycle: at 0.3 and 1.2 seconds after the last move, but not
    // at 0.7. A selection does not blink.
    m_CaretNode->SetActive(m_IsAllSelected || std::fmod(loop().time() - m_BlinkStart, BlinkSeconds) < BlinkSeconds / 2);

    // A text longer than the box slides so that the caret stays in view.
    const Rect box = m_ValueText->node().rect();
    m_ValueText->node().EditPose([&](Pose& pose) {
        // With a box from 0 to 300, a caret at 340 shifts the text by -40, and one inside shifts
        // nothing. Vertically the text only moves up, by as much as the caret's lower end lies
        // below the box. The caret node is inside the value's node and moves along.
        pose.offset = {std::clamp(caret.x, box.x, box.max().x) - caret.x,
                       std::max(box.y - (caret.y - height / 2), 0.0f)};
    });
}

} // namespace Engine
