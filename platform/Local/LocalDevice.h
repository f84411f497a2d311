#pragma once

#include "engine/Services/IDevice.h"

#include <string_view>
#include <vector>

namespace Engine {
class IFileSystem;
class ILog;
class ISecureRandom;
} // namespace Engine

namespace Platform {

/// The id kept in the data folder, made up on first use. A data folder thus counts as one device.
std::string LoadDeviceId(Engine::IFileSystem& files, const std::string& dataFolder, Engine::ISecureRandom& random);

/// From a system locale such as "zh_HK.UTF-8" to a language code such as "zh-TW".
std::string LanguageOfLocale(std::string_view locale);

/// The desktop that the game runs on. Its services are all on this machine, so it is online unless told otherwise.
class LocalDevice : public Engine::IDevice {
public:
    LocalDevice(std::string id, bool online, Engine::ILog& log) : m_Id(std::move(id)), m_Online(online), m_Log(log) {}

    std::string uniqueId() const override { return m_Id; }
    bool isInternetReachable() const override { return m_Online; }
    std::string systemLanguage() const override;
    bool isMacOs() const override { return false; }
    void OpenUrl(const std::string& url) override;

private:
    std::string m_Id;
    bool m_Online;
    Engine::ILog& m_Log;
    std::vector<int> m_Openers; ///< Processes that have not been seen to end.
};

} // namespace Platform
