#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Texts and integers by key, kept across runs. A key holds one or the other: reading it as the other kind gives the
/// fallback. Every change is stored at once, so there is nothing to flush.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
};

} // namespace Engine
