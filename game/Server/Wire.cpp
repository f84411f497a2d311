/*
 * Turns records into bytes and back by walking the member lists that LayoutOf supplies. The writer
 * and the reader hold matching overloads for each kind of value, and nested records and lists
 * recurse through them. The bytes carry no names or types, so both sides must agree on order and
 * kind. Encode and Decode are the way in, and are instantiated at the end for the listed messages.
 */
#include "game/Server/Wire.h"

#include "engine/Core/Format.h"
#include "game/Server/WireLayouts.h"
#include "game/Server/WireStream.h"

namespace Orlep::Wire {
namespace {

/// Stands for an absent record where its member count or its tag would be.
constexpr std::uint8_t NoRecord = 255;

// Met by any type with a LayoutOf overload, so a new record needs only a layout to be written and
// read.
template <typename T>
concept PlainRecord = requires(T& record) { LayoutOf(record); };

// LogRecord is a variant without a layout of its own. It belongs here because its tag, like a
// member count, can give way to NoRecord.
template <typename T>
concept AnyRecord = PlainRecord<T> || std::same_as<T, LogRecord>;

template <typename T>
concept Enumeration = std::is_enum_v<T>;

class RecordWriter : public Writer {
public:
    void Write(int value) { WriteInt(value); }
    void Write(bool value) { WriteByte(value ? 1 : 0); }
    // Enumerations travel as integers, so renumbering an enumerator changes the format.
    void Write(Enumeration auto value) { WriteInt(static_cast<int>(value)); }
    void Write(const Decimal& value) { WriteDecimal(value); }
    void Write(const WireText& text) { WriteText(text); }
    void Write(const WireList<bool>& flags) { WriteFlags(flags); }

    void Write(const PlainRecord auto& record) {
        const auto layout = LayoutOf(record);
        // A log record that does not know its zone, as one from before records kept it, is written as it was then, so
        // that its bytes, and the digest that the back end knows it by, stay the same.
        int count = layout.MemberCount;
        if constexpr (std::derived_from<std::remove_cvref_t<decltype(record)>, LogBase>)
            count -= record.utcOffset ? 0 : 1;
        WriteByte(static_cast<std::uint8_t>(count));
        // The comma fold runs from left to right, and count stops it early. A LogItem has 8
        // members; without a zone count is 7, so the first seven are written and utcOffset, the
        // last, is left out.
        std::apply([&](const auto&... members) { ((count-- > 0 ? Write(members) : void()), ...); }, layout.members);
    }

    // The tag is the position in the variant, followed by the alternative's own member count.
    // Reordering the alternatives would make saved logs unreadable.
    void Write(const LogRecord& record) {
        WriteByte(static_cast<std::uint8_t>(record.index()));
        std::visit([&](const auto& alternative) { Write(alternative); }, record);
    }

    // A present record gets no extra marker. This works only while counts and tags stay below 255;
    // the longest layout has 61 members.
    template <AnyRecord Record>
    void Write(const std::optional<Record>& record) {
        record ? Write(*record) : WriteByte(NoRecord);
    }

    template <typename Element>
    void Write(const std::vector<Element>& list) {
        WriteInt(static_cast<int>(list.size()));
        for (const Element& element : list) Write(element);
    }

    // An absent list and an empty one stay distinct: the first is written as AbsentLength, the
    // second as a length of 0.
    template <typename Element>
    void Write(const WireList<Element>& list) {
        list ? Write(*list) : WriteInt(AbsentLength);
    }
};

class RecordReader : public Reader {
public:
    using Reader::Reader;

    void Read(int& value) { value = ReadInt(); }
    void Read(bool& value) { value = ReadByte() != 0; }
    void Read(Decimal& value) { value = ReadDecimal(); }
    void Read(WireText& text) { text = ReadText(); }
    void Read(WireList<bool>& flags) { flags = ReadFlags(); }

    template <Enumeration Enum>
    void Read(Enum& value) {
        // The number is not checked against the enumerators, so a value unknown to this build
        // passes through.
        value = static_cast<Enum>(ReadInt());
    }

    void Read(PlainRecord auto& record) {
        const auto layout = LayoutOf(record);
        int left = ReadByte();
        // Surplus members cannot be skipped, as the bytes do not tell their length. A shorter
        // record is fine: of 8 members with 7 sent, the eighth keeps its default.
        if (left > layout.MemberCount) {
            throw DecodeError(
                Engine::Format("{0} has {1} members, but {2} arrived", layout.name, layout.MemberCount, left));
        }
        std::apply([&](auto&... members) { ((left-- > 0 ? Read(members) : void()), ...); }, layout.members);
    }

