// The restriction kinds that ask which tutorial is playing.
#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "quests/tutorial/tutorial_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

struct TutorialActiveRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        // The controller is resolved on each check and not kept, so the answer follows whatever is
        // playing at that moment.
        return ServiceLocatorHack::Resolve<TutorialController>()->CheckTutorialPlaying(TutorialId);
    }

    std::string TutorialId;
};
DESCRIBE(TutorialActiveRestrictionDef, RestrictionDef) {
    FIELD(TutorialId);
}

struct TutorialNotActiveRestrictionDef : TutorialActiveRestrictionDef {
    // The qualified call reaches the parent's check; an unqualified one would come back to this
    // override and recurse without end.
    bool IsPasses() const override { return !TutorialActiveRestrictionDef::IsPasses(); }
};
DESCRIBE(TutorialNotActiveRestrictionDef, TutorialActiveRestrictionDef) {}

} // namespace TansyBrook
