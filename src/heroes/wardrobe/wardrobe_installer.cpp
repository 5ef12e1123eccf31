/*
 * Binds HeroSkins in the container, so that asking for IHeroSkins yields it.
 */
#include "heroes/wardrobe/wardrobe_installer.h"

#include "heroes/wardrobe/hero_skins.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallWardrobe(Container& container) {
    container.Bind<HeroSkins>().As<IHeroSkins>();
}

} // namespace TansyBrook
