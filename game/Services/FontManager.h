#pragma once

#include "engine/Core/Owner.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class IFonts;
class IStringTables;
} // namespace Engine

namespace Orlep {

/// Gives the one base font the fallbacks of the selected language, for as long as a scene lasts.
class FontManager : public Engine::Owner {
public:
    FontManager(Engine::FrameLoop& loop, Engine::IFonts& fonts, Engine::IStringTables& tables);

    Engine::Task<> InitFont();
    /// Changes the fonts, and then the texts.
    Engine::Task<> ChangeLanguage(std::string language);
    /// Loads the base font if need be, and gives it the fallbacks of the language.
    Engine::Task<> SetDynamicFont(std::string baseFontName);

    /// Releases all fonts.
    void FontDispose();
    /// Releases all but the base font.
    void DisposeDynamicFont();

private:
    void AddFallback(const std::string& address);
    void Release(const std::string& address);

    Engine::IFonts& m_Fonts;
    Engine::IStringTables& m_Tables;
    std::string m_Language;
    std::optional<std::string> m_LoadedBaseFont;
    std::vector<std::string> m_LoadedFontList;
};

} // namespace Orlep
