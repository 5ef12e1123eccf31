#pragma once

#include <vector>

#include "model/boosters/booster_data.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;

struct BoostersSave {
    std::vector<BoosterSave> Boosters;
};

/// The player's boosters, one for each definition. All start empty; rewards and tutorials fill them.
class BoostersData : public virtual Object {
public:
    void Initialize();

    const std::vector<Ref<BoosterData>>& Boosters() const { return _boosters; }
    /// Throws when no definition has that type.
    Ref<BoosterData> GetBooster(BoosterType type) const;
    /// 0 when no definition has that type.
    int GetBoosterAmount(BoosterType type) const;
    int GetCount(BoosterType type) const { return GetBoosterAmount(type); }

    BoostersSave Save() const;
    void Restore(const BoostersSave& save);

private:
    Ref<BoosterData> Find(BoosterType type) const;

    Inject<GameDef> _gameDef;
    std::vector<Ref<BoosterData>> _boosters;
};

} // namespace TansyBrook
