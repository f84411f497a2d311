/*
 * Turns taps on the language buttons into locale codes and marks the button of the current locale.
 */
#include "game/Screens/Settings/Language/LanguageView.h"

#include <algorithm>

namespace Orlep {

Stream<std::string> LanguageView::onChange() {
    std::vector<Stream<std::string>> choices;
    for (const LanguageButton* entry : m_LanguageButtonList)
        choices.push_back(entry->button.onClick().As(entry->languageList.at(0)));
    // A button without codes makes at(0) throw std::out_of_range.
    return Merge(std::move(choices));
}

void LanguageView::Init() {
    for (const LanguageButton* entry : m_LanguageButtonList)
        entry->enableIcon.SetActive(std::ranges::count(entry->languageList, m_Deps.strings.locale()) > 0);
}

} // namespace Orlep
