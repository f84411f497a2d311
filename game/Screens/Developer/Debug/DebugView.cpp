/*
 * Builds one row for each debug effect from a template and publishes the row's effect and numbers
 * when its button is pressed.
 */
#include "game/Screens/Developer/Debug/DebugView.h"

#include "engine/Core/Format.h"

#include <stdexcept>

namespace Orlep {

namespace {

int NumberIn(const Engine::TextField& field) {
    const std::optional<int> number = Engine::ParseInt(field.text());
    if (!number) throw std::invalid_argument(Engine::Format("\"{0}\" is not an integer", field.text()));
    return *number;
}

} // namespace

void DebugContent::Init(DebugEntity::Effect effect, std::string_view locale) {
    m_Effect = effect;
    // Throws if the effect has no Japanese label.
    m_NameText.SetText(locale == "ja" ? std::string(DebugEntity::textJp().at(effect)) : NameOf(effect));
}

DebugEntity::EffectData DebugContent::Read() const {
    // Both fields are parsed even for an effect that ignores them, so text that is no integer in
    // either one stops the press before it is published.
    return {m_Effect, NumberIn(m_Input1), NumberIn(m_Input2)};
}

void DebugView::Set() {
    // Removes rows left from an earlier call, which would otherwise appear twice.
    m_LayoutGroup.DestroyChildren();
    for (int number = DebugEntity::startEffect; number <= DebugEntity::endEffect; ++number) {
        const auto effect = static_cast<DebugEntity::Effect>(number);
        Node& line = m_RowTemplate.Instantiate(m_LayoutGroup);
        line.SetName(NameOf(effect));
        // The copy is switched on explicitly, so the template itself may stay inactive.
        line.SetActive(true);
        auto& row = line.Add<DebugContent>();
        row.Init(effect, m_Deps.strings.locale());
        // The row holds its subscription, so that it ends with the row.
        row.Listen(row.onPress(), [this, &row] { m_OnDebug.Publish(row.Read()); });
    }
}

Task<> DebugView::Close() {
    m_LayoutGroup.DestroyChildren();
    co_await DismissibleView::Close();
}

} // namespace Orlep
