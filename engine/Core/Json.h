#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Text that is no JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep the order of their keys.
///
/// Reading is forgiving about absence and strict about kind: a missing member is null, null reads as the fallback
/// (or as an empty list or object), and any other mismatch throws JsonError.
class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(std::same_as<bool> auto flag) : Json() { m_Value = flag; }
    template <class T>
        requires((std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>)
    Json(T number) : Json(static_cast<std::int64_t>(number)) {}
    Json(std::int64_t number);
    Json(float number);
    Json(double number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(Items items = {});
    /// `Json::Object({{"id", 3}, {"name", "Tobeli"}})`
    static Json Object(Members members = {});
    /// An array of `convert(element)` for each element.
    template <class Range, class Convert>
    static Json ArrayOf(const Range& range, Convert convert) {
        Json array = Array();
        for (const auto& element : range) array.Push(convert(element));
        return array;
    }
    template <class Range>
    static Json ArrayOf(const Range& range) {
        return ArrayOf(range, [](const auto& element) { return Json(element); });
    }

    /// Throws JsonError on bad text, and on nesting too deep to be honest.
    static Json Parse(std::string_view text);
    /// One line, or indented by `indent` spaces a level.
    std::string Dump(int indent = 0) const;

    bool isNull() const;
    bool isBool() const;
    bool isInteger() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool(bool fallback = false) const;
    /// A number with a fraction, or beyond the type's range, throws.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;

    const Items& items() const;
    const Members& members() const;
    /// The member of that name; null when there is none.
    const Json& operator[](std::string_view key) const;
    bool contains(std::string_view key) const;

    /// Adds or replaces a member. Null becomes an object first.
    Json& Set(std::string_view key, Json value);
    /// Appends an item. Null becomes an array first.
    Json& Push(Json value);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    const Json* Find(std::string_view key) const;
    void Write(std::string& out, int indent, int depth) const;
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> m_Value;
};

} // namespace Engine
