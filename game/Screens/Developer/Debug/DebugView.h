#pragma once

#include "engine/Services/IStringTables.h"
#include "engine/Ui/TextField.h"
#include "game/Screens/Common/DismissibleView.h"
#include "game/Screens/Developer/Debug/DebugEntity.h"

namespace Orlep {

/// A row of the debug dialog: an effect's button and its two numbers.
class DebugContent final : public Component {
public:
    using Component::Component;

    void Init(DebugEntity::Effect effect, std::string_view locale);
    Stream<> onPress() { return m_Button.onClick(); }
    /// Throws when a field does not hold an integer.
    DebugEntity::EffectData Read() const;

private:
    ButtonBase& m_Button = Bind<ButtonBase>("Button");
    TextBase& m_NameText = Bind<TextBase>("NameText");
    Engine::TextField& m_Input1 = Bind<Engine::TextField>("Input1");
    Engine::TextField& m_Input2 = Bind<Engine::TextField>("Input2");
    DebugEntity::Effect m_Effect = DebugEntity::Effect::Empty;
};

class DebugView final : public LogsDispose<DismissibleView> {
public:
    struct Deps {
        IStringTables& strings;
    };

    DebugView(Node& node, Deps deps) : LogsDispose(node), m_Deps(deps) {}

    Stream<DebugEntity::EffectData> onDebug() { return m_OnDebug; }

    /// Builds the rows afresh, so that every field holds 0 again.
    void Set();
    /// The rows go first: the dialog closes empty.
    Task<> Close() override;

private:
    Deps m_Deps;
    Node& m_LayoutGroup = BindNode("Rows");
    Node& m_RowTemplate = BindNode("RowTemplate");
    Subject<DebugEntity::EffectData> m_OnDebug;
};

} // namespace Orlep
