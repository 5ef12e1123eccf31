// What the heroes ask of a hero's animator: to give its animation back to its own state machine, away from the
// clips a cutscene plugged into it.
#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

class IHeroAnimatorSlots : public virtual Object {
public:
    virtual void ReturnToStateMachine() = 0;
};

} // namespace TansyBrook
