#include "platform/Sdl/SdlFonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>

namespace Platform {

using Engine::FontWeight;
using Engine::Glyph;

namespace {

enum FaceId : std::uint16_t { BaseBold, BaseHeavy, Japanese, Korean, Simplified, Traditional };

struct FaceFile {
    const char* path;
    int index;
};

constexpr const char* NotoFile = "noto/NotoSansCJK-Bold.ttc";
constexpr std::array<FaceFile, 6> FaceFiles{{{"mplus/Mplus1-Bold.otf", 0},
                                             {"mplus/Mplus1-ExtraBold.otf", 0},
                                             {NotoFile, 0},
                                             {NotoFile, 1},
                                             {NotoFile, 2},
                                             {NotoFile, 3}}};

struct FontAsset {
    std::string_view address;
    FaceId face;
    /// Where the language sets the punctuation that it shares with Latin text, if it sets it apart.
    std::optional<FaceId> punctuation;
};

constexpr std::array<FontAsset, 10> FontAssets{{{"OrlepFont", BaseBold, {}},
                                                {"OrlepFont_Dynamic", Japanese, {}},
                                                {"OrlepFont_ja", BaseBold, Japanese},
                                                {"OrlepFont_Dynamic_ja", Japanese, Japanese},
                                                {"OrlepFont_ko", Korean, {}},
                                                {"OrlepFont_Dynamic_ko", Korean, {}},
                                                {"OrlepFont_zh-CN", Simplified, Simplified},
                                                {"OrlepFont_Dynamic_zh-CN", Simplified, Simplified},
                                                {"OrlepFont_zh-TW", Traditional, Traditional},
                                                {"OrlepFont_Dynamic_zh-TW", Traditional, Traditional}}};

// Metrics come in whole pixels, so they are read at a size where that is precise enough.
constexpr int MetricsSize = 1000;

const FontAsset& AssetAt(const std::string& address) {
    const auto asset = std::ranges::find(FontAssets, address, &FontAsset::address);
    if (asset == FontAssets.end()) throw std::runtime_error("There is no font asset \"" + address + "\".");
    return *asset;
}

FaceId FaceAt(const std::string& address, FontWeight weight = FontWeight::Bold) {
    const FaceId face = AssetAt(address).face;
    return face == BaseBold && weight == FontWeight::Heavy ? BaseHeavy : face;
}

// Ideographs and their punctuation are drawn differently from country to country. The base font has the Japanese
// forms, and only some of the Chinese characters, so it leaves them all to the language's own font.
bool IsRegional(char32_t code) {
    constexpr char32_t FirstEastAsian = 0x2E80, FirstKana = 0x3040, LastKana = 0x30FF;
    return code >= FirstEastAsian && (code < FirstKana || code > LastKana);
}

/// The ellipsis, the curly quotes, the dashes and the middle dot. Japanese sets them in the middle of the em, Chinese
/// sets them wide, and the base font has only their Latin forms: low, narrow dots and quotes.
bool IsSharedPunctuation(char32_t code) {
    constexpr char32_t MiddleDot = 0xB7, FirstPunctuation = 0x2010, LastPunctuation = 0x205E;
    return code == MiddleDot || (code >= FirstPunctuation && code <= LastPunctuation);
}

GlyphCoverage CropToInk(const SDL_Surface& surface, int penX, int baseline) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right <= left) return {};

    GlyphCoverage coverage{left - penX, top - baseline, right - left, bottom - top};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) coverage.alpha.push_back(alphaAt(x, y));
    return coverage;
}

