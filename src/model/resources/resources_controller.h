#pragma once

#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class ResourcesData;

/// Applies the resources' definitions.
class ResourcesController : public virtual Object {
public:
    /// Sets the capacities and adds the start amounts. It runs at every start, before a saved state replaces them.
    void Initialize();
    void UpdateAvailability();

private:
    Inject<ResourcesData> _resources;
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
