#pragma once

#include "game/Services/ILocalizeController.h"

namespace Orlep {

/// The string tables load on first use and need no start-up, so every task here is finished when it is returned.
class LocalizeController : public ILocalizeController {
public:
    explicit LocalizeController(Engine::IStringTables& tables) : m_Tables(tables) {}

    Engine::Task<> Init() override { return {}; }
    Engine::Task<> ReInit() override;
    Engine::Task<> ChangeLocale(std::string locale) override;

    Engine::Task<> PreloadTable(std::string tableName) override;
    Engine::Task<Engine::StringTable> GetTableAsync(std::string tableName) override;
    Engine::Task<std::string> GetEntryAsync(std::string tableName, std::string key) override;
    std::string GetEntry(std::string_view tableName, std::string_view key) override;

private:
    Engine::IStringTables& m_Tables;
};

} // namespace Orlep
