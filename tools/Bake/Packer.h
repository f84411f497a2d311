#pragma once

#include "tools/Bake/Pictures.h"

namespace Bake {

/// One texture of an atlas.
struct Page {
    /// Pixels repeated around each picture, so that filtering never reads a neighbour.
    static constexpr int Margin = 2;

    struct Entry {
        Picture picture;
        int left = 0, top = 0;
    };

    std::string name;
    int width = 0, height = 0;
    std::vector<Entry> entries;
};

/// Lays the pictures out on pages, atlas by atlas. A large picture gets a page of its own, so that a backdrop
/// takes memory only while it is shown, and so does one whose sprite asks for it.
std::vector<Page> Pack(std::vector<Picture> pictures);

} // namespace Bake
