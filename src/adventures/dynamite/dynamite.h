// Dynamite: a charge that burns for a while and then destroys every obstacle it was lit against, and the service that
// places charges in a level, picks their targets and settles what an explosion destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "runtime/values/math.h"

namespace Engine {
class Container;
class Template;
} // namespace Engine

namespace TansyBrook {

class AdventureLevel;
class DestructableObstacle;
class DropSystem;
class HighlightSystem;
class IAnalyticsService;
class MaterialBrightnessChanger;
class TileFogSystem;

/// A dynamite of the level, placed by the tool or standing by as a level object.
class Dynamite final : public Component {
    DESCRIBED(Dynamite);

public:
    struct ExplosionData {
        /// Where the dynamite was lit.
        Vector3 Position;
        /// Those the blast destroyed; those gone or destroyed otherwise meanwhile are left out.
        std::vector<Weak<DestructableObstacle>> ExplodedObstacles;
    };

    /// Starts the fuse; while one burns, gives the same promise again. Rejected when the dynamite is disposed first.
    Task<ExplosionData> Activate(Vector3 position, std::vector<Weak<DestructableObstacle>> targets, float timer);
    /// Destroys the targets, plays the blast, settles the activation and goes.
    void Explode(Vector3 position, std::vector<Weak<DestructableObstacle>> targets);
    /// Rejects a burning fuse and destroys the dynamite.
    void Dispose() override;
    bool IsBurning() const { return _activation.has_value() && !_activation->IsCompleted(); }

    void ShowTimerDigits(float timer);
    void DisposeTimerDigits();
    /// The visualizer's width and depth follow the radius.
    void SetUpRadiusVisualizer(float radius);
    void SetRadiusVisualizerState(bool visible);
    void StartHighLight();
    void StopHighlight();

    Ref<Engine::Template> ExplosionEffectPrefab;
    Weak<SceneObject> RadiusVisualizer;
    /// Counts down with its clip "dynamiteTimerAnimation" played backwards.
    Ref<Engine::Template> TimerDigitsPrefab;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> Burn(Vector3 position, std::vector<Weak<DestructableObstacle>> targets, float timer);

    Vector3 _startRadiusScale{1, 1, 1};
    Weak<SceneObject> _timerDigits;
    Weak<MaterialBrightnessChanger> _brightnessChanger;
    std::optional<TaskSource<ExplosionData>> _activation;
    CancellationSource _fuse;
};

/// The obstacles within reach of one dynamite, lit up while the scope is highlighted.
class DynamiteScope final : public virtual Object {
public:
    /// The brightness of a highlighted target.
    static constexpr float EffectorBrightness = 0.6f;

    DynamiteScope(Ref<Dynamite> dynamite, float radius) : _dynamite(std::move(dynamite)), _radius(radius) {}

    /// None once the dynamite is gone.
    Ref<Dynamite> GetDynamite() const { return _dynamite; }
    float Radius() const { return _radius; }
    /// In the order they came in; those destroyed since are left out.
    std::vector<Ref<DestructableObstacle>> ActiveTargets() const;
    bool ContainsTarget(const Ref<DestructableObstacle>& obstacle) const;
    void AddTarget(const Ref<DestructableObstacle>& obstacle);
    void RemoveTarget(const Ref<DestructableObstacle>& obstacle);
    void ClearTargets();
    /// Off resets every highlight the scope holds, on lights every active target.
    void SetHightlight(bool highlighted);
    bool IsHighlighted() const { return _isHighlighted; }
    void EnableHightlight(const Ref<DestructableObstacle>& obstacle);

private:
    Weak<Dynamite> _dynamite;
    float _radius = 0;
    std::vector<Weak<DestructableObstacle>> _activeTargets;
    bool _isHighlighted = false;
    Inject<HighlightSystem> _highlights;
};

/// One per loaded level: makes dynamites and their scopes, lights them and settles their explosions.
class DynamitesSystem final : public virtual Object {
public:
    /// The template at that key of the built-in content, under the level's root; its radius shown, its highlight on.
    Ref<Dynamite> InstantiateDynamite(const std::string& prefabPath, float radius);
    Ref<DynamiteScope> InstantiateScope(const Ref<Dynamite>& dynamite, float radius);
    Ref<DynamiteScope> InstantiateScope(const std::string& prefabPath, float radius);
    /// Brings the scope's targets to those obstacles within the radius of the position that can be destroyed now.
    void CollectTargets(Vector3 position, const Ref<DynamiteScope>& scope);
    /// The targets are fixed now; the promise settles after the explosion has been processed, and is rejected when
    /// the dynamite is disposed first.
    Task<Dynamite::ExplosionData> Light(Ref<DynamiteScope> scope, float timer);
    /// Switches its highlight off and forgets it.
    void CancelScope(const Ref<DynamiteScope>& scope);
    const std::vector<Ref<DynamiteScope>>& ActiveScopes() const { return _activeScopes; }
    /// Once: cancels every scope. Runs when the level starts to unload.
    void Dispose() override;

    /// After each explosion has been processed.
    Event<> OnDynamiteExploded;

private:
    void ProcessExplosion(const Dynamite::ExplosionData& explosion);

    OptionalInject<TileFogSystem> _fogSystem;
    Inject<AdventureLevel> _level;
    Inject<Container> _instantiator;
    Inject<DropSystem> _dropSystem;
    Inject<IAnalyticsService> _analytics;
    std::vector<Ref<DynamiteScope>> _activeScopes;
    bool _isDisposed = false;
};

/// "pos_(x;z)" with one decimal each, the context of dynamite's operations.
std::string DynamitePositionContext(Vector3 position);
/// Until the fog is laid every place counts as fogged; a level without fog has none.
bool IsDynamitePlaceInFog(const Ref<TileFogSystem>& fog, Vector3 position);

} // namespace TansyBrook
