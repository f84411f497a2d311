#pragma once

#include "game/Server/Wire.h"

namespace Orlep::Wire {

/// Stands for an absent text, list or array where its length would be.
inline constexpr int AbsentLength = -1;

/// Appends the plain values of the wire format.
class Writer {
public:
    void WriteByte(std::uint8_t value) { m_Bytes.push_back(value); }
    void WriteInt(std::int32_t value);
    void WriteDecimal(const Decimal& value);
    void WriteText(const WireText& text);
    /// Packed 32 to a word.
    void WriteFlags(const WireList<bool>& flags);

    Bytes Finish() { return std::move(m_Bytes); }

private:
    Bytes m_Bytes;
};

/// Reads the plain values of the wire format. Every length is checked against the bytes that are left before anything
/// is allocated for it.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_Rest(bytes) {}

    std::uint8_t PeekByte() const;
    std::uint8_t ReadByte();
    std::int32_t ReadInt();
    Decimal ReadDecimal();
    WireText ReadText();
    WireList<bool> ReadFlags();
    /// The length of a list whose elements take at least a byte each; none for no list.
    std::optional<size_t> ReadCount();

private:
    void Require(size_t size) const;
    std::span<const std::uint8_t> Take(size_t size);
    std::optional<size_t> ReadLength();

    std::span<const std::uint8_t> m_Rest;
};

} // namespace Orlep::Wire
