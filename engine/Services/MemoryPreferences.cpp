/*
 * Holds texts and integers in one map of variants, read through Find and written through Set.
 * OnChanged runs after the map has changed, so an override sees the new state.
 */
#include "engine/Services/MemoryPreferences.h"

namespace Engine {

template <typename T>
const T* MemoryPreferences::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    // Null for a missing key and also for a value of the other kind, so both give the fallback.
    return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int MemoryPreferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

void MemoryPreferences::DeleteKey(std::string_view key) {
    if (m_Values.erase(std::string(key)) > 0) OnChanged();
}

void MemoryPreferences::DeleteAll() {
    m_Values.clear();
    OnChanged();
}

void MemoryPreferences::Set(std::string_view key, Value value) {
    const auto found = m_Values.find(key);
    // The kind counts too: the integer 1 replaces the text "1" and is a change.
    if (found != m_Values.end() && found->second == value) return;
    m_Values[std::string(key)] = std::move(value);
    OnChanged();
}

} // namespace Engine
