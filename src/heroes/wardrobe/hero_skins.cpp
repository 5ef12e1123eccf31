/*
 * Checks a skin choice before handing it to the heroes' controller, and works out which skin a
 * hero falls back to. A refused choice throws before the controller is called, so it changes
 * nothing.
 */
#include "heroes/wardrobe/hero_skins.h"

#include <stdexcept>

#include <fmt/format.h>

#include "catalogue/assets/addressables_utils.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_view.h"
#include "model/heroes/heroes_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

void HeroSkins::SetSkin(HeroType hero, const std::string& skinId, bool setAsDefault) {
    if (hero == HeroType::Unknown)
        throw std::invalid_argument(fmt::format("No hero to put the skin '{}' on", skinId));
    // HeroView::SetSkin loads under the same prefix, so the two must change together.
    if (skinId.empty() || !AddressablesUtils::CheckKeyExists("HeroSkins/" + skinId))
        throw std::invalid_argument(fmt::format("The hero '{}' has no skin '{}'", EnumName(hero), skinId));
    _heroes->SetSkin(hero, skinId, setAsDefault);
}

std::string HeroSkins::DefaultSkin(HeroType hero) const {
    const HeroData data = _data->Get(hero);
    // A recorded but empty id counts as no record.
    if (data.DefaultSkin && !data.DefaultSkin->empty())
        return *data.DefaultSkin;
    return HeroView::GetDefaultHeroSkinId(hero);
}

} // namespace TansyBrook
