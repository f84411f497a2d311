#pragma once

#include "engine/Services/IFonts.h"

#include <memory>
#include <unordered_map>

namespace Platform {

/// How much of each pixel a glyph covers. (left, top) leads from the pen on the baseline to the first pixel.
struct GlyphCoverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

/// The installed fonts: M PLUS as the base, and the regional forms of Noto Sans CJK behind it. Needs no window.
class SdlFonts : public Engine::IFonts {
public:
    explicit SdlFonts(std::string folder = "/usr/share/fonts/opentype");
    ~SdlFonts() override;

    void Load(const std::string& address) override;
    void Release(const std::string& address) override;
    void SetFallbacks(std::vector<std::string> addresses) override;
    const std::vector<std::string>& fallbacks() const override { return m_Fallbacks; }
    int revision() const override { return m_Revision; }
    Engine::Glyph Find(char32_t code, Engine::FontWeight weight) override;
    float Kerning(const Engine::Glyph& left, const Engine::Glyph& right) override;

    GlyphCoverage Rasterise(const Engine::Glyph& glyph, int pixelsPerEm);

    /// Takes the pages of the font files read so far out of the process, which reads them again from the system's cache
    /// as its next glyphs need them: the faces of Noto Sans CJK hold 2 MiB of their file once their first glyphs are
    /// found, and every glyph found first since adds its part of the tables that lead to it.
    void LetFilePagesGo() const;

    /// The family of the face that draws the glyph, with its region: "Noto Sans CJK JP".
    std::string FamilyOf(const Engine::Glyph& glyph);

private:
    class Face;

    Engine::Glyph Search(char32_t code, Engine::FontWeight weight);

    std::vector<std::unique_ptr<Face>> m_Faces;
    std::vector<std::string> m_Fallbacks;
    std::unordered_map<std::uint64_t, Engine::Glyph> m_Glyphs;
    std::unordered_map<std::uint64_t, float> m_Kernings;
    int m_Revision = 0;
};

} // namespace Platform
