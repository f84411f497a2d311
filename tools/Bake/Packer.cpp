/*
 * Sorts the pictures by height, gives large ones a page each and lays the rest out in rows on
 * pages shared within their atlas. Pages start empty and grow to the extent of what is placed on
 * them, so their size is at most the page limits for shared ones.
 */
#include "tools/Bake/Packer.h"

#include <fmt/core.h>

#include <algorithm>

namespace Bake {

namespace {

constexpr int PageWidth = 2048;
constexpr int PageHeight = 1024;
constexpr int LargestSharedArea = 512 * 512;

int PaddedWidth(const Picture& picture) {
    return picture.sprite->pixelWidth() + 2 * Page::Margin;
}

int PaddedHeight(const Picture& picture) {
    return picture.sprite->pixelHeight() + 2 * Page::Margin;
}

// A sprite of 508 by 508 pads to 512 by 512 and may still share; one pixel more and it gets its
// own page.
bool NeedsOwnPage(const Picture& picture) {
    return picture.sprite->ownPage || PaddedWidth(picture) * PaddedHeight(picture) > LargestSharedArea ||
           PaddedWidth(picture) > PageWidth || PaddedHeight(picture) > PageHeight;
}

void Place(Page& page, const Picture& picture, int left, int top) {
    // The entry stores where the picture itself begins, inside its margin.
    page.entries.push_back({picture, left + Page::Margin, top + Page::Margin});
    page.width = std::max(page.width, left + PaddedWidth(picture));
    page.height = std::max(page.height, top + PaddedHeight(picture));
}

/// Fills rows from left to right. The pictures come tallest first, so little is wasted above them.
void PackRows(const std::string& atlas, const std::vector<Picture>& pictures, std::vector<Page>& pages) {
    int pageCount = 0;
    int left = 0;
    int top = 0;
    for (const Picture& picture : pictures) {
        // On the first picture left is 0 and NeedsOwnPage has ruled out wider ones, so
        // pages.back() is not reached before a page exists.
        if (left + PaddedWidth(picture) > PageWidth) {
            left = 0;
            // The page's height is the bottom of its lowest picture, so the new row starts clear
            // of all before it.
            top = pages.back().height;
        }
        // A count of 0 forces a new page for each atlas, even when pages already holds those of
        // others.
        if (pageCount == 0 || top + PaddedHeight(picture) > PageHeight) {
            pages.push_back({.name = fmt::format("{}-{}", atlas, ++pageCount)});
            left = top = 0;
        }
        Place(pages.back(), picture, left, top);
        left += PaddedWidth(picture);
    }
}

} // namespace

std::vector<Page> Pack(std::vector<Picture> pictures) {
    std::ranges::sort(pictures, {},
                      [](const Picture& picture) { return std::pair(-PaddedHeight(picture), picture.sprite); });
    std::vector<Page> pages;
    std::map<std::string, std::vector<Picture>> shared;
    for (const Picture& picture : pictures) {
        const Sprite& sprite = *picture.sprite;
        if (NeedsOwnPage(picture))
            Place(pages.emplace_back(Page{sprite.atlas + "-" + sprite.name}), picture, 0, 0);
        else
            shared[sprite.atlas].push_back(picture);
    }
    for (const auto& [atlas, members] : shared) PackRows(atlas, members, pages);
    return pages;
}

} // namespace Bake
