#pragma once

#include "platform/Sdl/Picture.h"

#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>

namespace Engine {
class IAssets;
}

namespace Platform {

/// Atlas pages made once more by the build, halved as a window of the usual size shows them and ready to draw, which is
/// far quicker than decoding the PNG. They lie beside the baked assets rather than among them, which they would make
/// three times as large. Each knows the PNG that it was made from, and is passed over once that changes.
struct PageFiles {
    static constexpr int Level = 1;

    /// "pages" beside the baked assets.
    static std::filesystem::path Folder();
    /// "atlases/NAME.png" gives "NAME.pixels".
    static std::string NameOf(std::string_view page);
    /// The file for the PNG file's bytes. `path` names it in an error.
    static std::string Make(const std::string& png, const std::string& path);
    static bool IsMadeFrom(std::string_view pageFile, const std::string& png);
};

/// The atlas pages that are in use, each decoded on first need and kept only as fine as it is shown.
class AtlasPages {
public:
    explicit AtlasPages(const Engine::IAssets& assets);

    /// Drops the pages that were shown longest ago while too many are held. Pictures stay valid until the next call.
    void BeginFrame();

    /// The page halved `level` times. A missing or damaged file is an error that names it. On the card, the picture may
    /// hold no pixels.
    Picture& Find(const std::string& path, int level);
    /// The page's pixels, from its file.
    Bitmap Read(const std::string& path, int level) const;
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
