#pragma once

#include "engine/Core/Json.h"

#include <string>
#include <string_view>

namespace Engine {

/// The build's fixed settings (keys, service ids, web addresses), from "config/settings.json".
class Settings {
public:
    explicit Settings(Json values);

    /// A dot in the key descends into an object: "ads.banner". Throws AssetError, naming the key, when it is missing.
    const Json& Get(std::string_view key) const;

    /// Also throws when the value is not a text.
    std::string GetString(std::string_view key) const;

private:
    Json m_Values;
};

} // namespace Engine
