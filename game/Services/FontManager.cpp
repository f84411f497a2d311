/*
 * Keeps one base font loaded and rebuilds its list of fallback fonts whenever the language
 * changes. SetDynamicFont does the work from m_Language: it drops the old fallbacks, then adds
 * those of the language and last the common one. Loaded addresses are remembered, so that each can
 * be released again.
 */
#include "game/Services/FontManager.h"

#include "engine/Services/IFonts.h"
#include "engine/Services/IStringTables.h"

#include <algorithm>
#include <array>

namespace Orlep {

namespace {

constexpr const char* BaseFontName = "OrlepFont";

/// The language whose own fonts a locale needs, if it needs any.
std::optional<std::string> FontLanguageOf(const std::string& locale) {
    constexpr std::array<std::string_view, 4> WithOwnFonts = {"ja", "ko", "zh-CN", "zh-TW"};
    // This locale shares the fonts of zh-TW, whose name is part of the font addresses.
    if (locale == "zh-Hant") return "zh-TW";
    if (std::ranges::count(WithOwnFonts, locale) > 0) return locale;
    return std::nullopt;
}

} // namespace

FontManager::FontManager(Engine::FrameLoop& loop, Engine::IFonts& fonts, Engine::IStringTables& tables)
    : Owner(loop), m_Fonts(fonts), m_Tables(tables), m_Language(tables.locale()) {
    loop.log().Debug("FontManager Language : " + m_Language);
}

Engine::Task<> FontManager::InitFont() {
    return SetDynamicFont(BaseFontName);
}

Engine::Task<> FontManager::ChangeLanguage(std::string language) {
    // Must be set before InitFont, which chooses the fallbacks by it. The locale of the texts
    // follows last, when the fonts for it are in place.
    m_Language = language;
    co_await InitFont();
    m_Tables.SelectLocale(std::move(language));
}

Engine::Task<> FontManager::SetDynamicFont(std::string baseFontName) {
    // A change of language keeps the loaded base font and swaps only the fallbacks.
    if (!m_LoadedBaseFont) {
        m_Fonts.Load(baseFontName);
        m_LoadedBaseFont = baseFontName;
    }
    DisposeDynamicFont();
    if (const auto language = FontLanguageOf(m_Language)) {
        loop().log().Debug(*language + " 動的フォント対応");
        // For "ja" the list becomes OrlepFont_ja, OrlepFont_Dynamic_ja, OrlepFont_Dynamic. A
        // language without its own fonts, such as "en", gets only the last.
        AddFallback(baseFontName + "_" + *language);
        AddFallback(baseFontName + "_Dynamic_" + *language);
    }
    AddFallback(baseFontName + "_Dynamic");
    co_return;
}

void FontManager::FontDispose() {
    DisposeDynamicFont();
    if (const auto baseFont = std::exchange(m_LoadedBaseFont, std::nullopt)) Release(*baseFont);
}

void FontManager::DisposeDynamicFont() {
    if (m_LoadedFontList.empty()) return;
    // The base font lets go of its fallbacks before they are released, so it never refers to a
    // released one. The exchange empties the list, which makes a second call do nothing.
    m_Fonts.SetFallbacks({});
    for (const std::string& address : std::exchange(m_LoadedFontList, {})) Release(address);
}

void FontManager::AddFallback(const std::string& address) {
    m_Fonts.Load(address);
    m_LoadedFontList.push_back(address);
    m_Fonts.SetFallbacks(m_LoadedFontList);
}

void FontManager::Release(const std::string& address) {
    loop().Guard([&] { m_Fonts.Release(address); });
}

} // namespace Orlep
