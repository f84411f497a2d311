/*
 * Holds JSON values, reads them from text and writes them back. Parse has nlohmann's parser send
 * events to JsonBuilder, which assembles the tree on a stack of its own; Dump walks the tree
 * through Write. The readers treat null as absent and give the fallback or an empty list, while a
 * value of the wrong kind throws JsonError. Since a missing member reads as null, optional
 * settings need no checks by the caller.
 */
#include "engine/Core/Json.h"

#include "engine/Core/Format.h"
#include "engine/Core/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

/// Builds a value from the parser's events, without recursion.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Stays null until the outermost value is complete.
    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    // Whole numbers without a minus arrive here. One above 9223372036854775807 does not fit the
    // integer kind and becomes a double, which may round it.
    bool number_unsigned(std::uint64_t number) override {
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    // JSON text has no binary values, so Parse does not get here.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Adds the member with a null value, which the next Add to this object replaces. A repeated
    // name is added again, and Find picks the later.
    bool key(std::string& name) override {
        std::get<Json::Members>(m_Open.back().m_Value).emplace_back(std::move(name), Json());
        return true;
    }
    // Throws instead of returning false, so Parse need not look at the parser's result. The
    // library's message opens with a tag in square brackets, which is cut off; the blank after it
    // remains and separates the text from "Bad JSON:".
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(Format("Bad JSON:{0}", message.substr(message.find(']') + 1, MostQuoted)));
    }

private:
    // Copying, writing and destroying a value do recurse.
    static constexpr std::size_t MostDepth = 128;
    // The library's message can quote the token it stopped at, which may be very long.
    static constexpr std::size_t MostQuoted = 200;

    // A finished value has one of three places: the root when nothing is open, the end of the open
    // list, or the member that key() has just added.
    bool Add(Json value) {
        if (m_Open.empty())
            root = std::move(value);
        else if (m_Open.back().isArray())
            m_Open.back().Push(std::move(value));
        else
            std::get<Json::Members>(m_Open.back().m_Value).back().second = std::move(value);
        return true;
    }
    bool Open(Json container) {
        // 128 open containers are allowed; the next one is refused.
        if (m_Open.size() == MostDepth) throw JsonError("Bad JSON: nested too deeply");
        m_Open.push_back(std::move(container));
        return true;
    }
    // The container must leave the stack before Add, which puts it into whatever is then at the
    // back: its parent, or the root.
    bool Close() {
        Json closed = std::move(m_Open.back());
        m_Open.pop_back();
        return Add(std::move(closed));
    }

    // The containers not yet closed, outermost first. A child is not in its parent until it
    // closes: inside the inner list of [1,[2]] the stack holds [1] and [2], apart.
    std::vector<Json> m_Open;
};

namespace {

bool IsPlain(char byte) {
    // Where char is signed, bytes beyond ASCII are negative and fail the first test. The cast
    // rules them out where it is unsigned.
    return byte >= ' ' && byte != '"' && byte != '\\' && static_cast<unsigned char>(byte) < 0x80;
}

// The stage's file, written at every turn, holds thousands of keys and names, so plain runs are copied whole: only
// the characters that need an escape, and those beyond ASCII, which are read as characters so that broken bytes are
// written as U+FFFD, go one by one.
void WriteString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        // The run is empty when two characters that need care stand side by side; then nothing is
        // copied, and the loop moves on by TakeFirst alone.
        const auto plain = std::ranges::find_if_not(text, IsPlain);
        const auto run = static_cast<std::size_t>(plain - text.begin());
        out.append(text.substr(0, run));
        text.remove_prefix(run);
        if (text.empty()) break;
        const char32_t character = Utf8::TakeFirst(text);
        switch (character) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (character < ' ')
                out += Format("\\u{0:X4}", character);
            else
                Utf8::Append(out, character);
        }
    }
    out += '"';
}

void WriteInteger(std::string& out, std::int64_t number) {
    // digits10 is 18, but the longest numbers have 19 digits and may have a sign: 20 characters.
    // std::to_chars writes no terminator.
    std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    out.append(digits.data(), end);
}

void WriteDouble(std::string& out, double number) {
    // JSON has no infinity or NaN, so these are written as 0.0.
    const std::string text = Format("{0}", std::isfinite(number) ? number : 0.0);
    out += text;
    // Keeps the kind across a round trip: 3.0 prints as 3 and would be read back as an integer.
    if (text.find_first_of(".e") == std::string::npos) out += ".0";
}

