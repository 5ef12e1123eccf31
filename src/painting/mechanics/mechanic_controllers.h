#pragma once

#include "painting/mechanics/core_mechanic.h"

namespace TansyBrook {

/// The meter that fills with time and mistakes, and fails the level when it is full.
class IHeatProgressController : public virtual ICoreMechanic {
public:
    /// Holds the meter still while a tutorial explains it.
    virtual void SetFreezeError(bool freeze) = 0;
};

/// The rockets that a long stroke earns.
class ITargetRocketBoostersController : public virtual ICoreMechanic {
public:
    virtual bool IsRocketsHintAvailable() const = 0;

    /// The stroke has just earned its first stage.
    Event<> OnBoostersReady;
    /// The last rocket in flight has landed.
    Event<> OnBoostersCompleted;
};

/// The score bar whose markers pay the picture's reward.
class IStarProgressController : public virtual ICoreMechanic {};

} // namespace TansyBrook
