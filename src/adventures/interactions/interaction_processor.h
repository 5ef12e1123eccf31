// The systems that take a tapped object of an adventure level: obstacles, quest objects, dynamite.
#pragma once

#include "adventures/interactions/interactable.h"

namespace TansyBrook {

/// The input hands a tapped object to each processor in turn; the first that takes it becomes the active one.
class IInteractableObjectsProcessor : public virtual Object {
public:
    /// Ends what the processor shows or does for its current object.
    virtual void Cancel() = 0;
    /// Whether the processor took the object.
    virtual bool TryProcess(const Ref<IInteractable>& interactable) = 0;
    /// Whether it withdrew something it was showing.
    virtual bool TryRevoke() = 0;
};

/// Takes the objects that are a T, and only those.
template <class T>
class BaseInteractionProcessor : public IInteractableObjectsProcessor {
public:
    bool TryProcess(const Ref<IInteractable>& interactable) override {
        const Ref<T> object = interactable.template As<T>();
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
