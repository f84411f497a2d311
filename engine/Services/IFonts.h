#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class FontWeight : std::uint8_t { Bold, Heavy };

/// One character in the face that was found for it.
struct Glyph {
    char32_t code = 0;
    std::uint16_t face = 0; ///< means something only to the fonts that gave it
    bool isMissing = false; ///< no face has it, and it is drawn as a box
    float advance = 0;      ///< in ems

    bool operator==(const Glyph&) const = default;
};

/// The base font that every text uses, and the fonts that supply what it lacks. Files are opened when first needed.
class IFonts {
public:
    virtual ~IFonts() = default;

    /// Readies the font asset at an address. An unknown address or a missing file is an error that names it.
    virtual void Load(const std::string& address) = 0;
    virtual void Release(const std::string& address) = 0;

    /// The font assets to search, in order, for a character that the base font lacks.
    virtual void SetFallbacks(std::vector<std::string> addresses) = 0;
    virtual const std::vector<std::string>& fallbacks() const = 0;

    /// Grows whenever Find may answer differently, so that texts know when to lay themselves out again.
    virtual int revision() const = 0;

    virtual Glyph Find(char32_t code, FontWeight weight) = 0;

    /// What to add to the left glyph's advance when the right one follows it, in ems.
    virtual float Kerning(const Glyph& left, const Glyph& right) = 0;
};

} // namespace Engine
