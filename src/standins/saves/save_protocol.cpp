#include "standins/saves/save_protocol.h"

#include "runtime/data/gzip.h"
#include "runtime/text/encoding.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(CloudSaveStatus, Registered, Loaded, Saved, UnknowUser, Resolved, Error, Denied);

std::string SaveProtocol::Encode(std::string_view text) {
    return ToBase64(Gzip::Compress(text));
}

std::string SaveProtocol::Decode(std::string_view encoded) {
    constexpr size_t MaxStateBytes = 16 << 20;
    return Gzip::Decompress(FromBase64(encoded), MaxStateBytes);
}

} // namespace TansyBrook
