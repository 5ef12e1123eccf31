// The base of the systems that take one kind of tapped object of an adventure level.
#pragma once

#include "adventures/input/adventure_input_processor.h"
#include "adventures/interactions/interactable.h"

namespace TansyBrook {

/// Takes the objects that are a T, and only those.
template <class T>
class BaseInteractionProcessor : public IInteractableObjectsProcessor {
public:
    bool TryProcess(const Ref<IInteractable>& interactable) override {
        const Ref<T> object = interactable.As<T>();
        if (!object)
            return false;
        Process(object);
        return true;
    }
    bool TryRevoke() override { return false; }

protected:
    virtual void Process(const Ref<T>& object) = 0;
};

} // namespace TansyBrook
