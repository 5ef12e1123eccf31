/*
 * Takes a charge from placement to payout. DynamitesSystem makes a dynamite and its scope,
 * CollectTargets fills the scope, and Light hands a copy of the targets to Dynamite::Activate,
 * which starts the fuse in Burn. When the delay ends, Explode destroys the targets still standing
 * and settles the activation with them; Light then resumes, drops their rewards and reports the
 * energy. If the dynamite is disposed or destroyed earlier, fuse and activation are cancelled and
 * Light ends with an exception.
 */
#include "adventures/dynamite/dynamite.h"

#include <fmt/format.h>

#include "adventures/controller/adventure_level.h"
#include "adventures/controller/level_components.h"
#include "adventures/drops/drop_system.h"
#include "adventures/fog/tile_fog_system.h"
#include "adventures/input/highlight_system.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "analytics/analytics_service.h"
#include "analytics/events/resource_events.h"
#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "model/resources/resource_change_reason.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"
#include "view/effects/material_effectors.h"

namespace TansyBrook {

namespace {

constexpr char TimerAnimationState[] = "dynamiteTimerAnimation";

/// A template made at the dynamite's place, unrotated, beside it.
Ref<SceneObject> SpawnBeside(const Template& source, const SceneObject& dynamite) {
    // The copy goes under the dynamite's parent, not under the dynamite, so it does not go down
    // with it. The blast effect needs this, because Explode disposes of the dynamite right after
    // spawning it, and the timer digits have to be destroyed separately for the same reason.
    const Ref<SceneObject> spawned = source.Instantiate(dynamite.Parent());
    if (spawned) {
        spawned->SetPosition(dynamite.Position());
        spawned->SetRotation(Quaternion(1, 0, 0, 0));
    }
    return spawned;
}

} // namespace

// Height is left out: the position (3.14, 1, -7) gives "pos_(3.1;-7.0)".
std::string DynamitePositionContext(Vector3 position) {
    return fmt::format("pos_({:.1f};{:.1f})", position.x, position.z);
}

bool IsDynamitePlaceInFog(const Ref<TileFogSystem>& fog, Vector3 position) {
    return fog && (!fog->IsInitialized() || fog->IsPositionInFog(position));
}

DESCRIBE(Dynamite, Component) {
    FIELD(ExplosionEffectPrefab);
    FIELD(RadiusVisualizer);
    FIELD(TimerDigitsPrefab);
}

void Dynamite::OnCreate() {
    // The scale set in the template is remembered once, so that SetUpRadiusVisualizer can be
    // called repeatedly without one radius multiplying the last.
    if (const Ref<SceneObject> visualizer = RadiusVisualizer)
        _startRadiusScale = visualizer->LocalScale();
    _brightnessChanger = Node()->GetComponentInChildren<MaterialBrightnessChanger>(true);
}

void Dynamite::OnDestroy() {
    // A dynamite that goes with its level never explodes: whoever waits for it hears so.
    _fuse.Cancel();
    if (_activation)
        _activation->SetCancelled();
    DisposeTimerDigits();
}

Task<Dynamite::ExplosionData> Dynamite::Activate(Vector3 position, std::vector<Weak<DestructableObstacle>> targets,
                                                 float timer) {
    // A second call during a burn joins the first activation; its own position, targets and timer
    // are ignored.
    if (_activation && !_activation->IsCompleted())
        return _activation->GetTask();
    // A settled source cannot be settled again, so each new fuse gets a fresh one. The task is
    // taken before Burn starts, so the caller holds it however soon the fuse ends.
    _activation.emplace();
    const Task<ExplosionData> activation = _activation->GetTask();
    _fuse = CancellationSource();
    Burn(position, std::move(targets), timer);
    return activation;
}

Task<> Dynamite::Burn(Vector3 position, std::vector<Weak<DestructableObstacle>> targets, float timer) {
    // The token is taken at the start, so this burn stays tied to its own fuse even if a later
    // Activate replaces the source.
    const CancellationToken token = _fuse.Token();
    SoundEngine::PostEvent(SoundIds::EVENTS::OBJ_DYNAMITE_THICK, Node());
    ShowTimerDigits(timer);
    try {
        co_await Delay(timer, token);
    } catch (const OperationCancelled&) {
        // Whoever cancelled the fuse, Dispose or OnDestroy, also settles the activation and
        // removes the digits. Activate does not await this task, so an exception would reach
        // nobody there.
        co_return;
    }
    Explode(position, std::move(targets));
    DisposeTimerDigits();
}

void Dynamite::Explode(Vector3 position, std::vector<Weak<DestructableObstacle>> targets) {
    // The walk goes from last to first, so erasing does not disturb the targets still to come.
    // std::next(target).base() points at the current element, and the iterator rebuilt from the
    // result of erase continues with the one before it. With A, B, C and B already gone, C is
    // destroyed, B is erased and A follows, which leaves A, C as the result.
    for (auto target = targets.rbegin(); target != targets.rend();) {
        const Ref<DestructableObstacle> obstacle = *target;
        // Checked right before each Destroy, so a target brought down by an earlier one in this
        // same loop is left out as well.
        if (!obstacle || obstacle->IsDestroyed()) {
            target = decltype(target)(targets.erase(std::next(target).base()));
            continue;
        }
        obstacle->Destroy(false);
        ++target;
    }
    SoundEngine::PostEvent(SoundIds::EVENTS::OBJ_DYNAMITE_EXPLOSION, Node());
    if (ExplosionEffectPrefab)
        SpawnBeside(*ExplosionEffectPrefab, *Node());
    // Explode can be called without a fuse; the source is then made here so that there is
    // something to settle.
    if (!_activation)
        _activation.emplace();
    // The result has to be set before Dispose, which cancels the activation and would otherwise
    // leave the waiting Light with a cancellation in place of the explosion.
    _activation->SetResult(ExplosionData{position, std::move(targets)});
    Dispose();
}

void Dynamite::Dispose() {
    _fuse.Cancel();
    if (_activation)
        _activation->SetCancelled();
    DisposeTimerDigits();
    if (const Ref<SceneObject> node = Node())
        node->Destroy();
}

void Dynamite::ShowTimerDigits(float timer) {
    // Older digits go first: the field holds one reference, and overwriting it would leave them in
    // the level with nothing to remove them.
    DisposeTimerDigits();
    if (!TimerDigitsPrefab)
        return;
    const Ref<SceneObject> digits = SpawnBeside(*TimerDigitsPrefab, *Node());
    // Stored before the animation is looked up, so digits without an animation are still removed
    // later.
    _timerDigits = digits;
    const Ref<Engine::Animation> animation = digits ? digits->GetComponentInChildren<Engine::Animation>(true) : nullptr;
    if (!animation)
        return;
    // The clip counts up; played backwards from a second past the fuse it counts down to the blast.
    if (const Ref<ClipState> state = animation->State(TimerAnimationState)) {
        // With a fuse of 3 seconds the clip starts at second 4 and stands at second 1 when the
        // delay ends.
        state->SetTime(timer + 1.0);
        state->Speed = -1;
        animation->Play(TimerAnimationState);
    } else {
        Log::Error(fmt::format("The timer of the dynamite has no clip '{}'", TimerAnimationState));
    }
}

void Dynamite::DisposeTimerDigits() {
    // The field is emptied before the digits are destroyed, so repeated calls from Burn, Dispose
    // and OnDestroy stop the sound and destroy the object once.
    if (const Ref<SceneObject> digits = std::exchange(_timerDigits, nullptr)) {
        SoundEngine::PostEvent(SoundIds::EVENTS::OBJ_DYNAMITE_THICK_STOP, Node());
        digits->Destroy();
    }
}

void Dynamite::SetUpRadiusVisualizer(float radius) {
    // The height keeps its starting value: a start scale of (2, 1, 2) with a radius of 3 gives (6,
    // 1, 6).
    if (const Ref<SceneObject> visualizer = RadiusVisualizer)
        visualizer->SetLocalScale({_startRadiusScale.x * radius, _startRadiusScale.y, _startRadiusScale.z * radius});
}

void Dynamite::SetRadiusVisualizerState(bool visible) {
    if (const Ref<SceneObject> visualizer = RadiusVisualizer)
        visualizer->SetActive(visible);
}

void Dynamite::StartHighLight() {
    if (const Ref<MaterialBrightnessChanger> changer = _brightnessChanger)
        changer->StartHighlighting();
}

void Dynamite::StopHighlight() {
    if (const Ref<MaterialBrightnessChanger> changer = _brightnessChanger)
        changer->EndHighlighting();
}

std::vector<Ref<DestructableObstacle>> DynamiteScope::ActiveTargets() const {
    std::vector<Ref<DestructableObstacle>> targets;
    // The weak reference is the whole test here; IsDestroyed is asked in CollectTargets and again
    // in Explode.
    for (const Weak<DestructableObstacle>& target : _activeTargets)
        if (target)
            targets.emplace_back(target);
    return targets;
}

bool DynamiteScope::ContainsTarget(const Ref<DestructableObstacle>& obstacle) const {
    return std::ranges::any_of(_activeTargets,
                               [&obstacle](const Weak<DestructableObstacle>& target) { return target == obstacle; });
}

void DynamiteScope::AddTarget(const Ref<DestructableObstacle>& obstacle) {
    // An obstacle is held at most once, so CollectTargets can offer the same one on each pass.
    if (ContainsTarget(obstacle))
        return;
    _activeTargets.emplace_back(obstacle);
    // SetHightlight lights the targets present when it is switched on, so one that joins later has
    // to be lit here.
    if (_isHighlighted)
        EnableHightlight(obstacle);
}

void DynamiteScope::RemoveTarget(const Ref<DestructableObstacle>& obstacle) {
    // The same pass sweeps out references to obstacles that no longer exist.
    std::erase_if(_activeTargets,
                  [&obstacle](const Weak<DestructableObstacle>& target) { return !target || target == obstacle; });
    if (_isHighlighted)
        _highlights->DisableHightlight(obstacle->Node(), this);
}

void DynamiteScope::ClearTargets() {
    // ActiveTargets returns a separate vector, so RemoveTarget may erase from the member inside
    // the loop. Going through RemoveTarget also puts out the highlights; the final clear drops
    // expired references when no live target was there to trigger the sweep.
    for (const Ref<DestructableObstacle>& target : ActiveTargets())
        RemoveTarget(target);
    _activeTargets.clear();
}

void DynamiteScope::SetHightlight(bool highlighted) {
    if (_isHighlighted == highlighted)
        return;
    _isHighlighted = highlighted;
    if (!highlighted) {
        _highlights->ResetHighlights(this);
        return;
    }
    for (const Ref<DestructableObstacle>& target : ActiveTargets())
        EnableHightlight(target);
}

void DynamiteScope::EnableHightlight(const Ref<DestructableObstacle>& obstacle) {
    _highlights->EnableHightlight(obstacle->Node(), this, EffectorBrightness);
}

Ref<Dynamite> DynamitesSystem::InstantiateDynamite(const std::string& prefabPath, float radius) {
    const Ref<Template> source = Template::Load(prefabPath);
    if (!source)
        throw std::runtime_error("There is no dynamite template " + prefabPath);
    const Ref<SceneObject> node = source->Instantiate(_level->Node(), _instantiator.Get());
    const Ref<Dynamite> dynamite = node ? node->GetComponent<Dynamite>() : nullptr;
    if (!dynamite) {
        // The failed instance is destroyed before the throw, so it does not stay behind under the
        // level's root.
        if (node)
            node->Destroy();
        throw std::runtime_error("The template " + prefabPath + " has no Dynamite");
    }
    dynamite->SetUpRadiusVisualizer(radius);
    dynamite->StartHighLight();
    return dynamite;
}

Ref<DynamiteScope> DynamitesSystem::InstantiateScope(const Ref<Dynamite>& dynamite, float radius) {
    // Made through the container so that the scope's highlight system is injected. The list then
    // owns a reference to the scope until CancelScope removes it.
    const Ref<DynamiteScope> scope = _instantiator->Create<DynamiteScope>(dynamite, radius);
    _activeScopes.push_back(scope);
    return scope;
}

Ref<DynamiteScope> DynamitesSystem::InstantiateScope(const std::string& prefabPath, float radius) {
    return InstantiateScope(InstantiateDynamite(prefabPath, radius), radius);
}

void DynamitesSystem::CollectTargets(Vector3 position, const Ref<DynamiteScope>& scope) {
    // Distances are compared squared, which avoids a root. A radius of 3 gives a reach of 9: an
    // offset of (2, 0, 2) makes 8 and is in, (3, 0, 1) makes 10 and is out, and exactly 9 still
    // counts as in.
    const float reach = scope->Radius() * scope->Radius();
    for (const Ref<DestructableObstacle>& obstacle : _level->DestructableObstacles()) {
        const Vector3 place = obstacle->Node()->Position();
        const Vector3 offset = place - position;
        // Failing one of these checks also takes an obstacle out of a scope it was in, so a
        // repeated call follows a moved charge, lifted fog or a changed obstacle. Targets missing
        // from the level's list are not visited and stay as they are.
        const bool inside = !obstacle->IsDestroyed() && obstacle->IsInteractable() &&
                            !IsDynamitePlaceInFog(_fogSystem.Get(), place) &&
                            offset.x * offset.x + offset.y * offset.y + offset.z * offset.z <= reach;
        if (inside)
            scope->AddTarget(obstacle);
        else if (scope->ContainsTarget(obstacle))
            scope->RemoveTarget(obstacle);
    }
}

Task<Dynamite::ExplosionData> DynamitesSystem::Light(Ref<DynamiteScope> scope, float timer) {
    const Ref<Dynamite> dynamite = scope->GetDynamite();
    // The same exception as for a dynamite disposed during its burn, so callers have one kind of
    // cancellation to handle.
    if (!dynamite)
        throw OperationCancelled();
    // The copy keeps later changes to the scope away from the blast, and its weak references do
    // not keep an obstacle alive during the burn.
    std::vector<Weak<DestructableObstacle>> targets;
    for (const Ref<DestructableObstacle>& target : scope->ActiveTargets())
        targets.emplace_back(target);
    const Dynamite::ExplosionData explosion =
        co_await dynamite->Activate(dynamite->Node()->Position(), std::move(targets), timer);
    // Rewards and analytics come before the event, so its subscribers find the explosion already
    // settled.
    ProcessExplosion(explosion);
    OnDynamiteExploded.Raise();
    co_return explosion;
}

void DynamitesSystem::ProcessExplosion(const Dynamite::ExplosionData& explosion) {
    int energy = 0;
    for (const Weak<DestructableObstacle>& exploded : explosion.ExplodedObstacles) {
        const Ref<DestructableObstacle> obstacle = exploded;
        if (!obstacle)
            continue;
        // Added before the reward is looked up, so obstacles without one count too: costs of 5 and
        // 3 with a reward on the second give one drop and a reported energy of 8.
        energy += obstacle->EnergyCost();
        const Ref<RewardDataBehaviour> reward = obstacle->Node()->GetComponent<RewardDataBehaviour>();
        if (!reward)
            continue;
        const Vector3 place = reward->Node()->Position();
        _dropSystem->Drop(reward->Reward, place,
                          AdditionalOperationInfo(ResourceChangeReasons::Adventure, _level->GetAreaContext(place),
                                                  {{"source", "Obstacle " + obstacle->Node()->Name()}}));
    }
    // Sent once per explosion, even when the sum is zero.
    _analytics->SendEvent<ResourceSpendEvent>(
        "Energy", energy,
        AdditionalOperationInfo(ResourceChangeReasons::Dynamite, DynamitePositionContext(explosion.Position)));
}

void DynamitesSystem::CancelScope(const Ref<DynamiteScope>& scope) {
    if (!scope)
        return;
    // This does not touch the dynamite or its fuse: one that is burning goes on to explode.
    scope->SetHightlight(false);
    std::erase(_activeScopes, scope);
}

void DynamitesSystem::Dispose() {
    if (std::exchange(_isDisposed, true))
        return;
    // The loop runs over a copy because CancelScope erases from the member.
    for (const Ref<DynamiteScope>& scope : std::vector(_activeScopes))
        CancelScope(scope);
}

} // namespace TansyBrook
