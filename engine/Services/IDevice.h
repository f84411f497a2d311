#pragma once

#include <string>

namespace Engine {

/// Facts about the machine that the game runs on.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// 32 hexadecimal digits that outlast restarts and the erasing of the preferences.
    virtual std::string uniqueId() const = 0;
    virtual bool isInternetReachable() const = 0;

    /// The system's language, such as "ja", "fr" or "zh-TW", whichever locale the game has selected.
    virtual std::string systemLanguage() const = 0;
    virtual bool isMacOs() const = 0;

    /// Opens a web address in the browser. Failures are logged.
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace Engine
