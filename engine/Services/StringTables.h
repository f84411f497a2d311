#pragma once

#include "engine/Services/IStringTables.h"

namespace Engine {

class IAssets;
class ILog;
class IPreferences;

/// Whether the game has texts of its own for the locale.
bool IsSpokenLocale(std::string_view code);

/// The tables of "strings/TABLE/*.json". Starts in the remembered locale, else in the device's language if the game
/// speaks it, else in English.
class StringTables : public IStringTables {
public:
    StringTables(const IAssets& assets, IPreferences& preferences, ILog& log, std::string_view deviceLanguage = "en");

    const std::string& locale() const override { return m_Locale; }
    void SelectLocale(std::string code) override;
    Stream<> onLocaleChanged() override { return m_OnLocaleChanged; }

    const StringTable& Table(std::string_view table) override;
    bool Contains(std::string_view table, std::string_view key) override;
    std::string Get(std::string_view table, std::string_view key) override;
    std::string Phrased(std::string_view text) override;
    void Reset() override {
        m_Tables.clear();
        m_Phrases.reset();
    }

private:
    const StringTable& Load(std::string_view table);

    const IAssets& m_Assets;
    IPreferences& m_Preferences;
    ILog& m_Log;
    std::string m_Locale;
    std::map<std::string, StringTable, std::less<>> m_Tables;
    std::optional<StringTable> m_Phrases; ///< text to phrased text, once read
    Subject<> m_OnLocaleChanged;
};

} // namespace Engine
