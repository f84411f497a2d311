#pragma once

#include "engine/Core/Stream.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// Key to text, in one language.
using StringTable = std::map<std::string, std::string, std::less<>>;

/// Localised texts by table and key. A text that the selected locale lacks comes from the fallback locale, English.
class IStringTables {
public:
    virtual ~IStringTables() = default;

    /// The selected locale's code: "en", "ja", "ko", "zh-CN", "zh-TW", or any other that was selected.
    virtual const std::string& locale() const = 0;

    /// Remembers the choice for later runs and publishes onLocaleChanged, also when it was selected already.
    virtual void SelectLocale(std::string code) = 0;
    virtual Stream<> onLocaleChanged() = 0;

    /// The table in the selected locale, loaded on first use; valid until the locale changes or Reset is called.
    /// Throws AssetError when there is no such table or a file of it is malformed.
    virtual const StringTable& Table(std::string_view table) = 0;

    /// False for an unknown table too.
    virtual bool Contains(std::string_view table, std::string_view key) = 0;

    /// An unknown table or key is logged as an error, and the key stands in for the text.
    virtual std::string Get(std::string_view table, std::string_view key) = 0;

    /// The text with a zero-width space before each phrase where lines may break, as the strings were baked in the
    /// selected locale; the text as it is when it has none. Only for laying it out: never to show, store or log.
    virtual std::string Phrased(std::string_view text) { return std::string(text); }

    /// Forgets the loaded tables.
    virtual void Reset() = 0;
};

} // namespace Engine