    void Read(LogRecord& record) {
        record = BlankRecord(ReadByte());
        std::visit([&](auto& alternative) { Read(alternative); }, record);
    }

    template <AnyRecord Record>
    void Read(std::optional<Record>& record) {
        // The peeked byte is consumed only if it is NoRecord. Otherwise it is the count or tag
        // that the record's own Read needs.
        if (!SkipAbsent()) Read(record.emplace());
    }

    template <typename Element>
    void Read(WireList<Element>& list) {
        const auto count = ReadCount();
        // An absent list leaves the target untouched, while a count of 0 still makes an empty
        // list.
        if (!count) return;
        list.emplace();
        for (size_t i = 0; i < *count; ++i) {
            // The list can end up shorter than its count: 3 elements with one absent give 2. The
            // test is for records only, since the first byte of a plain integer may well be 255.
            if (AnyRecord<Element> && SkipAbsent()) continue;
            Read(list->emplace_back());
        }
    }

private:
    bool SkipAbsent() { return PeekByte() == NoRecord && ReadByte() == NoRecord; }

    // Turns a tag known only at run time into a variant index by trying each alternative in turn.
    // Tag 2 fails against 0 and 1 and then builds alternative 2; a tag past the last one raises.
    template <size_t Candidate = 0>
    static LogRecord BlankRecord(size_t tag) {
        if constexpr (Candidate == std::variant_size_v<LogRecord>) {
            throw DecodeError(Engine::Format("No log record has the tag {0}", static_cast<int>(tag)));
        } else {
            return tag == Candidate ? LogRecord(std::in_place_index<Candidate>) : BlankRecord<Candidate + 1>(tag);
        }
    }
};

} // namespace

template <typename Record>
Bytes Encode(const Record& record) {
    RecordWriter writer;
    writer.Write(record);
    return writer.Finish();
}

// A record type selects the optional-record overload and a vector the list overload; both leave
// the result empty when the bytes say absent.
template <typename Record>
std::optional<Record> Decode(std::span<const std::uint8_t> bytes) {
    std::optional<Record> record;
    RecordReader(bytes).Read(record);
    return record;
}

Bytes EncodeLogList(const std::vector<LogRecord>& records) {
    return Encode(records);
}

// An absent list comes back as an empty one, so callers cannot tell the two apart.
std::vector<LogRecord> DecodeLogList(std::span<const std::uint8_t> bytes) {
    return Decode<std::vector<LogRecord>>(bytes).value_or(std::vector<LogRecord>{});
}

// Compiled once here, which keeps the templates out of every file that sends a message.
#define ORLEP_WIRE_MESSAGE(Record)                                                                                     \
    template Bytes Encode(const Record&);                                                                              \
    template std::optional<Record> Decode<Record>(std::span<const std::uint8_t>);

// A type that other files encode or decode needs a line here, or the program will not link.
ORLEP_WIRE_MESSAGE(LogRecord)
ORLEP_WIRE_MESSAGE(UserDataDelivery)
ORLEP_WIRE_MESSAGE(ProcessLogRequest)
ORLEP_WIRE_MESSAGE(ProcessLogResponse)
ORLEP_WIRE_MESSAGE(DeleteLogRequest)
ORLEP_WIRE_MESSAGE(DeleteLogResponse)
ORLEP_WIRE_MESSAGE(DeleteAccountResponse)
ORLEP_WIRE_MESSAGE(LoadUserDataResponse)
ORLEP_WIRE_MESSAGE(LotteryStoreResponse)
ORLEP_WIRE_MESSAGE(PrepareMigrationRequest)
ORLEP_WIRE_MESSAGE(PrepareMigrationResponse)
ORLEP_WIRE_MESSAGE(AliveMigrationRequest)
ORLEP_WIRE_MESSAGE(AliveMigrationResponse)
ORLEP_WIRE_MESSAGE(CancelMigrationRequest)
ORLEP_WIRE_MESSAGE(CancelMigrationResponse)
ORLEP_WIRE_MESSAGE(RunMigrationRequest)
ORLEP_WIRE_MESSAGE(RunMigrationResponse)

} // namespace Orlep::Wire
