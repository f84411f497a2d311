#pragma once

#include "engine/Services/IDevice.h"

#include <vector>

namespace Platform {

/// A device whose facts are set from outside, and which only notes the addresses that it is asked to open.
struct FakeDevice : Engine::IDevice {
    std::string id = "0123456789abcdef0123456789abcdef";
    bool online = true;
    std::string language = "en";
    bool macOs = false;
    std::vector<std::string> openedUrls;

    std::string uniqueId() const override { return id; }
    bool isInternetReachable() const override { return online; }
    std::string systemLanguage() const override { return language; }
    bool isMacOs() const override { return macOs; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
};

} // namespace Platform
