#pragma once

#include <string_view>

#include "runtime/data/json.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

/// The saved state of the whole player model. It keeps each part's record as JSON, so it knows no feature.
struct GameSave {
    /// A part's record by its member name; the default record when the member is absent or null.
    template <class Record>
    Record Get(std::string_view member) const {
        Record record{};
        Read(member, PlaceOf(record));
        return record;
    }
    /// Like Get. A SerializationError begins with the member's name.
    void Read(std::string_view member, Place record) const;

    /// One flat object: "Version", "Timestamp", then the parts.
    Json ToJson() const;
    static GameSave FromJson(const Json& json);

    int Version = 0;
    /// UTC Unix seconds of the game clock, stamped by whoever stores the record.
    int Timestamp = 0;
    Json Parts = Json::Object();
};

} // namespace TansyBrook
