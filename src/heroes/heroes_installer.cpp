#include "heroes/heroes_installer.h"

#include "heroes/ai/hero_ai_installer.h"
#include "heroes/controller/heroes_controller.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallHeroes(Container& container) {
    container.Bind<HeroesController::Factory>();
    container
        .BindFactory<HeroesController>(
            [](Container& owner) { return owner.Resolve<HeroesController::Factory>()->Create(); })
        .As<IHeroesController>()
        .As<IHeroesStage>();
    InstallHeroAI(container);
}

} // namespace TansyBrook
