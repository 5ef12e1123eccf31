/*
 * Moves numbers and text in and out of a packed run of bits, the lowest bit first. The reader
 * tracks one position in bits and checks it against the end before taking data; the writer holds
 * fewer than eight pending bits between calls. Text is aligned to a byte on both sides, so reads
 * must follow the order and widths of the writes.
 */
#include "catalogue/formats/bit_stream.h"

#include <algorithm>

#include "runtime/text/text.h"

namespace TansyBrook {
namespace {

constexpr unsigned MaxBits = 32;
constexpr int MaxPrefixBytes = 5;

[[noreturn]] void ThrowEndOfStream() {
    throw BinaryFormatError("The data ends too early");
}

void CheckBitCount(unsigned count) {
    if (count > MaxBits)
        throw std::out_of_range("A field has at most 32 bits");
}

} // namespace

uint64_t BinaryBitReader::WindowNearEnd(unsigned count) const {
    // ReadBits also comes here for counts above 32, which are rejected before it shifts by them.
    CheckBitCount(count);
    if (count > _bytes.size() * 8 - _position)
        ThrowEndOfStream();
    uint64_t window = 0;
    // Fewer than eight bytes may be left; the rest of the window stays zero.
    _bytes.copy(reinterpret_cast<char*>(&window), sizeof window, _position / 8);
    return window;
}

std::string_view BinaryBitReader::TakeWholeBytes(size_t count) {
    const size_t first = (_position + 7) / 8;
    if (count > _bytes.size() - first)
        ThrowEndOfStream();
    _position = (first + count) * 8;
    return _bytes.substr(first, count);
}

std::string BinaryBitReader::ReadBytes(size_t count) {
    // Checking first keeps a damaged count from allocating a huge string.
    if (count > (_bytes.size() * 8 - _position) / 8)
        ThrowEndOfStream();
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, [this] { return Read<char>(); });
    return bytes;
}

std::string BinaryBitReader::ReadString() {
    uint64_t length = 0;
    for (int group = 0; group < MaxPrefixBytes; ++group) {
        const uint8_t byte = TakeWholeBytes(1).front();
        // Each byte carries seven bits, the lowest group first. 0xAC 0x02 gives 44 + (2 << 7) =
        // 300.
        length |= uint64_t{byte & 0x7Fu} << (7 * group);
        if (byte < 0x80)
            return Engine::SanitiseUtf8(TakeWholeBytes(length));
    }
    throw BinaryFormatError("The length of a text is malformed");
}

std::string BinaryBitReader::ReadChars(size_t count) {
    std::string text;
    for (; count > 0; --count) {
        size_t offset = (_position + 7) / 8;
        if (offset == _bytes.size())
            ThrowEndOfStream();
        Engine::AppendUtf8(text, Engine::NextCharacter(_bytes, offset));
        _position = offset * 8;
    }
    return text;
}

void BinaryBitWriter::WriteBits(uint32_t value, unsigned count) {
    CheckBitCount(count);
    // At most 7 bits are pending and 32 are added, so 39 bits fit into the 64.
    _pending |= (value & ((uint64_t{1} << count) - 1)) << _pendingCount;
    for (_pendingCount += count; _pendingCount >= 8; _pendingCount -= 8) {
        _bytes.push_back(static_cast<char>(_pending));
        _pending >>= 8;
    }
}

void BinaryBitWriter::WriteBytes(std::string_view bytes) {
    for (char byte : bytes)
        Write(byte);
}

void BinaryBitWriter::WriteString(std::string_view text) {
    Flush();
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        Write<uint8_t>(length | 0x80);
    Write<uint8_t>(length);
    WriteChars(text);
}

void BinaryBitWriter::WriteChars(std::string_view text) {
    // The text goes straight into _bytes, so pending bits must be written first or they would land
    // after it.
    Flush();
    _bytes += text;
}

const std::string& BinaryBitWriter::Flush() {
    // Three pending bits get five zeros. With none pending the outer remainder makes the count 0,
    // so a repeated Flush adds nothing.
    WriteBits(0, (8 - _pendingCount) % 8);
    return _bytes;
}

} // namespace TansyBrook
