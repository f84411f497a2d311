#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Json;

/// An asset is missing or malformed. The message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The read-only files that ship with the game, by paths such as "master/Items.json" or "config/settings.json".
class IAssets {
public:
    virtual ~IAssets() = default;

    virtual bool Exists(std::string_view path) const = 0;

    /// The file's bytes. Throws AssetError when there is no such file.
    virtual std::string Read(std::string_view path) const = 0;

    /// The file on disk that holds the asset, for a reader that asks how old it is. Empty if there is none.
    virtual std::string FileOf(std::string_view /*path*/) const { return {}; }

    /// The paths of all files below a folder, at any depth, sorted and ready for Read. Empty without such a folder.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;

    /// Throws AssetError, naming the file, when it is missing or does not parse.
    Json ReadJson(std::string_view path) const;
};

} // namespace Engine
