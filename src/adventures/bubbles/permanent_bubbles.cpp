/*
 * Bubbles are created over a target, entered in the level's controller and hidden or shown by
 * request keys. The factory hands a new bubble to the controller, which has the bubble register
 * itself and then replays the requests in force. Requests are kept twice: the controller's list
 * serves bubbles still to come, while each bubble's own list decides whether it is visible. The
 * controller holds bubbles weakly, so registration does not keep them alive.
 */
#include "adventures/bubbles/permanent_bubbles.h"

#include <algorithm>
#include <stdexcept>

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"
#include "ui/hud/hud.h"

namespace TansyBrook {

namespace {

void RequireArgument(const Object* argument, const char* name) {
    if (!argument)
        throw std::invalid_argument(std::string("Value cannot be null (") + name + ")");
}

} // namespace

void PermanentBubblesController::AddBubble(const Ref<IPermanentBubble>& bubble) {
    RequireArgument(bubble.Get(), "bubble");
    // The bubble calls RegisterBubble itself and remembers the registrar, which is how its Close
    // later finds the list to leave.
    bubble->RegisterController(this);
    // A bubble that comes while a cutscene plays is hidden at once. The bubble may close itself meanwhile.
    for (const Ref<Object>& requestKey : std::vector(_hideRequests))
        bubble->Hide(requestKey);
}

void PermanentBubblesController::HideAllBubbles(const Ref<Object>& requestKey) {
    RequireArgument(requestKey.Get(), "requestKey");
    // The requests are a set: a key that hides again is still one request, withdrawn once.
    if (std::ranges::find(_hideRequests, requestKey) == _hideRequests.end())
        _hideRequests.push_back(requestKey);
    // Bubbles() is a separate list of strong references, so a bubble that unregisters during the
    // loop neither upsets the iteration nor dies in the middle of it.
    for (const Ref<IPermanentBubble>& bubble : Bubbles())
        bubble->Hide(requestKey);
}

void PermanentBubblesController::UnHideAllBubbles(const Ref<Object>& requestKey) {
    RequireArgument(requestKey.Get(), "requestKey");
    if (const auto found = std::ranges::find(_hideRequests, requestKey); found != _hideRequests.end())
        _hideRequests.erase(found);
    // The key goes to the bubbles even when the controller did not hold it; each bubble without it
    // then logs an error.
    for (const Ref<IPermanentBubble>& bubble : Bubbles())
        bubble->UnHide(requestKey);
}

void PermanentBubblesController::RegisterBubble(const Ref<IPermanentBubble>& permanentBubble) {
    RequireArgument(permanentBubble.Get(), "permanentBubble");
    // Entries of destroyed bubbles are swept out here and in UnregisterBubble, so the list does
    // not grow with dead ones. Registering the same bubble twice leaves one entry.
    std::erase_if(_bubbles, [](const Weak<IPermanentBubble>& bubble) { return !bubble; });
    if (std::ranges::none_of(
            _bubbles, [&permanentBubble](const Weak<IPermanentBubble>& bubble) { return bubble == permanentBubble; }))
        _bubbles.emplace_back(permanentBubble);
}

void PermanentBubblesController::UnregisterBubble(const Ref<IPermanentBubble>& permanentBubble) {
    RequireArgument(permanentBubble.Get(), "permanentBubble");
    std::erase_if(_bubbles, [&permanentBubble](const Weak<IPermanentBubble>& bubble) {
        return !bubble || bubble == permanentBubble;
    });
}

std::vector<Ref<IPermanentBubble>> PermanentBubblesController::Bubbles() const {
    std::vector<Ref<IPermanentBubble>> bubbles;
    for (const Weak<IPermanentBubble>& bubble : _bubbles)
        if (bubble)
            bubbles.emplace_back(bubble);
    return bubbles;
}

DESCRIBE(PermanentBubbleBase, Component) {
    ABSTRACT();
}

void PermanentBubbleBase::RegisterController(const Ref<IPermanentBubblesRegistrar>& registrar) {
    _registrar = registrar;
    registrar->RegisterBubble(this);
}

// Only the change from no request to one hides, and only the change back to none reveals. With
// keys A and B: A hides, B just joins the list, withdrawing A leaves B in force, and withdrawing B
// reveals.
void PermanentBubbleBase::Hide(const Ref<Object>& requestKey) {
    if (std::ranges::find(_hideRequests, requestKey) != _hideRequests.end())
        return;
    // Stored before the hook runs, so IsHidden already answers true inside OnBecameHidden.
    _hideRequests.push_back(requestKey);
    if (_hideRequests.size() == 1)
        OnBecameHidden();
}

void PermanentBubbleBase::UnHide(const Ref<Object>& requestKey) {
    const auto found = std::ranges::find(_hideRequests, requestKey);
    if (found == _hideRequests.end()) {
        Log::Error("Can't unhide the bubble with request key '" + (requestKey ? requestKey->ToString() : "null") +
                   "'. The hide request is not found.");
        return;
    }
    _hideRequests.erase(found);
    if (_hideRequests.empty())
        OnBecameRevealed();
}

void PermanentBubbleBase::Unregister() {
    // Emptying the field first makes a second call do nothing; a registrar that is already gone is
    // skipped too.
    if (const Ref<IPermanentBubblesRegistrar> registrar = std::exchange(_registrar, nullptr))
        registrar->UnregisterBubble(this);
}

DESCRIBE(InteractableTargetReadyBubble, PermanentBubbleBase) {
    COMMAND(Close);
}

Ref<InteractableTargetReadyBubble> InteractableTargetReadyBubble::Factory::Create(const Ref<SceneObject>& target,
                                                                                  Callback onClick) {
    const Ref<InteractableTargetReadyBubble> bubble = HUD::Create<InteractableTargetReadyBubble>(ResourcePath, target);
    if (!bubble)
        throw std::runtime_error("The template " + std::string(ResourcePath) + " has no InteractableTargetReadyBubble");
    if (onClick)
        bubble->SetOnClickCallback(std::move(onClick));
    // Comes last, with the callback already set, because the controller may hide the bubble at
    // once. The caller receives it either way.
    _controller->AddBubble(bubble);
    return bubble;
}

void InteractableTargetReadyBubble::OnPointerClick(const Ref<PointerEventData>&) {
    SoundEngine::PostEvent(SoundIds::EVENTS::UICOMMON_BUTTONDOWN, Node());
    // The callback may close the bubble, so it is copied first.
    if (const Callback onClick = _onClick)
        onClick();
}

void InteractableTargetReadyBubble::Close() {
    // Leaves the registrar while the bubble is still whole; destroying the node is the last step.
    Unregister();
    _onClick = nullptr;
    if (const Ref<SceneObject> node = Node())
        node->Destroy();
}

void InteractableTargetReadyBubble::OnBecameHidden() {
    // Switching the node off, not destroying it, keeps the registration and the callback, so
    // revealing only has to switch it on again.
    Node()->SetActive(false);
}

void InteractableTargetReadyBubble::OnBecameRevealed() {
    Node()->SetActive(true);
}

} // namespace TansyBrook
