/*
 * Looks up a layout element's attributes and parses their text into typed values. The header's
 * templates go through FindText, which marks the attribute as read, and then through Parse, which
 * picks a Read overload by type; compound types call Parse again for their parts. Bad text ends in
 * Fail, which throws with the element's place in its file. RejectUnreadAttributes judges by the
 * read marks, so it must come after whatever reads the element.
 */
#include "engine/Scene/LayoutElement.h"

#include "engine/Scene/Theme.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

// The number must fill the whole text: "12px", a leading space and a value too large for the type
// all give false. Callers trim first where spaces are allowed.
template <typename T, typename... Format>
bool ReadNumber(std::string_view text, T& value, Format... format) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, format...);
    return result.ec == std::errc() && result.ptr == end;
}

// The length decides the form: "#FF800080" gives the colour FF8000 and an alpha of 128/255, while
// "#FFF" parses as a number but fits neither length.
std::optional<Color> ReadHexColor(std::string_view text) {
    constexpr int Hexadecimal = 16;
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || !ReadNumber(text.substr(1), bits, Hexadecimal)) return std::nullopt;
    if (text.size() == std::string_view("#RRGGBB").size()) return Color::FromRgb(bits);
    if (text.size() == std::string_view("#RRGGBBAA").size()) return Color::FromRgb(bits >> 8, (bits & 0xFF) / 255.f);
    return std::nullopt;
}

template <typename T>
std::vector<T> ReadList(const LayoutElement& element, std::string_view text, char separator) {
    std::vector<T> values;
    for (const std::string_view part : SplitList(text, separator)) values.push_back(element.Parse<T>(part));
    return values;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

} // namespace

// The result points into the text given, which must outlive it. Text of spaces alone gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Spaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Spaces);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the part runs to the end of the text, and the step past it
        // ends the loop. "a; ;b" gives "a" and "b".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (const std::string_view part = Trimmed(text.substr(start, end - start)); !part.empty())
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::uint64_t LayoutElement::BitOf(std::string_view name) {
    constexpr std::size_t Bits = 64;
    // Quick rather than even: the length and three of the letters.
    const auto letter = [name](std::size_t index) { return static_cast<unsigned char>(name[index]); };
    // For "x" this is 131 + 3720 + 840 + 120 = 4811, which is bit 11. Names may share a bit.
    const std::size_t mix =
        name.empty() ? 0 : name.size() * 131 + letter(0) * 31 + letter(name.size() / 2) * 7 + letter(name.size() - 1);
    return std::uint64_t{1} << (mix % Bits);
}

const std::string* LayoutElement::FindText(std::string_view name) const {
    // A clear bit proves that the name is absent; a set one may belong to another name, so the
    // list is still searched.
    if ((m_NameBits & BitOf(name)) == 0) return nullptr;
    const auto found = std::ranges::find(m_Attributes, name, &Attribute::name);
    if (found == m_Attributes.end()) return nullptr;
    found->read.Set();
    return &found->value;
}

// Replacing an attribute takes over the read mark of the new one as well. The name's bit is
// already set then.
void LayoutElement::Set(const Attribute& attribute) {
    const auto found = std::ranges::find(m_Attributes, attribute.name, &Attribute::name);
    if (found == m_Attributes.end())
        Add(attribute);
    else
        *found = attribute;
}

// Does not look for a duplicate. FindText returns the first match, so a second attribute of the
// same name would go unseen.
void LayoutElement::Add(Attribute attribute) {
    m_NameBits |= BitOf(attribute.name);
    m_Attributes.push_back(std::move(attribute));
}

void LayoutElement::Fail(const std::string& problem) const {
    throw LayoutError(Where() + ": " + problem + (m_UsedAt.empty() ? "" : " (used at " + m_UsedAt + ")"));
}

std::string LayoutElement::Where() const {
    const std::string* name = FindText("name");
    return m_File + ":" + std::to_string(m_Line) + ": <" + m_Tag + (name ? " name=\"" + *name + "\"" : "") + ">";
}

void LayoutElement::RejectUnreadAttributes() const {
    for (const Attribute& attribute : m_Attributes)
        if (!attribute.read.isSet() && !attribute.name.starts_with("param."))
            Fail("unknown attribute " + Quoted(attribute.name));
}

void LayoutElement::Read(std::string_view text, std::string& value) const {
    value = text;
}

void LayoutElement::Read(std::string_view text, bool& value) const {
    if (text != "true" && text != "false") Fail(Quoted(text) + " is neither true nor false");
    value = text == "true";
}

void LayoutElement::Read(std::string_view text, int& value) const {
    if (!ReadNumber(Trimmed(text), value)) Fail(Quoted(text) + " is not a whole number");
}

void LayoutElement::Read(std::string_view text, float& value) const {
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!ReadNumber(Trimmed(text), value) || !std::isfinite(value)) Fail(Quoted(text) + " is not a number");
}

// "2" gives (2, 2), and "2,5" gives (2, 5).
void LayoutElement::Read(std::string_view text, Vec2& value) const {
    const std::size_t comma = text.find(',');
    value.x = Parse<float>(text.substr(0, comma));
    value.y = comma == std::string_view::npos ? value.x : Parse<float>(text.substr(comma + 1));
}

void LayoutElement::Read(std::string_view text, Color& value) const {
    const std::size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    if (const std::optional<Color> hex = ReadHexColor(name))
        value = *hex;
    else if (const Color* named = m_Theme->FindColor(name))
        value = *named;
    else
        Fail(Quoted(name) + " is not a colour");
    // The part after the slash scales the alpha that the colour already has: a colour with alpha
    // 0.5 and "/0.5" ends at 0.25.
    if (slash != std::string_view::npos) value.a *= Parse<float>(text.substr(slash + 1));
}

// "10,4" becomes left 10, top 4, right 10, bottom 4. With one number, front and back are the same
// element, so it fills all four sides.
void LayoutElement::Read(std::string_view text, Insets& value) const {
    const auto sides = Parse<std::vector<float>>(text);
    if (sides.size() == 4)
        value = {sides[0], sides[1], sides[2], sides[3]};
    else if (sides.size() == 1 || sides.size() == 2)
        value = {sides.front(), sides.back(), sides.front(), sides.back()};
    else
        Fail(Quoted(text) + " is not one, two or four numbers");
}

void LayoutElement::Read(std::string_view text, std::vector<std::string>& values) const {
    values = ReadList<std::string>(*this, text, ',');
}

void LayoutElement::Read(std::string_view text, std::vector<int>& values) const {
    values = ReadList<int>(*this, text, ',');
}

void LayoutElement::Read(std::string_view text, std::vector<float>& values) const {
    values = ReadList<float>(*this, text, ',');
}

// Semicolons separate the points, because the comma already separates x from y.
void LayoutElement::Read(std::string_view text, std::vector<Vec2>& values) const {
    values = ReadList<Vec2>(*this, text, ';');
}

} // namespace Engine
