/*
 * Binds the heroes' factory and the controller made through it, which is also reached by its three
 * interfaces, then passes the container on to the installers of the hero volumes and the AI.
 */
#include "heroes/heroes_installer.h"

#include "heroes/ai/hero_ai_installer.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/volumes/hero_volume_manager.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallHeroes(Container& container) {
    container.Bind<HeroesController::Factory>();
    container
        .BindFactory<HeroesController>(
            [](Container& owner) { return owner.Resolve<HeroesController::Factory>()->Create(); })
        .As<IHeroesController>()
        .As<IHeroesStage>()
        .As<IHeroesOnStage>();
    InstallHeroVolumes(container);
    InstallHeroAI(container);
}

} // namespace TansyBrook
