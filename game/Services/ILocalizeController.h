#pragma once

#include "engine/Core/Task.h"
#include "engine/Services/IStringTables.h"

#include <string>
#include <string_view>

namespace Orlep {

/// Localised texts by table and key, in the selected language. Placeholders such as {0} are left for the caller.
class ILocalizeController {
public:
    virtual ~ILocalizeController() = default;

    virtual Engine::Task<> Init() = 0;
    /// Forgets what has been loaded and starts again.
    virtual Engine::Task<> ReInit() = 0;
    /// Changes the texts only. FontManager::ChangeLanguage changes the fonts with them.
    virtual Engine::Task<> ChangeLocale(std::string locale) = 0;

    virtual Engine::Task<> PreloadTable(std::string tableName) = 0;
    virtual Engine::Task<Engine::StringTable> GetTableAsync(std::string tableName) = 0;
    virtual Engine::Task<std::string> GetEntryAsync(std::string tableName, std::string key) = 0;

    /// An empty key gives an empty text. An unknown key is logged and stands in for its text.
    virtual std::string GetEntry(std::string_view tableName, std::string_view key) = 0;
};

} // namespace Orlep
