#pragma once

#include "engine/Services/IStringTables.h"
#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

class LanguageView final : public LogsDispose<DismissibleView> {
public:
    struct Deps {
        IStringTables& strings;
    };
    LanguageView(Node& node, Deps deps) : LogsDispose(node), m_Deps(deps) {}

    /// The chosen locale code.
    Stream<std::string> onChange();

    /// Marks the current language.
    void Init();

private:
    /// A button that stands for the locale codes of its `param.codes`, and applies the first.
    struct LanguageButton : Component {
        using Component::Component;

        ButtonBase& button = Bind<ButtonBase>();
        Node& enableIcon = BindNode("EnableIcon");
        std::vector<std::string> languageList = node().param<std::vector<std::string>>("codes");
    };

    Deps m_Deps;
    std::vector<LanguageButton*> m_LanguageButtonList = BindChildren<LanguageButton>("Languages");
};

} // namespace Orlep
