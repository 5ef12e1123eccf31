#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "runtime/data/json_stream.h"
#include "runtime/types/type_id.h"

namespace TansyBrook {

/// Where a stand-in puts what its SDK would upload: Analytics/<name>.jsonl in the data folder, a JSON object a line.
/// A full file becomes <name>.old.jsonl, in place of the one before.
class EventJournal {
public:
    static constexpr uintmax_t MaxBytes = uintmax_t{2} * 1024 * 1024;

    explicit EventJournal(std::string_view name);

    /// Writes a line with the time, the name of the SDK's operation, and whatever members `fill` adds.
    template <class Fill>
    void Write(std::string_view call, Fill fill) const {
        JsonWriter writer;
        Begin(writer, call);
        fill(writer);
        Append(writer);
    }
    void Write(std::string_view call) const {
        Write(call, [](JsonWriter&) {});
    }

private:
    static void Begin(JsonWriter& writer, std::string_view call);
    void Append(JsonWriter& writer) const;

    std::filesystem::path _file;
};

} // namespace TansyBrook
