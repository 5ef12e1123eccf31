/*
 * Binds the interactions registry under its registering and its look-up interface, and a begin
 * signal built from its name as an instance.
 */
#include "heroes/ai/hero_ai_installer.h"

#include "heroes/ai/interactions/hero_interactions_manager.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallHeroAI(Container& container) {
    container.Bind<HeroInteractionsManager>().As<IHeroInteractionsRegistrar>().As<IHeroInteractionsProvider>();
    container.BindInstance(Engine::BtSignal::Named(std::string(BeginInteractionSignalName)));
}

} // namespace TansyBrook
