/*
 * Loads the intro template, keeps it in state local to the game and hands it out on request.
 */
#include "persistence/intro.h"

#include "catalogue/assets/addressables_utils.h"
#include "runtime/objects/game_local.h"

namespace TansyBrook {
namespace {

struct IntroState {
    Ref<Template> Loaded;
};

} // namespace

Task<> Intro::LoadTemplate() {
    const Ref<Template> loaded = co_await AddressablesUtils::LoadAsync<Template>("Videos/Intro/Intro");
    // Set only after the load has ended; LoadedTemplate does not wait for it.
    GameLocal<IntroState>().Loaded = loaded;
}

Ref<Template> Intro::LoadedTemplate() {
    return GameLocal<IntroState>().Loaded;
}

void Intro::UnloadTemplate() {
    AddressablesUtils::Unload(GameLocal<IntroState>().Loaded);
}

} // namespace TansyBrook
