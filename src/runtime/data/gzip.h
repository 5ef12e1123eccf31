#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Compressed bytes that are damaged, cut short, or expand beyond the limit.
class GzipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Gzip {

constexpr size_t DefaultLimit = 256 << 20;
constexpr int FastestLevel = 1;
constexpr int DefaultLevel = 6;

/// The same bytes always give the same stream: it holds no time or name.
std::string Compress(std::string_view bytes, int level = DefaultLevel);
/// Throws rather than expand to more than `limit` bytes.
std::string Decompress(std::string_view compressed, size_t limit = DefaultLimit);
/// The first `count` bytes, or all when there are fewer, without the work of expanding the rest.
std::string DecompressPrefix(std::string_view compressed, size_t count);
/// Whether the bytes begin as a gzip stream does.
bool HasSignature(std::string_view bytes);

/// Expands a stream piece by piece. The compressed bytes must outlive it.
class Inflater {
public:
    explicit Inflater(std::string_view compressed);
    ~Inflater();

    /// The next `count` bytes; fewer only at the end of the stream, which is also where its checksum is verified.
    std::string Read(size_t count);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Gzip
} // namespace Engine
