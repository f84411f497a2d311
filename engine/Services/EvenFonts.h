#pragma once

#include "engine/Services/IFonts.h"

namespace Engine {

/// Fonts without files, for runs that draw nothing: an East Asian character is one em wide, any other half of one.
class EvenFonts : public IFonts {
public:
    void Load(const std::string&) override {}
    void Release(const std::string&) override {}
    void SetFallbacks(std::vector<std::string> addresses) override { m_Fallbacks = std::move(addresses); }
    const std::vector<std::string>& fallbacks() const override { return m_Fallbacks; }
    int revision() const override { return 0; }
    float Kerning(const Glyph&, const Glyph&) override { return 0; }

    Glyph Find(char32_t code, FontWeight) override {
        constexpr char32_t FirstWide = 0x2E80;
        return {.code = code, .advance = code < FirstWide ? 0.5f : 1.0f};
    }

private:
    std::vector<std::string> m_Fallbacks;
};

} // namespace Engine
