#pragma once

#include "engine/Services/IAssets.h"

#include <map>

namespace Platform {

/// Assets that a test writes out in place.
class MemoryAssets : public Engine::IAssets {
public:
    void Add(std::string path, std::string content) { m_Files[std::move(path)] = std::move(content); }

    bool Exists(std::string_view path) const override { return m_Files.contains(path); }

    std::string Read(std::string_view path) const override {
        const auto found = m_Files.find(path);
        if (found == m_Files.end()) throw Engine::AssetError("There is no asset \"" + std::string(path) + "\"");
        return found->second;
    }

    std::vector<std::string> List(std::string_view folder) const override {
        const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
        std::vector<std::string> paths;
        for (const auto& [path, content] : m_Files) {
            if (path.starts_with(prefix)) paths.push_back(path);
        }
        return paths;
    }

private:
    std::map<std::string, std::string, std::less<>> m_Files;
};

} // namespace Platform
