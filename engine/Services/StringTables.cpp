/*
 * Serves texts in the selected locale, loading each table on first request and keeping it. Load
 * merges the JSON files of a table's folder and picks one language per key, and Table, Contains
 * and Get all go through it, differing in how they treat something missing. Phrased has a cache of
 * its own, filled from one file per locale.
 */
#include "engine/Services/StringTables.h"

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Core/Log.h"
#include "engine/Services/IAssets.h"
#include "engine/Services/IPreferences.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::string_view LocalePreference = "SelectedLocale";
constexpr std::string_view FallbackLocale = "en";
constexpr std::string_view SpokenLocales[] = {"en", "ja", "ko", "zh-CN", "zh-TW"};

/// The name under which the files hold a locale's texts.
std::string_view ColumnOf(std::string_view locale) {
    // Script codes share the texts of a region: "zh-Hant" reads the "zh-TW" column. The selected
    // code itself stays as it was given.
    if (locale == "zh-Hant") return "zh-TW";
    if (locale == "zh-Hans") return "zh-CN";
    return locale;
}

void AddTexts(const Json& file, std::string_view column, StringTable& table) {
    for (const auto& [key, texts] : file.members()) {
        // The fallback is chosen key by key, so a partly translated table mixes both languages. A
        // null text adds nothing, and for a key found in several files the last one read wins.
        const Json& text = texts[texts.contains(column) ? column : FallbackLocale];
        if (!text.isNull()) table[key] = text.asString();
    }
}

} // namespace

bool IsSpokenLocale(std::string_view code) {
    return std::ranges::count(SpokenLocales, ColumnOf(code)) > 0;
}

// A stored choice wins and is not checked against the spoken locales. Otherwise the device
// language is used if it is spoken, else English.
StringTables::StringTables(const IAssets& assets, IPreferences& preferences, ILog& log, std::string_view deviceLanguage)
    : m_Assets(assets),
      m_Preferences(preferences),
      m_Log(log),
      m_Locale(
          preferences.GetString(LocalePreference, IsSpokenLocale(deviceLanguage) ? deviceLanguage : FallbackLocale)) {}

void StringTables::SelectLocale(std::string code) {
    m_Locale = std::move(code);
    m_Preferences.SetString(LocalePreference, m_Locale);
    // The tables must be dropped before publishing, or a subscriber that fetches its texts again
    // would get the old language.
    Reset();
    m_OnLocaleChanged.Publish();
}

const StringTable& StringTables::Table(std::string_view table) {
    const StringTable& texts = Load(table);
    // Load gives an empty table for an unknown name, so a table without any text counts as missing
    // too.
    if (texts.empty()) throw AssetError(Format("There is no string table \"{0}\"", table));
    return texts;
}

bool StringTables::Contains(std::string_view table, std::string_view key) {
    return Load(table).contains(key);
}

std::string StringTables::Get(std::string_view table, std::string_view key) {
    const StringTable& texts = Load(table);
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    m_Log.Error(Format("There is no text \"{0}\" in the string table \"{1}\"", key, table));
    return std::string(key);
}

std::string StringTables::Phrased(std::string_view text) {
    if (!m_Phrases) {
        m_Phrases.emplace();
        const std::string path = Format("phrases/{0}.json", ColumnOf(m_Locale));
        // A locale without a phrase file gets an empty map, so the file is not looked for at each
        // call.
        const Json phrases = m_Assets.Exists(path) ? m_Assets.ReadJson(path) : Json::Object();
        for (const auto& [plain, phrased] : phrases.members()) (*m_Phrases)[plain] = phrased.asString();
    }
    const auto found = m_Phrases->find(text);
    return found != m_Phrases->end() ? found->second : std::string(text);
}

const StringTable& StringTables::Load(std::string_view table) {
    if (const auto found = m_Tables.find(table); found != m_Tables.end()) return found->second;
    // Filled apart from the cache, so that a malformed file leaves no half-read table behind and
    // the next request reads it again.
    StringTable texts;
    for (const std::string& path : m_Assets.List(Format("strings/{0}", table))) {
        try {
            if (path.ends_with(".json")) AddTexts(m_Assets.ReadJson(path), ColumnOf(m_Locale), texts);
        } catch (const JsonError& error) {
            throw AssetError(Format("{0}: {1}", path, error.what()));
        }
    }
    return m_Tables.emplace(table, std::move(texts)).first->second;
}

} // namespace Engine
