/*
 * Looks up fixed settings in a JSON tree by dotted path and reports a missing or wrongly typed one
 * as an AssetError.
 */
#include "engine/Services/Settings.h"

#include "engine/Core/Format.h"
#include "engine/Services/IAssets.h"

namespace Engine {

Settings::Settings(Json values) : m_Values(std::move(values)) {}

const Json& Settings::Get(std::string_view key) const {
    const Json* value = &m_Values;
    for (const std::string_view name : Split(key, '.')) {
        // A value on the way that is not an object counts as missing too. The error names the
        // whole key, not the part that failed.
        if (!value->isObject() || !value->contains(name)) throw AssetError(Format("The settings lack \"{0}\"", key));
        value = &(*value)[name];
    }
    return *value;
}

std::string Settings::GetString(std::string_view key) const {
    const Json& value = Get(key);
    if (!value.isString()) throw AssetError(Format("The setting \"{0}\" must be a text", key));
    return value.asString();
}

} // namespace Engine
