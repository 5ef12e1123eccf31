#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace TansyBrook {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

/// Binary data that ends early or breaks the rules of its format.
class BinaryFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number that is stored whole, as its little-endian bytes.
template <class T>
concept StoredNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Reads what BinaryBitWriter writes, in place: the bytes must outlive the reader. Reading past their end throws a
/// BinaryFormatError.
class BinaryBitReader {
public:
    explicit BinaryBitReader(std::string_view bytes) : _bytes(bytes) {}

    /// An unsigned number of 0 to 32 bits.
    uint32_t ReadBits(unsigned count) {
        const size_t first = _position / 8;
        uint64_t window;
        if (count <= 32 && first + sizeof window <= _bytes.size())
            std::memcpy(&window, _bytes.data() + first, sizeof window);
        else
            window = WindowNearEnd(count);
        window >>= _position % 8;
        _position += count;
        return static_cast<uint32_t>(window & ((uint64_t{1} << count) - 1));
    }

    template <StoredNumber T>
    T Read() {
        std::array<uint8_t, sizeof(T)> bytes;
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(ReadBits(8));
        return std::bit_cast<T>(bytes);
    }

    bool ReadBoolean() { return ReadBits(1) != 0; }
    /// One byte as a value from 0 to 1.
    float ReadColorComponent() { return Read<uint8_t>() / 255.0f; }
    std::string ReadBytes(size_t count);

    // These three first drop the unread bits of the current byte.
    /// Bytes that are not UTF-8 become replacement characters.
    std::string ReadString();
    /// Text of `count` characters with no length before it.
    std::string ReadChars(size_t count);
    void Skip(size_t bytesCount) { TakeWholeBytes(bytesCount); }

private:
    uint64_t WindowNearEnd(unsigned count) const;
    std::string_view TakeWholeBytes(size_t count);

    std::string_view _bytes;
    size_t _position = 0; ///< In bits.
};

/// Packs values into bytes, lowest bit first. Only text starts on a byte boundary; numbers lie wherever they fall.
class BinaryBitWriter {
public:
    /// The lowest 0 to 32 bits of `value`.
    void WriteBits(uint32_t value, unsigned count);

    template <StoredNumber T>
    void Write(T value) {
        for (uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof(T)>>(value))
            WriteBits(byte, 8);
    }

    void WriteBoolean(bool value) { WriteBits(value, 1); }
    /// A value from 0 to 1 as one byte, rounded down.
    void WriteColorComponent(float value) { WriteBits(static_cast<int>(value * 255), 8); }
    void WriteBytes(std::string_view bytes);
    /// The length in bytes, seven bits at a time, and then the text.
    void WriteString(std::string_view text);
    /// The text alone.
    void WriteChars(std::string_view text);

    /// Completes the last byte with zero bits and returns everything written so far.
    const std::string& Flush();

private:
    std::string _bytes;
    uint64_t _pending = 0;
    unsigned _pendingCount = 0;
};

} // namespace TansyBrook
