#pragma once

#include "engine/Core/Json.h"
#include "engine/Core/Time.h"
#include "game/Data/EnumName.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace Orlep {

/// How a date is spelt in a file.
enum class TimeText { Client, RoundTrip };

/// Ties a JSON key to a member of a record.
template <typename Record, typename Value>
struct Field {
    const char* key;
    Value Record::* member;
    TimeText timeText = TimeText::Client;
};

/// Specialised for each record, as a tuple of its fields in the order in which they are written.
template <typename Record>
constexpr auto Fields = nullptr;

template <typename Record>
concept DescribedRecord = !std::is_null_pointer_v<decltype(Fields<Record>)>;

/// Reads and writes records by their Fields. A missing key leaves the member as it is; a value of the wrong kind
/// raises a JsonError that names the way to it. Enumerations are written as numbers, and read as numbers or names.
class RecordJson {
public:
    /// Has no dates, and refuses unknown keys: they are typing mistakes.
    static RecordJson ForAuthoredData() { return {nullptr, true}; }
    static RecordJson ForSavedData(const Engine::IClock& clock) { return {&clock, false}; }

    template <DescribedRecord Record>
    void Read(const Engine::Json& json, Record& record) const {
        if (m_RefusesUnknownKeys) RefuseUnknownKeys<Record>(json);
        std::apply([&](const auto&... field) { (ReadField(json, record, field), ...); }, Fields<Record>);
    }

    template <typename Item>
    void Read(const Engine::Json& json, std::vector<Item>& list) const {
        list.resize(json.items().size());
        for (std::size_t index = 0; index < list.size(); ++index) {
            try {
                Read(json.items()[index], list[index]);
            } catch (const Engine::JsonError& error) {
                throw Within("item " + std::to_string(index + 1), error);
            }
        }
    }

    template <DescribedRecord Record>
    Engine::Json Write(const Record& record) const {
        Engine::Json json = Engine::Json::Object();
        std::apply([&](const auto&... field) { (json.Set(field.key, WriteField(record, field)), ...); },
                   Fields<Record>);
        return json;
    }

private:
    RecordJson(const Engine::IClock* clock, bool refusesUnknownKeys)
        : m_Clock(clock), m_RefusesUnknownKeys(refusesUnknownKeys) {}

    static Engine::JsonError Within(const std::string& place, const Engine::JsonError& error);

    template <typename Record>
    static void RefuseUnknownKeys(const Engine::Json& json) {
        for (const auto& member : json.members()) {
            const auto isKnown = [&](const auto&... field) { return ((member.first == field.key) || ...); };
            if (!std::apply(isKnown, Fields<Record>)) throw Engine::JsonError("unknown key " + member.first);
        }
    }

    template <typename Record, typename Value>
    void ReadField(const Engine::Json& json, Record& record, const Field<Record, Value>& field) const {
        const Engine::Json& value = json[field.key];
        if (value.isNull()) return;
        try {
            if constexpr (std::is_same_v<Value, Engine::LocalTime>)
                record.*field.member = ReadTime(value.asString(), field.timeText);
            else
                Read(value, record.*field.member);
        } catch (const Engine::JsonError& error) {
            throw Within(field.key, error);
        }
    }

    static void Read(const Engine::Json& json, int& value) { value = json.asInt(); }
    static void Read(const Engine::Json& json, float& value) { value = json.asFloat(); }
    static void Read(const Engine::Json& json, bool& value) { value = json.asBool(); }
    static void Read(const Engine::Json& json, std::string& value) { value = json.asString(); }
    static void Read(const Engine::Json& json, std::uint8_t& value);
    static void Read(const Engine::Json& json, std::set<int>& ids);
    Engine::LocalTime ReadTime(const std::string& text, TimeText form) const;

    template <typename Enum>
        requires std::is_enum_v<Enum>
    static void Read(const Engine::Json& json, Enum& value) {
        if constexpr (NamedEnum<Enum>) {
            if (json.isString()) {
                const auto member = MemberNamed<Enum>(json.asString());
                if (!member) throw Engine::JsonError("unknown name " + json.asString());
                value = *member;
                return;
            }
        }
        value = static_cast<Enum>(json.asInt());
    }

    template <typename Record>
    void Read(const Engine::Json& json, std::optional<Record>& record) const {
        Read(json, record.emplace());
    }

    template <typename Record>
    void Read(const Engine::Json& json, std::shared_ptr<Record>& record) const {
        record = std::make_shared<Record>();
        Read(json, *record);
    }

    template <typename Record, typename Value>
    Engine::Json WriteField(const Record& record, const Field<Record, Value>& field) const {
        if constexpr (std::is_same_v<Value, Engine::LocalTime>)
            return WriteTime(record.*field.member, field.timeText);
        else
            return Write(record.*field.member);
    }

    template <typename Value>
    Engine::Json Write(const Value& value) const {
        if constexpr (std::is_constructible_v<Engine::Json, Value>)
            return Engine::Json(value);
        else if constexpr (std::ranges::range<Value>)
            return WriteList(value);
        else // An absent record is written as a default one.
            return value ? Write(*value) : Write(std::remove_cvref_t<decltype(*value)>{});
    }

    // The action log is a list of thousands of bytes. Growing that step by step would be most of a save's cost.
    template <typename List>
    Engine::Json WriteList(const List& list) const {
        Engine::Json::Items items;
        items.reserve(list.size());
        for (const auto& item : list) items.push_back(Write(item));
        return Engine::Json::Array(std::move(items));
    }

    std::string WriteTime(Engine::LocalTime time, TimeText form) const;

    const Engine::IClock* m_Clock;
    bool m_RefusesUnknownKeys;
};

} // namespace Orlep
