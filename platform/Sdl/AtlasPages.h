#pragma once

#include "platform/Sdl/Picture.h"

#include <map>
#include <string>

namespace Engine {
class IAssets;
}

namespace Platform {

/// The atlas pages that are in use, each decoded on first need and kept only as fine as it is shown.
class AtlasPages {
public:
    explicit AtlasPages(const Engine::IAssets& assets) : m_Assets(assets) {}

    /// Drops the pages that were shown longest ago while too many are held. Pictures stay valid until the next call.
    void BeginFrame();

    /// The page halved `level` times. A missing or damaged file is an error that names it.
    Picture& Find(const std::string& path, int level);

private:
    struct Page {
        std::map<int, Picture> levels;
        long lastUse = 0;
    };

    std::size_t bytesHeld() const;

    const Engine::IAssets& m_Assets;
    std::map<std::string, Page> m_Pages;
    long m_Frame = 0;
};

} // namespace Platform
