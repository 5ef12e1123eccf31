// What keeps a piece of an adventure level's state across runs.
#pragma once

#include <optional>
#include <string>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// A level object's state, written and read as one JSON object under the object's persistent id.
class ISavable : public virtual Object {
public:
    /// The object's persistent id, the same in every run of the level.
    virtual std::string Guid() const = 0;
    /// None when there is nothing to keep: the object then has no entry.
    virtual std::optional<std::string> SerializeState() = 0;
    /// Applies what SerializeState wrote; throws on a state that is not such a JSON object.
    virtual void DeserializeState(const std::string& state) = 0;
};

} // namespace TansyBrook