template <class Elements, class WriteElement>
void WriteList(std::string& out, std::string_view brackets, const Elements& elements, int indent, int depth,
               WriteElement writeElement) {
    // Without an indent everything stays on one line. With an indent of 2, the elements of a list
    // at depth 1 get 4 blanks.
    const auto newLine = [&](int level) {
        if (indent > 0) out.append(1, '\n').append(static_cast<std::size_t>(indent) * level, ' ');
    };
    out += brackets.front();
    for (const auto& element : elements) {
        // Tells the first element by its address, so `elements` must lie in one block of memory.
        if (&element != elements.data()) out += ',';
        newLine(depth + 1);
        writeElement(element);
    }
    // An empty list keeps its brackets together.
    if (!elements.empty()) newLine(depth);
    out += brackets.back();
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(std::int64_t number) : m_Value(number) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Json::Json(float number) : m_Value(ParseDouble(Format("{0}", number)).value_or(0)) {}
Json::Json(double number) : m_Value(number) {}
Json::Json(std::string text) : m_Value(std::move(text)) {}
Json::Json(std::string_view text) : m_Value(std::string(text)) {}
Json::Json(const char* text) : m_Value(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// With no items this is an empty list, written as [], and not null.
Json Json::Array(Items items) {
    Json array;
    array.m_Value = std::move(items);
    return array;
}

Json Json::Object(Members members) {
    Json object;
    object.m_Value = std::move(members);
    return object;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, indent, 0);
    return out;
}

// Appends to the one string that Dump began. Integers are tested before isNumber, which holds for
// them too.
void Json::Write(std::string& out, int indent, int depth) const {
    if (isNull())
        out += "null";
    else if (isBool())
        out += asBool() ? "true" : "false";
    else if (const auto* number = std::get_if<std::int64_t>(&m_Value))
        WriteInteger(out, *number);
    else if (isNumber())
        WriteDouble(out, asDouble());
    else if (isString())
        WriteString(out, std::get<std::string>(m_Value));
    else if (isArray())
        WriteList(out, "[]", items(), indent, depth, [&](const Json& item) { item.Write(out, indent, depth + 1); });
    else
        WriteList(out, "{}", members(), indent, depth, [&](const auto& member) {
            WriteString(out, member.first);
            out += indent > 0 ? ": " : ":";
            member.second.Write(out, indent, depth + 1);
        });
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(m_Value);
}

bool Json::isBool() const {
    return std::holds_alternative<bool>(m_Value);
}

bool Json::isInteger() const {
    return std::holds_alternative<std::int64_t>(m_Value);
}

bool Json::isNumber() const {
    return isInteger() || std::holds_alternative<double>(m_Value);
}

bool Json::isString() const {
    return std::holds_alternative<std::string>(m_Value);
}

bool Json::isArray() const {
    return std::holds_alternative<Items>(m_Value);
}

bool Json::isObject() const {
    return std::holds_alternative<Members>(m_Value);
}

template <class T>
const T& Json::Expect(const char* kind) const {
    constexpr std::size_t MostQuoted = 60;
    if (const T* value = std::get_if<T>(&m_Value)) return *value;
    // Quotes only the start of the value, since it may be a whole tree.
    throw JsonError(Format("Expected {0}, found {1}", kind, Utf8::Prefix(Dump(), MostQuoted)));
}

// The fallback is for null alone: a text or a number here throws, as in the readers below.
bool Json::asBool(bool fallback) const {
    return isNull() ? fallback : Expect<bool>("true or false");
}

int Json::asInt(int fallback) const {
    const std::int64_t number = asInt64(fallback);
    if (!std::in_range<int>(number)) throw JsonError(Format("The number {0} is out of range", number));
    return static_cast<int>(number);
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    // Up to this size a double holds whole numbers exactly. So 3.0 reads as 3, while 2.5, NaN and
    // anything larger fall through to the error.
    constexpr double LargestExact = 9007199254740992.0;
    if (const double* real = std::get_if<double>(&m_Value);
        real && std::trunc(*real) == *real && std::abs(*real) <= LargestExact)
        return static_cast<std::int64_t>(*real);
    return isNull() ? fallback : Expect<std::int64_t>("a whole number");
}

double Json::asDouble(double fallback) const {
    // An integer is accepted too, but rounded if a double cannot hold it exactly.
    if (isInteger()) return static_cast<double>(asInt64());
    return isNull() ? fallback : Expect<double>("a number");
}

float Json::asFloat(float fallback) const {
    return static_cast<float>(asDouble(fallback));
}

std::string Json::asString(std::string_view fallback) const {
    return isNull() ? std::string(fallback) : Expect<std::string>("a text");
}

const Json::Items& Json::items() const {
    // One shared empty list, so that the reference returned for null stays valid.
    static const Items none;
    return isNull() ? none : Expect<Items>("a list");
}

const Json::Members& Json::members() const {
    static const Members none;
    return isNull() ? none : Expect<Members>("an object");
}

// From the back: of two members with one name the later holds.
const Json* Json::Find(std::string_view key) const {
    // Throws if this is neither an object nor null.
    const Members& all = members();
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [key](const auto& member) { return member.first == key; });
    return found == all.rend() ? nullptr : &found->second;
}

// Gives a shared null for a missing member, so a chain of keys may run past what is there and
// still end in a fallback.
const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

// True for a member whose value is null, which operator[] cannot tell from a missing one.
bool Json::contains(std::string_view key) const {
    return Find(key) != nullptr;
}

// Turns null into an object. A known key keeps its place and only its value changes; a new one
// goes to the end.
Json& Json::Set(std::string_view key, Json value) {
    if (isNull()) m_Value = Members();
    if (const Json* member = Find(key))
        *const_cast<Json*>(member) = std::move(value);
    else
        std::get<Members>(m_Value).emplace_back(key, std::move(value));
    return *this;
}

Json& Json::Push(Json value) {
    // Has to come first: for null, items() returns the shared empty list, and the push would land
    // in that.
    if (isNull()) m_Value = Items();
    const_cast<Items&>(items()).push_back(std::move(value));
    return *this;
}

// Kinds must match, so 1 and 1.0 differ, and so do objects with the same members in another order.
bool Json::operator==(const Json& other) const = default;

} // namespace Engine
