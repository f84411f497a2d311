/*
 * Passes requests for localised texts on to the string tables. The work is done during the call,
 * and the tasks only wrap its result to satisfy the interface.
 */
#include "game/Services/LocalizeController.h"

namespace Orlep {

Engine::Task<> LocalizeController::ReInit() {
    m_Tables.Reset();
    return {};
}

Engine::Task<> LocalizeController::ChangeLocale(std::string locale) {
    m_Tables.SelectLocale(std::move(locale));
    return {};
}

Engine::Task<> LocalizeController::PreloadTable(std::string tableName) {
    // The returned table is ignored; asking for it is what makes it load.
    m_Tables.Table(tableName);
    return {};
}

Engine::Task<Engine::StringTable> LocalizeController::GetTableAsync(std::string tableName) {
    return Engine::FromResult(m_Tables.Table(tableName));
}

Engine::Task<std::string> LocalizeController::GetEntryAsync(std::string tableName, std::string key) {
    return Engine::FromResult(GetEntry(tableName, key));
}

std::string LocalizeController::GetEntry(std::string_view tableName, std::string_view key) {
    // An empty key never reaches the tables, so it is not treated as an unknown one.
    return key.empty() ? std::string() : m_Tables.Get(tableName, key);
}

} // namespace Orlep
