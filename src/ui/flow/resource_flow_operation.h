#pragma once

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/types/container.h"
#include "ui/flow/resource_moving_effect.h"

namespace TansyBrook {

class IEffectsService;

/// Flies a resource as icons, and moves the amounts shown at both ends along with them (docs/main_screen.md). It never
/// touches a real amount. Make one in a container, configure it and run it once; it keeps itself alive meanwhile.
class ResourceFlowOperation final : public virtual Object {
public:
    using Self = ResourceFlowOperation;
    /// Hears the change that one icon makes; none for an icon that carries nothing.
    using Feedback = Callback<void(std::optional<int>)>;

    static constexpr float DefaultDuration = 0.2f;
    static constexpr int NoLimit = -1;

    /// False without a property.
    static bool TryChangeResource(const Ref<Property<int>>& property, int delta);

    /// The icons fly within the window, or else within the HUD.
    Self& Initialize(const Ref<Window>& owner = nullptr);
    Self& InitializeWithTweenTarget(std::string_view id);

    /// For the flow animations of the two anchors; the flight takes as long as its effect does.
    Self& SetDuration(float seconds);
    Self& SetDefaultDuration() { return SetDuration(DefaultDuration); }
    /// They are by default.
    Self& SetInputsLocked(bool locked);
    Self& SetEffectKey(std::string key);
    Self& SetSiblingMode(SiblingMode mode);
    /// What the effect's bindings see as `Data`.
    Self& SetContext(Ref<IContext> context);
    /// The source falls as each icon leaves, and the target rises as it lands. Either may be none.
    Self& SetResources(Ref<Property<int>> source, Ref<Property<int>> target, int amount);

    // The first icon leaves when all of these are over.
    /// Seconds of game time from this call.
    Self& AddDelay(float seconds) { return AddDelay(Delay(seconds)); }
    Self& AddDelay(Task<> task);
    /// Tested from the start of the run until it has once been true.
    Self& AddStartCondition(std::function<bool()> condition);

    // The first place that is valid serves. Set replaces the first in the list, even if that was added as a fallback.
    Self& SetSource(ResourceFlowTarget place) { return SetFirst(_sources, std::move(place)); }
    Self& SetTarget(ResourceFlowTarget place) { return SetFirst(_targets, std::move(place)); }
    Self& AddFallbackSource(ResourceFlowTarget place);
    Self& AddFallbackTarget(ResourceFlowTarget place);

    Self& AddSourceCallback(Feedback callback);
    Self& AddTargetCallback(Feedback callback);
    /// Replaces an earlier one. By the time it is called the shown amounts are where a whole flight would leave them.
    Self& WhenFailed(Callback<void()> callback);

    /// Flies the amount as one icon; a failure is logged.
    Ref<Self> Run();
    /// The same, but a failure fails the task.
    Task<> RunAsync();
    /// Flies the amount as `count` icons, `delay` real seconds apart; the first ones carry the share rounded up. A
    /// failure is logged, and the task, which may be dropped, still succeeds.
    Task<> RunMultipleAsync(int count, float delay, int limit = NoLimit, CancellationToken token = {});
    /// Ends when the first icon lands, with what it carried; or with none when it finds no target or fails.
    Task<std::optional<int>> WaitForTargetFeedback() const { return _firstArrival.GetTask(); }

private:
    Self& SetFirst(std::vector<ResourceFlowTarget>& places, ResourceFlowTarget place);
    Task<> WaitForDelays();
    Task<> Fly(int amount);
    void Arrive(int amount);
    void Animate(const ResourceFlowTarget& place) const;
    void Fail();

    Inject<IEffectsService> _effects;
    Weak<SceneObject> _owner;
    float _duration = 0;
    bool _lockInputs = true;
    std::string _effectKey;
    SiblingMode _siblingMode = SiblingMode::Default;
    Ref<IContext> _context;
    Ref<Property<int>> _sourceProperty;
    Ref<Property<int>> _targetProperty;
    int _amount = 0;
    std::vector<std::function<Task<>()>> _delays;
    std::vector<ResourceFlowTarget> _sources;
    std::vector<ResourceFlowTarget> _targets;
    std::vector<Feedback> _sourceFeedback;
    std::vector<Feedback> _targetFeedback;
    Callback<void()> _onFailed;
    TaskSource<std::optional<int>> _firstArrival;
};

} // namespace TansyBrook
