/*
 * Parses an asset as JSON, rethrowing a parse error as an AssetError that starts with the path.
 */
#include "engine/Services/IAssets.h"

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"

namespace Engine {

Json IAssets::ReadJson(std::string_view path) const {
    try {
        return Json::Parse(Read(path));
    } catch (const JsonError& error) {
        throw AssetError(Format("{0}: {1}", path, error.what()));
    }
}

} // namespace Engine
