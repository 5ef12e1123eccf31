// The bubbles that stay over the objects of an adventure level for as long as their condition holds, and the registry
// that hides them all while something else has the stage, such as a cutscene.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace TansyBrook {

class IPermanentBubblesRegistrar;

/// A bubble that is hidden while at least one hide request holds. A request key is any object: whoever hides is the
/// key, and withdraws it again.
class IPermanentBubble : public virtual Object {
public:
    virtual void RegisterController(const Ref<IPermanentBubblesRegistrar>& registrar) = 0;
    virtual void Hide(const Ref<Object>& requestKey) = 0;
    virtual void UnHide(const Ref<Object>& requestKey) = 0;
};

/// Where the bubbles sign in and out.
class IPermanentBubblesRegistrar : public virtual Object {
public:
    virtual void RegisterBubble(const Ref<IPermanentBubble>& permanentBubble) = 0;
    virtual void UnregisterBubble(const Ref<IPermanentBubble>& permanentBubble) = 0;
};

/// Hides and shows every bubble of the level at once.
class IPermanentBubblesController : public virtual Object {
public:
    /// The bubble registers and takes on at once every hide request now in force.
    virtual void AddBubble(const Ref<IPermanentBubble>& bubble) = 0;
    virtual void HideAllBubbles(const Ref<Object>& requestKey) = 0;
    virtual void UnHideAllBubbles(const Ref<Object>& requestKey) = 0;
};

/// One per level. Bubbles leave it when they are closed.
class PermanentBubblesController final : public IPermanentBubblesController, public IPermanentBubblesRegistrar {
public:
    void AddBubble(const Ref<IPermanentBubble>& bubble) override;
    void HideAllBubbles(const Ref<Object>& requestKey) override;
    void UnHideAllBubbles(const Ref<Object>& requestKey) override;
    void RegisterBubble(const Ref<IPermanentBubble>& permanentBubble) override;
    void UnregisterBubble(const Ref<IPermanentBubble>& permanentBubble) override;

    /// Those registered, in the order they came; those destroyed since are left out.
    std::vector<Ref<IPermanentBubble>> Bubbles() const;
    const std::vector<Ref<Object>>& HideRequests() const { return _hideRequests; }

private:
    std::vector<Weak<IPermanentBubble>> _bubbles;
    std::vector<Ref<Object>> _hideRequests;
};

/// A scene component that keeps its own set of hide requests: it hides on the first and shows again once the last is
/// withdrawn. A key that hides twice is one request.
class PermanentBubbleBase : public Component, public IPermanentBubble {
public:
    void RegisterController(const Ref<IPermanentBubblesRegistrar>& registrar) override;
    void Hide(const Ref<Object>& requestKey) override;
    /// A key the bubble does not hold is logged and changes nothing.
    void UnHide(const Ref<Object>& requestKey) override;

    /// Leaves the registrar, if it has one.
    void Unregister();
    bool IsHidden() const { return !_hideRequests.empty(); }

protected:
    virtual void OnBecameHidden() = 0;
    virtual void OnBecameRevealed() = 0;

private:
    Weak<IPermanentBubblesRegistrar> _registrar;
    std::vector<Ref<Object>> _hideRequests;
};

/// Over a quest object that is ready to be used: a tap on it sends the character there.
class InteractableTargetReadyBubble final : public PermanentBubbleBase, public IPointerClickHandler {
public:
    static constexpr std::string_view ResourcePath =
        "UI/Bubbles/InteractableTargetReadyBubble/InteractableTargetReadyBubble";

    using Callback = std::function<void()>;

    /// Makes the bubbles of a level and hands them to its bubbles controller.
    class Factory final : public virtual Object {
    public:
        /// Hung over the target; the callback may be empty.
        Ref<InteractableTargetReadyBubble> Create(const Ref<SceneObject>& target, Callback onClick = nullptr);

    private:
        Inject<IPermanentBubblesController> _controller;
    };

    void SetOnClickCallback(Callback onClick) { _onClick = std::move(onClick); }
    void OnPointerClick(const Ref<PointerEventData>& event) override;
    /// Leaves the controller, forgets the callback and destroys the bubble.
    void Close();
    void Destroy() { Close(); }

protected:
    void OnBecameHidden() override;
    void OnBecameRevealed() override;

private:
    Callback _onClick;
};

} // namespace TansyBrook
