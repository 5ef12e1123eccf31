/*
 * Moves an amount between two shown properties as flying icons. After the delays, each icon lowers
 * the source property, looks for the first valid source and target, and plays an effect between
 * them. Its landing plays the target's animations, tells the callbacks and raises the target
 * property. All icons read the same configuration and report to one first-arrival result, so the
 * setters belong before the run. A flight that fails still raises the target property, and the run
 * then calls the failure callback and ends the wait for the first arrival.
 */
#include "ui/flow/resource_flow_operation.h"

#include "binding/scene/data_context.h"
#include "camera/effects/effects_service.h"
#include "core/logging/log.h"
#include "ui/flow/resource_flow_animation.h"
#include "ui/flow/tween_target.h"
#include "ui/hud/hud.h"
#include "ui/windows/window.h"

namespace TansyBrook {

namespace {

using Self = ResourceFlowOperation;

// List order is priority, so a fallback serves only while the places before it are invalid. The
// result is a copy, which stays usable if the list changes during the flight.
std::optional<ResourceFlowTarget> FirstValid(const std::vector<ResourceFlowTarget>& places) {
    const auto found = std::ranges::find_if(places, &ResourceFlowTarget::IsValid);
    return found == places.end() ? std::nullopt : std::optional(*found);
}

std::optional<int> UnlessZero(int change) {
    return change == 0 ? std::nullopt : std::optional(change);
}

// Takes the list by value, so a callback that registers another one does not disturb the loop.
void Tell(std::vector<Self::Feedback> callbacks, int change) {
    for (const Self::Feedback& callback : callbacks)
        callback(UnlessZero(change));
}

/// A failure that nobody awaits yet would be logged at once, and once for every icon.
Task<> KeepFirstFailure(Task<> flight, std::shared_ptr<std::exception_ptr> failure) {
    try {
        co_await flight;
    } catch (const std::exception&) {
        // Later failures are dropped; the caller rethrows the one kept here after all flights are
        // over.
        if (!*failure)
            *failure = std::current_exception();
    }
}

} // namespace

bool Self::TryChangeResource(const Ref<Property<int>>& property, int delta) {
    if (property)
        property->SetValue(property->GetValue() + delta);
    return static_cast<bool>(property);
}

Self& Self::Initialize(const Ref<Window>& owner) {
    _owner = owner && owner->Node() ? Ref(owner->Node()) : HUD::GetTransform();
    return *this;
}

Self& Self::InitializeWithTweenTarget(std::string_view id) {
    _owner = TweenTarget::Get(id);
    return *this;
}

Self& Self::SetDuration(float seconds) {
    _duration = seconds;
    return *this;
}

Self& Self::SetInputsLocked(bool locked) {
    _lockInputs = locked;
    return *this;
}

Self& Self::SetEffectKey(std::string key) {
    _effectKey = std::move(key);
    return *this;
}

Self& Self::SetSiblingMode(SiblingMode mode) {
    _siblingMode = mode;
    return *this;
}

Self& Self::SetContext(Ref<IContext> context) {
    _context = std::move(context);
    return *this;
}

Self& Self::SetResources(Ref<Property<int>> source, Ref<Property<int>> target, int amount) {
    _sourceProperty = std::move(source);
    _targetProperty = std::move(target);
    _amount = amount;
    return *this;
}

Self& Self::AddDelay(Task<> task) {
    // The task was created by the caller and this only hands it back, so its time already counts
    // before the run. A start condition, in contrast, begins its wait when the run calls the
    // stored function.
    _delays.push_back([task] { return task; });
    return *this;
}

Self& Self::AddStartCondition(std::function<bool()> condition) {
    _delays.push_back([condition] { return WaitUntil(condition); });
    return *this;
}

Self& Self::SetFirst(std::vector<ResourceFlowTarget>& places, ResourceFlowTarget place) {
    if (places.empty())
        places.push_back(std::move(place));
    else
        places.front() = std::move(place);
    return *this;
}

Self& Self::AddFallbackSource(ResourceFlowTarget place) {
    _sources.push_back(std::move(place));
    return *this;
}

Self& Self::AddFallbackTarget(ResourceFlowTarget place) {
    _targets.push_back(std::move(place));
    return *this;
}

Self& Self::AddSourceCallback(Feedback callback) {
    _sourceFeedback.push_back(std::move(callback));
    return *this;
}

Self& Self::AddTargetCallback(Feedback callback) {
    _targetFeedback.push_back(std::move(callback));
    return *this;
}

Self& Self::WhenFailed(Callback<void()> callback) {
    _onFailed = std::move(callback);
    return *this;
}

Ref<Self> Self::Run() {
    RunAsync();
    return this;
}

Task<> Self::RunAsync() {
    try {
        co_await WaitForDelays();
        co_await Fly(_amount);
    } catch (const std::exception&) {
        Fail();
        throw;
    }
}

Task<> Self::RunMultipleAsync(int count, float delay, int limit, CancellationToken token) {
    try {
        // A negative limit means none. The whole amount is still shared among the reduced count:
        // 10 with a limit of 2 flies as 5 and 5.
        if (limit >= 0)
            count = std::min(count, limit);
        co_await WaitForDelays();
        std::vector<Task<>> flights;
        const auto failure = std::make_shared<std::exception_ptr>();
        int remaining = _amount;
        // Cancelling only stops further launches; icons already under way are still awaited below.
        for (int index = 0; index < count && !token.IsCancelled(); ++index) {
            // The share is rounded up and capped by what remains, so the last icons may carry less
            // or nothing: 10 over 4 icons gives 3, 3, 3, 1, and 7 over 5 gives 2, 2, 2, 1, 0.
            const int share = _amount / count + (_amount % count > 0 ? 1 : 0);
            const int amount = std::min(remaining, share);
            remaining -= amount;
            flights.push_back(KeepFirstFailure(Fly(amount), failure));
            co_await DelayRealtime(delay);
        }
        // The wrapped flights keep their exceptions to themselves, so this waits for every icon,
        // and a failure is reported only after the others have settled.
        co_await WhenAll(flights);
        if (*failure)
            std::rethrow_exception(*failure);
    } catch (const std::exception& error) {
        Fail();
        Log::Exception(error);
    }
}

// Starts all waits together, so the longest one decides. A failed wait is logged and does not stop
// the flight.
Task<> Self::WaitForDelays() {
    std::vector<Task<>> waits;
    waits.reserve(_delays.size());
    for (const auto& start : _delays)
        waits.push_back(start());
    try {
        co_await WhenAll(waits);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> Self::Fly(int amount) {
    // However the flight ends, each shown amount moves exactly once. Its callback may outlive it, hence the sharing.
    TryChangeResource(_sourceProperty, -amount);
    const auto hasArrived = std::make_shared<bool>(false);
    // Runs on every way out, including the exceptions below. The shared flag lets either this or
    // the arrival raise the target, whichever comes first; this path gives no feedback.
    const Finally settle([&] {
        if (!std::exchange(*hasArrived, true))
            TryChangeResource(_targetProperty, amount);
    });
    const Callback<void()> arrive(this, [this, amount, hasArrived] {
        if (!std::exchange(*hasArrived, true))
            Arrive(amount);
    });

    const std::optional<ResourceFlowTarget> source = FirstValid(_sources);
    if (!source)
        throw ResourceFlowSourceNotFoundException(_sources);
    // Comes before the search for a target, so the source reacts even when the flight then fails
    // for want of one.
    Animate(*source);
    const std::optional<ResourceFlowTarget> target = FirstValid(_targets);
    if (!target)
        throw ResourceFlowTargetNotFoundException(_targets);
    // Both poses are taken at launch. The followed node is null when the target is a mere
    // position.
    const ResourceMovingEffect::Flight flight{.Parent = _owner,
                                              .SiblingMode = _siblingMode,
                                              .From = source->GetPose(),
                                              .To = target->GetPose(),
                                              .Followed = target->TryGetTransform(),
                                              .LockInputs = _lockInputs,
                                              .OnComplete = arrive};
    // Source callbacks hear a negative change: an icon that carries 3 reports -3.
    Tell(_sourceFeedback, -amount);

    const Ref<ResourceMovingEffect> effect = _effects->Get<ResourceMovingEffect>(_effectKey);
    if (_context)
        effect->Node()->GetOrAddComponent<VariableDataContext>()->SetContext(_context);
    co_await effect->PlayAsync(flight);
    // An icon that was lost on the way, with its window for one, still delivers.
    arrive();
}

void Self::Arrive(int amount) {
    // Raises the property as the method ends, even if an animation or callback throws. Feedback
    // callbacks therefore still see the value from before this icon.
    const Finally raise([&] { TryChangeResource(_targetProperty, amount); });
    // Searched anew, since the target chosen at launch may have become invalid during the flight.
    const std::optional<ResourceFlowTarget> target = FirstValid(_targets);
    if (target) {
        Animate(*target);
        Tell(_targetFeedback, amount);
    } else {
        Log::Warning("Failed to find Target for feedback");
    }
    _firstArrival.SetResult(target ? UnlessZero(amount) : std::nullopt);
}

// Only a place given by tween target id has an anchor to animate; for a node or a position nothing
// plays.
void Self::Animate(const ResourceFlowTarget& place) const {
    if (const Ref<SceneObject> anchor = place.TryGetTweenTarget()) {
        for (const Ref<IResourceFlowAnimation>& animation : anchor->GetComponents<IResourceFlowAnimation>())
            animation->Play(_duration);
    }
}

void Self::Fail() {
    // Set up before the callback, so that waiters are released even if the callback throws.
    const Finally endWait([this] { _firstArrival.SetResult(std::nullopt); });
    _onFailed();
}

} // namespace TansyBrook