/// A font file in memory, read from the page cache as its glyphs are. Read through a stream of the file instead,
/// every glyph that a text measures or draws for the first time cost a seek and a read of the system.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        struct stat status{};
        if (fstat(file, &status) == 0 && status.st_size > 0) {
            void* data = mmap(nullptr, std::size_t(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (data != MAP_FAILED) std::tie(m_Data, m_Size) = std::pair(data, std::size_t(status.st_size));
        }
        close(file);
    }
    ~MappedFile() {
        if (m_Data) munmap(m_Data, m_Size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// The file's pages go from the map but stay in the page cache, from which the glyphs read next take theirs again.
    void LetPagesGo() const {
        if (m_Data) madvise(m_Data, m_Size, MADV_DONTNEED);
    }

    /// Null when the file could not be mapped.
    SDL_RWops* Stream() const {
        return m_Data && m_Size <= std::size_t{INT_MAX} ? SDL_RWFromConstMem(m_Data, static_cast<int>(m_Size))
                                                        : nullptr;
    }

private:
    void* m_Data = nullptr;
    std::size_t m_Size = 0;
};

} // namespace

// One face of a font file, open only between its first use and its release.
class SdlFonts::Face {
public:
    Face(std::string path, int index) : m_Path(std::move(path)), m_Index(index) {}

    void RequireFile() const {
        if (!std::filesystem::exists(m_Path))
            throw std::runtime_error("The font " + m_Path + " is missing: install fonts-mplus and fonts-noto-cjk.");
    }

    TTF_Font* At(int size) {
        if (!m_Font) Open(size);
        if (size != m_Size) TTF_SetFontSize(m_Font.get(), size);
        m_Size = size;
        return m_Font.get();
    }

    bool Has(char32_t code) { return TTF_GlyphIsProvided32(At(MetricsSize), code) != 0; }

    float Advance(char32_t code) {
        int advance = 0;
        TTF_GlyphMetrics32(At(MetricsSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / MetricsSize;
    }

    std::string Family() {
        const char* family = TTF_FontFaceFamilyName(At(MetricsSize));
        return family ? family : "";
    }

    float Width(const std::string& text) {
        int width = 0;
        TTF_SizeUTF8(At(MetricsSize), text.c_str(), &width, nullptr);
        return static_cast<float>(width) / MetricsSize;
    }

    void Close() {
        m_Font.reset();
        m_File.reset();
    }

    void LetFilePagesGo() const {
        if (m_File) m_File->LetPagesGo();
    }

private:
    void Open(int size) {
        RequireFile();
        m_File.emplace(m_Path);
        SDL_RWops* stream = m_File->Stream();
        if (stream) m_Font.reset(TTF_OpenFontIndexRW(stream, 1, size, m_Index));
        if (!m_Font) {
            m_File.reset();
            throw std::runtime_error("The font " + m_Path + " cannot be read: " +
                                     (stream ? TTF_GetError() : "it cannot be mapped into memory"));
        }
        TTF_SetFontHinting(m_Font.get(), TTF_HINTING_NONE);
        m_Size = size;
    }

    std::string m_Path;
    int m_Index;
    int m_Size = 0;
    std::optional<MappedFile> m_File; ///< outlives the font that reads it
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> m_Font{nullptr, &TTF_CloseFont};
};

SdlFonts::SdlFonts(std::string folder) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Fonts cannot be used: ") + TTF_GetError());
    for (const FaceFile& file : FaceFiles)
        m_Faces.push_back(std::make_unique<Face>(folder + "/" + file.path, file.index));
}

SdlFonts::~SdlFonts() {
    m_Faces.clear();
    TTF_Quit();
}

void SdlFonts::Load(const std::string& address) {
    m_Faces[FaceAt(address)]->RequireFile();
}

void SdlFonts::Release(const std::string& address) {
    m_Faces[FaceAt(address)]->Close();
}

void SdlFonts::SetFallbacks(std::vector<std::string> addresses) {
    if (addresses == m_Fallbacks) return;
    for (const std::string& address : addresses) Load(address);
    m_Fallbacks = std::move(addresses);
    m_Glyphs.clear();
    ++m_Revision;
}

Glyph SdlFonts::Find(char32_t code, FontWeight weight) {
    const auto key = std::uint64_t{code} << 8 | static_cast<std::uint8_t>(weight);
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end()) return known->second;
    return m_Glyphs[key] = Search(code, weight);
}

Glyph SdlFonts::Search(char32_t code, FontWeight weight) {
    const FaceId base = weight == FontWeight::Heavy ? BaseHeavy : BaseBold;
    std::vector<FaceId> order;
    if (IsSharedPunctuation(code))
        for (const std::string& address : m_Fallbacks)
            if (const auto face = AssetAt(address).punctuation) order.push_back(*face);
    if (!IsRegional(code)) order.push_back(base);
    for (const std::string& address : m_Fallbacks) order.push_back(FaceAt(address, weight));
    // The last resort keeps texts legible before any fallback has been set.
    order.push_back(Japanese);

    for (const FaceId face : order)
        if (m_Faces[face]->Has(code)) return {code, face, false, m_Faces[face]->Advance(code)};
    return {code, base, true, m_Faces[base]->Advance(code)};
}

float SdlFonts::Kerning(const Glyph& left, const Glyph& right) {
    const auto isKerned = [](const Glyph& glyph) { return glyph.code > U' ' && glyph.code <= U'z'; };
    // After an f comes a ligature, whose width is not that of its two letters drawn one by one.
    if (left.face != right.face || !isKerned(left) || !isKerned(right) || left.code == U'f') return 0;

    const auto key = std::uint64_t{left.face} << 16 | left.code << 8 | right.code;
    if (const auto known = m_Kernings.find(key); known != m_Kernings.end()) return known->second;

    // The pairs are in tables that only whole-text measuring reads. The spaces keep overhangs out of the width.
    Face& face = *m_Faces[left.face];
    const auto width = [&](const std::string& letters) { return face.Width(" " + letters + " "); };
    const std::string first(1, static_cast<char>(left.code)), second(1, static_cast<char>(right.code));
    return m_Kernings[key] = width(first + second) - width(first) - width(second) + width("");
}

void SdlFonts::LetFilePagesGo() const {
    for (const auto& face : m_Faces) face->LetFilePagesGo();
}

std::string SdlFonts::FamilyOf(const Glyph& glyph) {
    return m_Faces.at(glyph.face)->Family();
}

GlyphCoverage SdlFonts::Rasterise(const Glyph& glyph, int pixelsPerEm) {
    TTF_Font* font = m_Faces.at(glyph.face)->At(pixelsPerEm);
    constexpr SDL_Color White{255, 255, 255, 255};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, glyph.code, White), &SDL_FreeSurface);
    if (!surface) return {};

    // The surface is a line of text, grown to the left and upwards where the glyph overhangs.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, glyph.code, &minX, nullptr, nullptr, &maxY, nullptr);
    return CropToInk(*surface, std::max(0, -minX), std::max(TTF_FontAscent(font), maxY));
}

} // namespace Platform
