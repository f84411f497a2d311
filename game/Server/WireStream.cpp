/*
 * Turns integers, decimals, texts and flag lists into little-endian bytes and back. Writer appends
 * to one growing buffer, while Reader cuts values off the front of the span it has left, so both
 * must go through the fields of a message in the same order. Reads pass through Require first,
 * which throws DecodeError when too few bytes remain. Text is written as UTF-8 but may be read as
 * either UTF-8 or UTF-16, depending on its header.
 */
#include "game/Server/WireStream.h"

#include "engine/Core/Utf8.h"

namespace Orlep::Wire {
namespace {

constexpr size_t WordSize = 4;
constexpr size_t FlagsPerWord = 32;

constexpr int DecimalScaleShift = 16;
constexpr std::uint32_t DecimalScaleMask = 0xFFU << DecimalScaleShift;
constexpr std::uint32_t DecimalSignMask = 1U << 31;

// Rounds up to whole words: 33 flags give (33 + 31) / 32 = 2 words, so 8 bytes, and no flags give
// 0.
size_t PackedSize(size_t flagCount) {
    return (flagCount + FlagsPerWord - 1) / FlagsPerWord * WordSize;
}

std::string FromUtf16(std::span<const std::uint8_t> bytes) {
    constexpr char32_t HighSurrogate = 0xD800, LowSurrogate = 0xDC00, SurrogateMask = 0xFC00;
    constexpr char32_t FirstPaired = 0x10000, Replacement = 0xFFFD;
    // Low byte first. A unit past the end reads as 0, which is no low surrogate, so a high
    // surrogate at the very end becomes the replacement character. The span must hold an even
    // number of bytes.
    const auto unitAt = [&](size_t at) -> char32_t { return at < bytes.size() ? bytes[at] | bytes[at + 1] << 8 : 0; };

    std::string text;
    for (size_t at = 0; at < bytes.size(); at += 2) {
        char32_t code = unitAt(at);
        const char32_t kind = code & SurrogateMask;
        if (kind == HighSurrogate && (unitAt(at + 2) & SurrogateMask) == LowSurrogate) {
            at += 2;
            // For example, 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            code = FirstPaired + ((code - HighSurrogate) << 10) + (unitAt(at) - LowSurrogate);
        } else if (kind == HighSurrogate || kind == LowSurrogate) {
            code = Replacement;
        }
        Engine::Utf8::Append(text, code);
    }
    return text;
}

} // namespace

void Writer::WriteInt(std::int32_t value) {
    for (size_t i = 0; i < WordSize; ++i) WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Writer::WriteDecimal(const Decimal& value) {
    const std::uint32_t flags = value.scale << DecimalScaleShift | (value.isNegative ? DecimalSignMask : 0);
    // ReadDecimal relies on this order, with middle last. A negative value of scale 2 has the
    // flags 0x80020000.
    for (const std::uint32_t word : {flags, value.high, value.low, value.middle}) WriteInt(static_cast<int>(word));
}

void Writer::WriteText(const WireText& text) {
    if (!text || text->empty()) return WriteInt(text ? 0 : AbsentLength);
    // The complement marks a UTF-8 byte count: 5 bytes give -6. Zero bytes would give -1, which is
    // AbsentLength, so empty text has to be written as 0 above.
    WriteInt(~static_cast<int>(text->size()));
    WriteInt(static_cast<int>(Engine::Utf8::Utf16Length(*text)));
    m_Bytes.insert(m_Bytes.end(), text->begin(), text->end());
}

void Writer::WriteFlags(const WireList<bool>& flags) {
    if (!flags) return WriteInt(AbsentLength);
    WriteInt(static_cast<int>(flags->size()));
    const size_t start = m_Bytes.size();
    // The added bytes start as zero, so only set flags need a write. Flag 10 becomes bit 2 of byte
    // 1.
    m_Bytes.resize(start + PackedSize(flags->size()));
    for (size_t i = 0; i < flags->size(); ++i) {
        if ((*flags)[i]) m_Bytes[start + i / 8] |= 1 << (i % 8);
    }
}

void Reader::Require(size_t size) const {
    if (size > m_Rest.size()) throw DecodeError("The message ends too early");
}

std::span<const std::uint8_t> Reader::Take(size_t size) {
    Require(size);
    const auto taken = m_Rest.first(size);
    m_Rest = m_Rest.subspan(size);
    return taken;
}

std::uint8_t Reader::PeekByte() const {
    Require(1);
    return m_Rest.front();
}

std::uint8_t Reader::ReadByte() {
    return Take(1).front();
}

std::int32_t Reader::ReadInt() {
    const auto bytes = Take(WordSize);
    std::uint32_t value = 0;
    for (size_t i = 0; i < WordSize; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
    return static_cast<std::int32_t>(value);
}

Decimal Reader::ReadDecimal() {
    const std::uint32_t flags = ReadInt();
    Decimal value;
    value.scale = static_cast<int>((flags & DecimalScaleMask) >> DecimalScaleShift);
    value.isNegative = (flags & DecimalSignMask) != 0;
    if (value.scale > Decimal::MaxScale || (flags & ~(DecimalScaleMask | DecimalSignMask)) != 0) {
        throw DecodeError("A decimal has impossible flags");
    }
    value.high = ReadInt();
    value.low = ReadInt();
    value.middle = ReadInt();
    return value;
}

WireText Reader::ReadText() {
    const int header = ReadInt();
    if (header == AbsentLength) return std::nullopt;
    if (header >= 0) return FromUtf16(Take(static_cast<size_t>(header) * 2));

    ReadInt(); // The UTF-16 length only serves readers that keep their text in that form.
    // Undoes the complement of WriteText, so a header of -6 takes 5 bytes.
    const auto bytes = Take(~header);
    return std::string(bytes.begin(), bytes.end());
}

WireList<bool> Reader::ReadFlags() {
    // ReadCount would demand a byte per flag and refuse valid lists: 100 flags fill only 16 bytes.
    // Take checks the packed size before the vector is allocated.
    const auto count = ReadLength();
    if (!count) return std::nullopt;
    const auto bytes = Take(PackedSize(*count));
    std::vector<bool> flags(*count);
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = (bytes[i / 8] >> (i % 8) & 1) != 0;
    return flags;
}

std::optional<size_t> Reader::ReadCount() {
    const auto count = ReadLength();
    Require(count.value_or(0));
    return count;
}

// Does not compare the length with the bytes left, so callers must do that before they allocate.
std::optional<size_t> Reader::ReadLength() {
    const int length = ReadInt();
    if (length == AbsentLength) return std::nullopt;
    if (length < 0) throw DecodeError("A list has a negative length");
    return length;
}

} // namespace Orlep::Wire
