/*
 * Forwards the two buttons of the loading screen and exposes the adventure's id, while the ready
 * flag and the progress are set from outside through properties.
 */
#include "adventures/windows/adventure_loading_screen.h"

#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventures_data.h"
#include "runtime/types/describe.h"
#include "services/support/support_service.h"

namespace TansyBrook {

DESCRIBE(AdventureLoadingScreen, Window) {
    PROPERTY(AdventureId);
    PROPERTY(IsReadyProperty);
    PROPERTY(ProgressProperty);
    COMMAND(OnSupportButtonClick);
    COMMAND(OnContinueButtonClick);
}

AdventureLoadingScreen::AdventureLoadingScreen(Ref<AdventureData> adventure)
    : Window(Template, true), _adventure(std::move(adventure)) {}

std::string AdventureLoadingScreen::AdventureId() const {
    if (!_adventure || !_adventure->Def)
        return {};
    return _adventure->Def->Id;
}

void AdventureLoadingScreen::OnSupportButtonClick() {
    _support->RunSupportAsync();
}

void AdventureLoadingScreen::OnContinueButtonClick() {
    // Readiness is tested at the press, so an early press is ignored, not remembered: the player
    // has to press again once ready.
    if (IsReady())
        Destroy();
}

} // namespace TansyBrook
