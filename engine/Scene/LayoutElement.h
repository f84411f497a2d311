#pragma once

#include "engine/Scene/Geometry.h"

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Theme;

/// A fault in a layout file, or a node that code expects and the file lacks.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One element of a layout file, with fragments, repeats and styles already worked in. It lasts as long as the world.
///
/// Attributes are read as `std::string`, `bool`, `int`, `float`, `Vec2` ("x,y", or one number for both), `Color`
/// ("#RRGGBB", "#RRGGBBAA" or a theme's name), `Insets` ("all", "x,y" or "left,top,right,bottom"), or a
/// `std::vector` of `std::string`, `int` or `float` (with commas) or of `Vec2` (with semicolons).
/// An attribute that nobody reads while the node is built is reported as unknown.
class LayoutElement {
public:
    const std::string& tag() const { return m_Tag; }
    const std::string& file() const { return m_File; }
    const std::vector<LayoutElement>& children() const { return m_Children; }
    const Theme& theme() const { return *m_Theme; }

    bool Has(std::string_view name) const { return FindText(name) != nullptr; }

    template <typename T>
    std::optional<T> Find(std::string_view name) const {
        const std::string* text = FindText(name);
        return text ? std::optional<T>(Parse<T>(*text)) : std::nullopt;
    }
    template <typename T>
    T Get(std::string_view name, T fallback) const {
        const std::string* text = FindText(name);
        return text ? Parse<T>(*text) : fallback;
    }
    template <typename T>
    T Require(std::string_view name) const {
        const std::string* text = FindText(name);
        if (!text) Fail("the attribute '" + std::string(name) + "' is missing");
        return Parse<T>(*text);
    }
    /// One of a few words: `Choose<Align>("align", {{"left", Align::Left}, ...}, Align::Centre)`.
    template <typename T>
    T Choose(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> words, T fallback) const {
        const std::string* text = FindText(name);
        if (!text) return fallback;
        for (const auto& [word, value] : words)
            if (word == *text) return value;
        Fail("'" + *text + "' is not a choice for '" + std::string(name) + "'");
    }

    /// Reads a part of an attribute; a malformed one is an error of this element.
    template <typename T>
    T Parse(std::string_view text) const {
        T value{};
        Read(text, value);
        return value;
    }

    /// Throws a `LayoutError` that names the file, the line and the element.
    [[noreturn]] void Fail(const std::string& problem) const;
    /// The file, the line and the element, as `Fail` names them.
    std::string Where() const;
    /// Fails if the file gives this element an attribute that nobody has asked for.
    void RejectUnreadAttributes() const;

    /// What building a node reads from the element, read the first time and shared by every node built from here after
    /// it, as an emitter's settings: `read` makes it then, and a fault that it throws leaves nothing kept. An element
    /// has one kind, which keeps one record, and only the game's thread builds.
    template <typename T, typename Read>
    const T& ReadOnce(Read read) const {
        if (!m_ReadOnce.record) m_ReadOnce.record = std::make_shared<const T>(read());
        return *static_cast<const T*>(m_ReadOnce.record.get());
    }

private:
    friend class LayoutExpander;
    friend class LayoutFiles;
    friend class Layouts;
    friend class Theme;

    /// Whether anyone has asked for an attribute. Elements that fragments and themes share are read on the thread that
    /// prepares layouts and on the game's at once, so the mark is atomic.
    class ReadMark {
    public:
        ReadMark() = default;
        explicit ReadMark(bool read) : m_Read(read) {}
        ReadMark(const ReadMark& other) : m_Read(other.isSet()) {}
        ReadMark& operator=(const ReadMark& other) {
            m_Read.store(other.isSet(), std::memory_order_relaxed);
            return *this;
        }
        ~ReadMark() = default;

        bool isSet() const { return m_Read.load(std::memory_order_relaxed); }
        void Set() const { m_Read.store(true, std::memory_order_relaxed); }

    private:
        mutable std::atomic<bool> m_Read = false;
    };

    struct Attribute {
        std::string name;
        std::string value;
        ReadMark read;
    };

    const std::string* FindText(std::string_view name) const;
    void Set(const Attribute& attribute);
    void Add(Attribute attribute);
    /// The bit of `m_NameBits` that stands for the name.
    static std::uint64_t BitOf(std::string_view name);

    void Read(std::string_view text, std::string& value) const;
    void Read(std::string_view text, bool& value) const;
    void Read(std::string_view text, int& value) const;
    void Read(std::string_view text, float& value) const;
    void Read(std::string_view text, Vec2& value) const;
    void Read(std::string_view text, Color& value) const;
    void Read(std::string_view text, Insets& value) const;
    void Read(std::string_view text, std::vector<std::string>& values) const;
    void Read(std::string_view text, std::vector<int>& values) const;
    void Read(std::string_view text, std::vector<float>& values) const;
    void Read(std::string_view text, std::vector<Vec2>& values) const;

    std::string m_Tag;
    std::string m_File;
    int m_Line = 0;
    std::string m_UsedAt; // Where a fragment was given attributes, which may be the faulty ones.
    bool m_NamedAfterFile = false;
    std::vector<Attribute> m_Attributes;
    /// A bit for each name that an attribute has had, removed ones too, so that a lookup of a name that it has never
    /// had ends at once. A node's build looks up dozens of names, and an element has a few of them.
    std::uint64_t m_NameBits = 0;
    std::vector<LayoutElement> m_Children;
    const Theme* m_Theme = nullptr;
    mutable std::shared_ptr<const struct AnimationSet> m_Animations; // Shared by every node built from here.
    /// Not copied with the element: the thread that prepares layouts copies those of fragments while the game's may be
    /// building from them.
    struct ReadOnceRecord {
        ReadOnceRecord() = default;
        ReadOnceRecord(const ReadOnceRecord& /*other*/) noexcept {}
        ReadOnceRecord& operator=(const ReadOnceRecord& /*other*/) noexcept {
            record.reset();
            return *this;
        }
        ~ReadOnceRecord() = default;

        std::shared_ptr<const void> record;
    };
    mutable ReadOnceRecord m_ReadOnce;
};

std::string_view Trimmed(std::string_view text);
/// The parts of `text` between separators, without the spaces round them. Empty parts are dropped.
std::vector<std::string_view> SplitList(std::string_view text, char separator);

} // namespace Engine
