#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine {

/// Names its object the same in every run of a scene, so that what a player changed in it can be saved against it.
/// The id is a UUID in its usual text form: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
class PersistentId final : public Component {
public:
    /// The id of an object named `name` within `scope`, the same for the same two texts: a scene baked again keeps
    /// its ids, and saves made before stay valid.
    static std::string FromName(std::string_view scope, std::string_view name);
    static bool IsWellFormed(std::string_view id);

    std::string Guid;

private:
    void Validate() const override;
};

} // namespace Engine
