#pragma once

#include "model/player/in_apps_data.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

/// Sorts players into the groups that offers and ads treat differently.
class IPlayerSegmenter : public virtual Object {
public:
    virtual bool IsPlayerAPayer() const = 0;
};

class PlayerSegmenter : public IPlayerSegmenter {
public:
    bool IsPlayerAPayer() const override { return !_inApps->Purchases.empty(); }

private:
    Inject<InAppsData> _inApps;
};

} // namespace TansyBrook
