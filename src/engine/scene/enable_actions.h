#pragma once

#include "engine/scene/action_list.h"
#include "engine/scene/component.h"

namespace Engine {

/// Runs its actions each time its object comes on, so that a template can act when it appears, as a visitor dressing
/// itself anew whenever it is shown.
class EnableActions final : public Component {
public:
    void Validate() const override { ValidateActions(OnEnabled, *this); }

    ActionList OnEnabled;

protected:
    void OnEnable() override;
};

} // namespace Engine
