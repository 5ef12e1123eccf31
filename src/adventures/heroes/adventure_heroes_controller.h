// The characters that stand in an adventure level, for whatever asks the level's container for the heroes: its
// cutscenes and quest objects.
#pragma once

#include <vector>

#include "defs/heroes/hero_type.h"
#include "model/heroes/heroes_controller_interface.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureLevel;
class HeroView;

class AdventureHeroesController final : public IHeroesController {
public:
    /// The level's own doings start with it.
    void Initialize();

    void SetAIActivity(bool isActive) override;
    void ClearSockets() override;
    void SetEnabled(bool isEnabled) override;
    /// The first hero of that type in the level; none when there is none.
    Ref<HeroView> GetHero(HeroType type) const;

private:
    /// Every hero below the level, inactive ones included.
    void Setup() override;

    Inject<AdventureLevel> _level;
    std::vector<Weak<HeroView>> _heroes;
};

} // namespace TansyBrook
