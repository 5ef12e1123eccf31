// What the cutscenes' skin clips dress the heroes through.
#pragma once

#include "rooms/timeline/game_control_clips.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class HeroesController;
class HeroesData;

/// Dresses the heroes through their controller, so that the record and a hero in the scene both change.
class HeroSkins final : public IHeroSkins {
public:
    /// Throws std::invalid_argument for an unknown hero, an empty id or an id with no skin asset.
    void SetSkin(HeroType hero, const std::string& skinId, bool setAsDefault) override;
    /// The one the wardrobe put on, else the hero's own default skin.
    std::string DefaultSkin(HeroType hero) const override;

private:
    Inject<HeroesController> _heroes;
    Inject<HeroesData> _data;
};

} // namespace TansyBrook
