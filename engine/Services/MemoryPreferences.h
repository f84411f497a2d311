/*
 * Offers a complete in-memory store with one hook for making it last: setters change the map and
 * then call OnChanged, which does nothing here.
 */
#pragma once

#include "engine/Services/IPreferences.h"

#include <map>
#include <variant>

namespace Engine {

/// Preferences that last as long as the object. A lasting store derives from it and writes in OnChanged.
class MemoryPreferences : public IPreferences {
public:
    bool HasKey(std::string_view key) const override { return m_Values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;

    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

protected:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Changes made through this reference do not call OnChanged, so a derived class can fill the
    // map without triggering a write.
    Values& values() { return m_Values; }
    // Called inside the setter or delete call, before it returns to its caller.
    virtual void OnChanged() {}

private:
    void Set(std::string_view key, Value value);
    template <typename T>
    const T* Find(std::string_view key) const;

    Values m_Values;
};

} // namespace Engine
