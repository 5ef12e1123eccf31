/*
 * Decides when the tracking explanation may come, by joining the definition's restrictions with
 * the device's status, and keeps a count of returns in IdfaData. Resetting fills the count,
 * reducing takes one off, and the restriction turns a count of zero into a condition that
 * definitions can use. The window only raises an event; making the request is left to its
 * listener.
 */
#include "features/idfa/idfa_controller.h"

#include "core/service_locator.h"
#include "defs/game_def.h"
#include "defs/idfa/idfa_def.h"
#include "model/idfa/idfa_data.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(IdfaController) {}

DESCRIBE(NoIdfaCoreExitsLeftRestrictionDef, RestrictionDef) {}

DESCRIBE(AskIdfaWindow, Window) {
    COMMAND(OnContinueButtonClick);
    COMMAND(OnCloseButtonClick);
}

const IdfaDef& IdfaController::Def() const {
    return *_defs->Idfa;
}

bool IdfaController::CanShowOnStart() const {
    return RestrictionDefUtils::IsPasses(Def().ShowOnStartRestrictions) && IsNotDetermined();
}

bool IdfaController::CanShowOnPlay() const {
    return RestrictionDefUtils::IsPasses(Def().ShowOnPlayRestrictions) && IsNotDetermined();
}

int IdfaController::IdfaCoreExitsLeft() const {
    return _data->IdfaCoreExitsLeft;
}

void IdfaController::ReduceIdfaCoreExitsAmount() {
    if (_data->IdfaCoreExitsLeft > 0)
        --_data->IdfaCoreExitsLeft;
}

void IdfaController::ResetIdfaCoreExitsAmount() {
    // Zeroed first, so that no passing entry means no wait. The order of entries matters: if
    // entries of 5 and 2 both pass, the count is 5.
    _data->IdfaCoreExitsLeft = 0;
    for (const Ref<IdfaCoreExitsDef>& exits : Def().IdfaCoreExits) {
        if (exits && RestrictionDefUtils::IsPasses(exits->Restrictions)) {
            _data->IdfaCoreExitsLeft = exits->Amount;
            return;
        }
    }
}

bool NoIdfaCoreExitsLeftRestrictionDef::IsPasses() const {
    return ServiceLocatorHack::Resolve<IdfaController>()->IdfaCoreExitsLeft() < 1;
}

void AskIdfaWindow::OnContinueButtonClick() {
    ContinueButtonClicked.Raise();
    Destroy();
}

void InstallIdfa(Container& container) {
    container.BindFactory<IIdfaRequestService>([](Container& owner) { return CreateIdfaRequestService(owner); });
    container.Bind<IdfaController>();
}

} // namespace TansyBrook
