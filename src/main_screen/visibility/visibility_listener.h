#pragma once

#include "core/queues/initialization_queue.h"

namespace TansyBrook {

class ElementsController;
class MainScreen;

/// Runs steps the next time the main screen becomes wholly visible.
class IMainScreenElementVisibilityListener : public virtual Object {
public:
    virtual void SetMainScreen(const Ref<MainScreen>& mainScreen) = 0;

    template <class Step>
    void RunOnceOnAllVisible() {
        Queue().Add<Step>();
    }

private:
    virtual InitializationQueue& Queue() = 0;
};

class MainScreenElementVisibilityListener final : public IMainScreenElementVisibilityListener {
public:
    void SetMainScreen(const Ref<MainScreen>& mainScreen) override;

private:
    InitializationQueue& Queue() override;
    bool CanRun() const;
    Task<> OnVisibilityUpdated();

    Inject<Container> _container;
    Weak<ElementsController> _elements;
    /// None while no step waits.
    Ref<InitializationQueue> _queue;
    bool _isExecuting = false;
};

} // namespace TansyBrook
