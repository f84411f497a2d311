#pragma once

#include "platform/Sdl/Picture.h"

#include <deque>
#include <future>
#include <map>
#include <string>

namespace Engine {
class IAssets;
}

namespace Platform {

/// The atlas pages that are in use, each decoded on first need and kept only as fine as it is shown.
class AtlasPages {
public:
    explicit AtlasPages(const Engine::IAssets& assets);

    /// Drops the pages that were shown longest ago while too many are held. Pictures stay valid until the next call.
    void BeginFrame();

    /// The page halved `level` times. A missing or damaged file is an error that names it.
    Picture& Find(const std::string& path, int level);
    /// Begins to decode the page on another thread, unless it is held as fine as that or is on its way already.
    /// `Find` then waits for it, if it must. Pages are decoded side by side, and while the frame goes on.
    void Prepare(const std::string& path, int level);

private:
    struct Page {
        std::map<int, Picture> levels;
        long lastUse = 0;
        std::future<Bitmap> coming;
        int comingLevel = 0;
        bool isQueued = false;
    };

    void StartDecoding();
    void Receive(Page& page);

    std::size_t bytesHeld() const;

    const Engine::IAssets& m_Assets;
    std::map<std::string, Page> m_Pages;
    std::deque<std::string> m_Queue;
    int m_Decoding = 0;
    long m_Frame = 0;
};

} // namespace Platform
