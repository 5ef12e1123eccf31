/*
 * Forwards a lesson's steps to the controller of the open picture, one call for each state
 * entered. Most actions pass their field on and finish within OnEnter, leaving the effect in place
 * when the state is left. SetAvailablePaintRegimesAction is the exception: it does not call
 * Finish, and its OnExit lifts the restriction that its OnEnter set.
 */
#include "quests/tutorial/actions/painting_actions.h"

#include "core/service_locator.h"
#include "painting/gameplay/core_gameplay.h"
#include "painting/mechanics/mechanic_controllers.h"
#include "painting/view/pixel_image_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ClearPaintingDuringGameAction, FsmStateAction) {}
DESCRIBE(DisableCoreGameInitialFocusAction, FsmStateAction) {}
DESCRIBE(SelectColorInCore, FsmStateAction) {
    FIELD(ColorIdx);
}
DESCRIBE(ScrollToColorInCoreAction, FsmStateAction) {
    FIELD(ColorIdx);
}
DESCRIBE(SetSearchToolNextPixelIdAction, FsmStateAction) {
    FIELD(PixelId);
}
DESCRIBE(SetHeatProgressFreezeErrorAction, FsmStateAction) {
    FIELD(Freeze);
}
DESCRIBE(SetAvailablePaintRegimesAction, FsmStateAction) {
    FIELD(PaintMode);
}

namespace {

// Looked up at each use and not stored, so an action works on the controller registered at that
// moment.
Ref<ICoreGameplayController> Painting() {
    return ServiceLocatorHack::Resolve<ICoreGameplayController>();
}

} // namespace

void ClearPaintingDuringGameAction::OnEnter() {
    Painting()->ResetAllPaintedPixels();
    Finish();
}

void DisableCoreGameInitialFocusAction::OnEnter() {
    Painting()->DisableInitialFocus();
    Finish();
}

void SelectColorInCore::OnEnter() {
    Painting()->SelectColor(ColorIdx);
    Finish();
}

void ScrollToColorInCoreAction::OnEnter() {
    Painting()->ScrollToColor(ColorIdx);
    Finish();
}

void SetSearchToolNextPixelIdAction::OnEnter() {
    Painting()->SetSearchToolNextPixelId(PixelId);
    Finish();
}

void SetHeatProgressFreezeErrorAction::OnEnter() {
    // The meter is optional, so its absence is reported by an exception and Finish is not reached.
    const Ref<IHeatProgressController> heat = Painting()->HeatProgressController();
    if (!heat)
        throw std::runtime_error("The open picture has no heat meter to freeze");
    // Freeze is read once, on entry. There is no OnExit to lift it, so a lesson ends the freeze by
    // entering this action again with Freeze false.
    heat->SetFreezeError(Freeze.Get(Fsm()));
    Finish();
}

// Without a call to Finish the state stays active, which keeps the restriction in force until
// another transition takes the machine out of it.
void SetAvailablePaintRegimesAction::OnEnter() {
    Painting()->PixelImageController()->SetAvailablePaintModes(PaintMode);
}

void SetAvailablePaintRegimesAction::OnExit() {
    // The picture may have closed while the state lasted; the next one starts with all modes.
    if (const Ref<ICoreGameplayController> painting = Painting()) {
        if (const Ref<TansyBrook::PixelImageController> input = painting->PixelImageController())
            input->SetAvailablePaintModes(TansyBrook::PaintMode::All);
    }
}

} // namespace TansyBrook
